// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextStream;

/// The command line's part that trades tests with Moodle and puts them on
/// paper. Each reads its input by what it holds: a question file, an Aiken
/// or a GIFT file. Remarks on an input go to \a out as
/// "FILE:LINE: text", as compilers print them; failures to \a err. Each
/// returns the exit status: 0 done, 1 not.
namespace ExchangeCommands {

/// True if converting \a from into \a to is this part's: \a from is an Aiken
/// or GIFT file, or \a to is named as one (exportFormatOf()).
bool convertsExchange(const QString &from, const QString &to);

/// --convert for those files: writes \a to as its name says, a question file
/// unless it ends in ".gift" or ".aiken.txt". Refuses a test with no question
/// to write, and, unless \a dropUnused, a question file whose text some
/// question does not hold (each such line is named on \a err).
int convert(const QString &from, const QString &to, bool dropUnused, QTextStream &out,
            QTextStream &err);

/// --pdf: writes the test of \a from to \a to as a PDF, with its key
/// (PaperTest).
int printPdf(const QString &from, const QString &to, QTextStream &out, QTextStream &err);

} // namespace ExchangeCommands
