// SPDX-License-Identifier: GPL-3.0-or-later
#include "unusedlinespanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

UnusedLinesPanel::UnusedLinesPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(tr("Текст, который программа теста &не прочитает "
                              "(Enter — перейти к вопросу):"),
                           this);
    layout->addWidget(m_caption);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("unusedList"));
    m_list->setWordWrap(true);
    m_caption->setBuddy(m_list);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this, &UnusedLinesPanel::onActivated);

    auto *buttons = new QHBoxLayout;
    m_realignButton = new QPushButton(tr("Вы&ровнять…"), this);
    m_realignButton->setObjectName(QStringLiteral("realignButton"));
    m_realignButton->setAutoDefault(false);
    m_realignButton->setToolTip(tr("Вставить пропущенные строки, чтобы этот текст вошёл в "
                                   "вопросы. Сначала будет показано, что получится."));
    buttons->addWidget(m_realignButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_realignButton, &QPushButton::clicked, this, &UnusedLinesPanel::realignRequested);
    hide();
}

void UnusedLinesPanel::showLeftovers(const FileLeftovers &leftovers, bool canRealign)
{
    m_list->clear();
    for (const UnusedText &line : leftovers.lines) {
        auto *item = new QListWidgetItem(describeUnusedLine(line), m_list);
        item->setData(Qt::UserRole, line.question - 1);
        item->setToolTip(line.kind == UnusedText::Kind::Separator
                             ? tr("Здесь должна быть пустая строка между вопросами. Похоже, "
                                  "в вопросе выше пропущена строка (чаще всего пустая вторая, "
                                  "для пометки), и все вопросы ниже сдвинуты. При сохранении "
                                  "эта строка пропадёт.")
                             : tr("Программа теста сюда не доходит. При сохранении эта строка "
                                  "пропадёт."));
    }
    if (!leftovers.countLineRest.isEmpty()) {
        auto *item = new QListWidgetItem(
            tr("Строка %1, после числа вопросов: «%2» — программа теста это не читает, "
               "редактор сохранит как есть")
                .arg(leftovers.countLine)
                .arg(leftovers.countLineRest.trimmed()));
        item->setData(Qt::UserRole, 0);
        m_list->insertItem(0, item);
    }
    if (leftovers.firstCutShort > 0) {
        const int question = leftovers.firstCutShort;
        auto *item = new QListWidgetItem(
            tr("Строка %1: файл кончается посреди вопроса %2 или раньше — строки, которых в "
               "файле нет, ученик увидит пустыми")
                .arg(leftovers.lastLine)
                .arg(question),
            m_list);
        item->setData(Qt::UserRole, question - 1);
        item->setToolTip(tr("Допишите недостающие ответы или удалите лишние вопросы; число "
                            "вопросов в первой строке редактор запишет сам."));
    }
    m_realignButton->setVisible(!leftovers.lines.isEmpty());
    m_realignButton->setEnabled(canRealign);
    setVisible(m_list->count() > 0);
}

void UnusedLinesPanel::onActivated(QListWidgetItem *item)
{
    emit placeChosen(std::max(item->data(Qt::UserRole).toInt(), 0));
}
