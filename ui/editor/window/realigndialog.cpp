// SPDX-License-Identifier: GPL-3.0-or-later
#include "realigndialog.h"

#include "dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString numbers(const QList<int> &lines)
{
    QStringList each;
    for (int line : lines)
        each << QString::number(line);
    return each.join(QStringLiteral(", "));
}

} // namespace

RealignDialog::RealignDialog(const Realignment &realignment, const QList<DraftQuestion> &now,
                             bool replacesEdits, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("realignDialog"));
    setWindowTitle(editorTitle());
    setWindowFlag(Qt::WindowStaysOnTopHint);

    QStringList said;
    if (realignment.emptyLinesBefore.size() == 1)
        said << tr("Перед строкой %1 файла будет вставлена пустая строка: там, похоже, "
                   "пропущена строка, и все вопросы после неё сдвинуты.")
                    .arg(realignment.emptyLinesBefore.constFirst());
    else if (!realignment.emptyLinesBefore.isEmpty())
        said << tr("Перед строками файла %1 будет вставлено по пустой строке: там, похоже, "
                   "пропущены строки, и все вопросы после них сдвинуты.")
                    .arg(numbers(realignment.emptyLinesBefore));
    if (realignment.countAfter > realignment.countBefore)
        said << tr("В первой строке файла указано %n вопросов, а в файле их больше: тест "
                   "возьмёт все.",
                   nullptr, realignment.countBefore);
    if (replacesEdits)
        said << tr("Правки, сделанные после открытия файла, заменит выровненный тест; вернуть "
                   "их можно командой «Отменить».");
    said << tr("Так будет выглядеть тест (вопросы, которые изменятся, отмечены «●»):");
    auto *explanation = new QLabel(said.join(QStringLiteral("\n\n")), this);
    explanation->setWordWrap(true);

    QStringList text;
    for (int i = 0; i < realignment.questions.size(); ++i) {
        const DraftQuestion &question = realignment.questions[i];
        const bool changes = i >= now.size() || now[i] != question;
        text << tr("%1 Вопрос %2: %3").arg(changes ? QStringLiteral("●") : QStringLiteral(" "))
                    .arg(i + 1)
                    .arg(question.text);
        if (!question.note.isEmpty())
            text << tr("    Пометка: %1").arg(question.note);
        for (int n = 1; n <= AnswerCount; ++n)
            text << (n == 1 ? tr("    Ответ 1 (верный): %1") : tr("    Ответ %1: %2").arg(n))
                        .arg(question.answers[size_t(n - 1)]);
        text << QString();
    }
    if (!realignment.leftovers.lines.isEmpty()) {
        text << tr("Останется непрочитанным:");
        for (const UnusedText &line : realignment.leftovers.lines)
            text << QStringLiteral("    ") + describeUnusedLine(line);
    }
    auto *questions = new QPlainTextEdit(text.join(QLatin1Char('\n')), this);
    questions->setObjectName(QStringLiteral("realignedTest"));
    questions->setReadOnly(true);
    questions->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    QPushButton *realign = buttons->addButton(tr("&Выровнять"), QDialogButtonBox::AcceptRole);
    realign->setObjectName(QStringLiteral("acceptButton"));
    realign->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(questions, 1);
    layout->addWidget(buttons);
    resize(720, 560);
}
