#include "questionfixture.h"

#include <QStringEncoder>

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

QByteArray toCp1251(const QString &text)
{
    QStringEncoder cp1251("windows-1251");
    const QByteArray bytes = cp1251.encode(text);
    // A text the encoder could not take would make every comparison lie.
    if (!cp1251.isValid() || cp1251.hasError())
        qFatal("toCp1251: text not representable in Windows-1251");
    return bytes;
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
