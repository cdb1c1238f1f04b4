# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues in step with the sources: every tr() text of the
# programs goes into kazhistory_kk.ts, and those with a number (%n) into
# kazhistory_ru.ts, which holds only their Russian forms.
#
#   cmake -DLUPDATE=/usr/lib/qt6/bin/lupdate -DSOURCE_DIR=<project>
#         -DTS_DIR=<folder with the .ts files> [-DKEEP_VANISHED=ON]
#         -P translations/update.cmake
#
# The build's target update-translations runs it on translations/. The test
# that finds untranslated texts runs it on copies with KEEP_VANISHED, so that
# a text gone from the sources shows up as one the catalogue must drop.
foreach(var LUPDATE SOURCE_DIR TS_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(obsolete -no-obsolete)
if(KEEP_VANISHED)
    set(obsolete "")
endif()

function(update_catalogue file language header)
    set(path ${TS_DIR}/${file})
    execute_process(
        COMMAND ${LUPDATE} -silent -locations none ${obsolete} ${ARGN}
                -source-language ru -target-language ${language}
                ${SOURCE_DIR}/app ${SOURCE_DIR}/engine ${SOURCE_DIR}/ui -ts ${path}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${path}")
    endif()
    # lupdate writes the file anew and drops comments: the licence line and
    # what the file holds go back in after the XML declaration.
    file(READ ${path} text)
    string(REGEX REPLACE "^(<\\?xml[^>]*>\n)(<!--[^\n]*-->\n)*" "\\1" text "${text}")
    string(REGEX REPLACE "^(<\\?xml[^>]*>\n)"
           "\\1<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n<!-- ${header} -->\n"
           text "${text}")
    file(WRITE ${path} "${text}")
endfunction()

update_catalogue(kazhistory_kk.ts kk
    "The programs' words in Kazakh; the code writes them in Russian. Terms: glossary.md.")
update_catalogue(kazhistory_ru.ts ru
    "The Russian forms of a word after a number (1 знак, 2 знака, 5 знаков): one, few, many."
    -pluralonly)
