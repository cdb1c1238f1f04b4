// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

class QKeyEvent;

/// Mnemonics and shortcuts that work whichever keyboard layout is on,
/// Russian (ЙЦУКЕН) or Latin (QWERTY). Qt matches a shortcut by the letter
/// the active layout gives a key: with the English layout on, the key of
/// «В» gives D, and Alt+В («&Вопрос») types a letter instead. Watching the
/// whole application, this takes a key press with Alt or Ctrl that no
/// shortcut took and tries the letter the other layout prints on the same
/// key; the same for a letter typed into an open menu, the menu bar or a
/// message box, which choose by mnemonic without Alt.
///
/// The key is known by its scan code, the key's place on a standard PC
/// keyboard, where the platform gives one (Windows, X11, Wayland); elsewhere
/// by the letter the event carries.
class LayoutFreeShortcuts : public QObject
{
    Q_OBJECT

public:
    /// Where a platform's scan codes start: the code of a key is the PC
    /// keyboard's own (set 1) plus this offset. X11 and Wayland add 8.
    static std::optional<int> platformScanCodeOffset();

    /// Watches the application's key presses from now on, reading scan
    /// codes with \a scanCodeOffset, or the event's letter without one.
    explicit LayoutFreeShortcuts(std::optional<int> scanCodeOffset = platformScanCodeOffset(),
                                 QObject *parent = nullptr);

    /// Makes one for the application, if it has none yet; it lives as long
    /// as the application.
    static void install();

    /// The letters on the key of \a event in the two layouts, as Qt key
    /// codes (Qt::Key_D and 0x412 for «В»); empty for a key without a letter.
    std::optional<std::pair<int, int>> keyLetters(const QKeyEvent &event) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool tryShortcut(QObject *receiver, const QKeyEvent &event, int key);
    bool tryMnemonic(QObject *receiver, const QKeyEvent &event, int key);

    std::optional<int> m_scanCodeOffset;
    bool m_trying = false;
};
