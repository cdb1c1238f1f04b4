#pragma once

// Question files written by the window tests, each into a folder of its own.

#include "cp1251.h" // toCp1251()
#include "rotation.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

/// One question of a fixture file: its text and answers 1 to 5, of which
/// answer 1 is the right one.
struct FixtureQuestion
{
    QString text;
    std::array<QString, 5> answers;
};

/// `count` questions "Событие n: когда?" with answers "Ответ n.1" (right)
/// to "Ответ n.5".
QList<FixtureQuestion> numberedQuestions(int count);

/// A question file as the program reads it: the count line, then per
/// question its text, an ignored line, answers 1 to 5 and an empty separator.
/// Windows-1251, every line ended by CR LF. Texts must be representable in
/// Windows-1251.
QByteArray questionFileBytes(const QList<FixtureQuestion> &questions);

/// A draw that always puts answer 1 into `slot` ('A' to 'E'): slot A shows
/// answer r + 1 and the other slots follow in cyclic order.
RotationDraw drawWithRightSlot(QChar slot);

/// The slot index, 0 for A to 4 for E.
int slotIndex(QChar slot);
