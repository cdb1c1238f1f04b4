// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions as the editor holds them, for the tests of what it decides
// about their texts.

#include "draftquestion.h"

/// A question with nothing wrong in it.
inline DraftQuestion sound()
{
    DraftQuestion question;
    question.text = QStringLiteral("Кто основал Казахское ханство?");
    question.note = QStringLiteral("Султаны Керей и Жанибек, потомки Урус-хана.");
    question.answers = {QStringLiteral("Керей и Жанибек"), QStringLiteral("Касым и Хакназар"),
                        QStringLiteral("Есим и Тауке"), QStringLiteral("Едиге и Тохтамыш"),
                        QStringLiteral("Абылай и Кенесары")};
    return question;
}

/// sound() with \a text in \a field.
inline DraftQuestion with(Field field, const QString &text)
{
    DraftQuestion question = sound();
    question.setText(field, text);
    return question;
}
