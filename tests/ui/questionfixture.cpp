#include "questionfixture.h"

QList<FixtureQuestion> numberedQuestions(int count)
{
    QList<FixtureQuestion> questions;
    for (int n = 1; n <= count; ++n) {
        FixtureQuestion question;
        question.text = QStringLiteral("Событие %1: когда?").arg(n);
        for (int k = 1; k <= 5; ++k)
            question.answers[size_t(k - 1)] = QStringLiteral("Ответ %1.%2").arg(n).arg(k);
        questions << question;
    }
    return questions;
}

QByteArray questionFileBytes(const QList<FixtureQuestion> &questions)
{
    QByteArray bytes;
    const auto line = [&](const QString &text) { bytes += toCp1251(text) + "\r\n"; };
    line(QString::number(questions.size()));
    for (const FixtureQuestion &question : questions) {
        line(question.text);
        line(QStringLiteral("не читается"));
        for (const QString &answer : question.answers)
            line(answer);
        line(QString());
    }
    return bytes;
}

int slotIndex(QChar slot)
{
    return slot.unicode() - u'A';
}

RotationDraw drawWithRightSlot(QChar slot)
{
    // Slot s shows answer (r + s) % 5 + 1, which is 1 when r = (5 - s) % 5.
    const int r = (5 - slotIndex(slot)) % 5;
    return [r] { return r; };
}
