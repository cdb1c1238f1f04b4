# SPDX-License-Identifier: GPL-3.0-or-later
# One short fuzzing run that gives the same answer on every run and machine:
# a fixed seed, a fixed number of inputs, a fresh working corpus that starts
# from the corpora kept in the source tree, no rereading of that corpus on a
# timer (-reload=0), which would make the run depend on the clock, and, where
# the system allows it, no address space layout randomisation: libFuzzer
# takes the values that comparisons see, pointers among them, into its
# mutations, so the addresses would steer the run.
#
#   cmake -DFUZZER=<target file> -DWORK=<folder> -DRUNS=<inputs> -DSEED=<seed>
#         "-DCORPORA=<folder>;<folder>" -DMAX_LEN=<bytes> -P smoke.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(fixed_addresses)
find_program(SETARCH setarch)
if(SETARCH)
    execute_process(COMMAND "${SETARCH}" -R true RESULT_VARIABLE setarch_result OUTPUT_QUIET ERROR_QUIET)
    if(setarch_result EQUAL 0)
        set(fixed_addresses "${SETARCH}" -R)
    endif()
endif()
if(NOT fixed_addresses)
    message(WARNING "setarch -R is not available here: the run may differ from one time to the next")
endif()
execute_process(
    COMMAND ${fixed_addresses} "${FUZZER}" -seed=${SEED} -runs=${RUNS} -reload=0 -max_len=${MAX_LEN}
            -print_final_stats=1 "${WORK}" ${CORPORA}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input that failed is in ${CMAKE_CURRENT_BINARY_DIR}/crash-*")
endif()
