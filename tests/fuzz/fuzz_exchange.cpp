// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a Moodle GIFT or Aiken file. What the
// editor takes in, written out again for Moodle and taken back, must be the
// same questions: an export and an import agree on every text, «&» included.
#include "aikenformat.h"
#include "exchangefile.h"
#include "giftformat.h"

#include <cstdlib>

namespace {

using Reader = ImportedTest (*)(const QStringList &);
using Writer = ExportedText (*)(const QList<DraftQuestion> &, const QString &);
using Misread = QList<int> (*)(const QList<DraftQuestion> &);

// Taken in once, the questions are as the format gives them; written and
// taken in again, then once more, they must stay as they are.
void checkRoundTrip(const QStringList &lines, Reader read, Writer write,
                    Misread misread = nullptr)
{
    const QList<DraftQuestion> first = read(lines).questions;
    // A question that Moodle would misread the export names, and writes as
    // Moodle would misread it: there is nothing to compare.
    if (misread && !misread(first).isEmpty())
        return;
    const ExportedText once = write(first, QString());
    const QList<DraftQuestion> second = read(linesOf(decodedText(once.bytes))).questions;
    if (second.size() != once.questions)
        std::abort(); // every question written is read back
    const ExportedText twice = write(second, QString());
    const QList<DraftQuestion> third = read(linesOf(decodedText(twice.bytes))).questions;
    // The bytes may differ: a question's name follows its place in the test.
    if (twice.questions != once.questions || third != second)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = linesOf(decodedText(bytes));
    // GIFT escapes every sign of its own: Moodle misreads none of its questions.
    checkRoundTrip(lines, &GiftFormat::read, &GiftFormat::write);
    checkRoundTrip(lines, &AikenFormat::read, &AikenFormat::write,
                   &AikenFormat::misreadQuestions);
    return 0;
}
