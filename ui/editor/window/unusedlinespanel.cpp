// SPDX-License-Identifier: GPL-3.0-or-later
#include "unusedlinespanel.h"

#include <QEvent>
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
    m_caption = new QLabel(this);
    layout->addWidget(m_caption);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("unusedList"));
    m_list->setWordWrap(true);
    m_caption->setBuddy(m_list);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this, &UnusedLinesPanel::onActivated);

    auto *buttons = new QHBoxLayout;
    m_realignButton = new QPushButton(this);
    m_realignButton->setObjectName(QStringLiteral("realignButton"));
    m_realignButton->setAutoDefault(false);
    buttons->addWidget(m_realignButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_realignButton, &QPushButton::clicked, this, &UnusedLinesPanel::realignRequested);
    retranslate();
    hide();
}

void UnusedLinesPanel::retranslate()
{
    m_caption->setText(tr("Текст, который программа теста &не прочитает "
                          "(Enter — перейти к вопросу):"));
    m_realignButton->setText(tr("Вы&ровнять…"));
    m_realignButton->setToolTip(tr("Вставить пропущенные строки, чтобы этот текст вошёл в "
                                   "вопросы. Сначала будет показано, что получится."));
    const int current = m_list->currentRow();
    showLeftovers(m_leftovers, m_canRealign);
    m_list->setCurrentRow(current);
}

void UnusedLinesPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void UnusedLinesPanel::showLeftovers(const FileLeftovers &leftovers, bool canRealign)
{
    m_leftovers = leftovers;
    m_canRealign = canRealign;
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
