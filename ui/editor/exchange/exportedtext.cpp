// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportedtext.h"

#include <QCoreApplication>

namespace {

// The context of these texts in a translation.
struct ExportText
{
    Q_DECLARE_TR_FUNCTIONS(ExportText)
};

QString shown(const QString &text)
{
    return QuestionFormat::withoutOuterBlanks(QuestionFormat::shownText(text));
}

} // namespace

std::optional<ExportedQuestion> exportedQuestion(const DraftQuestion &question, int index,
                                                 QStringList &remarks)
{
    ExportedQuestion exported;
    exported.text = shown(question.text);
    exported.right = shown(question.answers[0]);
    exported.note = QuestionFormat::withoutOuterBlanks(question.note);
    for (int n = 1; n < AnswerCount; ++n) {
        const QString answer = shown(question.answers[size_t(n)]);
        if (!answer.isEmpty())
            exported.wrong << answer;
    }
    QString reason;
    if (exported.text.isEmpty())
        reason = ExportText::tr("текст вопроса пуст");
    else if (exported.right.isEmpty())
        reason = ExportText::tr("верный ответ пуст");
    else if (exported.wrong.isEmpty())
        reason = ExportText::tr("нет ни одного неверного ответа");
    if (reason.isEmpty())
        return exported;
    remarks << ExportText::tr("Вопрос %1 не выгружен: %2.").arg(index + 1).arg(reason);
    return std::nullopt;
}

ExportedText writeQuestions(const QList<DraftQuestion> &questions, const QStringList &opening,
                            const QuestionLines &linesOf)
{
    ExportedText exported;
    QStringList lines = opening;
    for (int i = 0; i < questions.size(); ++i) {
        const std::optional<ExportedQuestion> question =
            exportedQuestion(questions[i], i, exported.remarks);
        if (!question)
            continue;
        lines << linesOf(*question, i) << QString();
        ++exported.questions;
    }
    exported.bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    return exported;
}
