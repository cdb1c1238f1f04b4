// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfreeshortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedValueRollback>

#include <algorithm>

// Offers a key to the focus object and then to the shortcuts, as a key from
// the window system is offered; true if a shortcut took it. Exported by Qt
// GUI for its tests and QApplication, declared in no header of its own.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString &text,
                                               bool autorep, ushort count);

namespace {

// A key of the standard PC keyboard that carries a letter in the Russian
// layout: its scan code (set 1) and what the two layouts give it, as Qt key
// codes (a Cyrillic letter's is its capital's Unicode value).
struct KeyCap
{
    quint32 scanCode;
    int latin;
    int cyrillic;
};

constexpr KeyCap KeyCaps[] = {
    {0x10, Qt::Key_Q, u'Й'},           {0x11, Qt::Key_W, u'Ц'},
    {0x12, Qt::Key_E, u'У'},           {0x13, Qt::Key_R, u'К'},
    {0x14, Qt::Key_T, u'Е'},           {0x15, Qt::Key_Y, u'Н'},
    {0x16, Qt::Key_U, u'Г'},           {0x17, Qt::Key_I, u'Ш'},
    {0x18, Qt::Key_O, u'Щ'},           {0x19, Qt::Key_P, u'З'},
    {0x1a, Qt::Key_BracketLeft, u'Х'}, {0x1b, Qt::Key_BracketRight, u'Ъ'},
    {0x1e, Qt::Key_A, u'Ф'},           {0x1f, Qt::Key_S, u'Ы'},
    {0x20, Qt::Key_D, u'В'},           {0x21, Qt::Key_F, u'А'},
    {0x22, Qt::Key_G, u'П'},           {0x23, Qt::Key_H, u'Р'},
    {0x24, Qt::Key_J, u'О'},           {0x25, Qt::Key_K, u'Л'},
    {0x26, Qt::Key_L, u'Д'},           {0x27, Qt::Key_Semicolon, u'Ж'},
    {0x28, Qt::Key_Apostrophe, u'Э'},  {0x29, Qt::Key_QuoteLeft, u'Ё'},
    {0x2c, Qt::Key_Z, u'Я'},           {0x2d, Qt::Key_X, u'Ч'},
    {0x2e, Qt::Key_C, u'С'},           {0x2f, Qt::Key_V, u'М'},
    {0x30, Qt::Key_B, u'И'},           {0x31, Qt::Key_N, u'Т'},
    {0x32, Qt::Key_M, u'Ь'},           {0x33, Qt::Key_Comma, u'Б'},
    {0x34, Qt::Key_Period, u'Ю'},
};

int mnemonicKey(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? 0 : int(mnemonic[0].key());
}

// Whether one of \a actions, shown and enabled, has \a key as its mnemonic.
bool hasMnemonic(const QList<QAction *> &actions, int key)
{
    return std::any_of(actions.begin(), actions.end(), [key](const QAction *action) {
        return action->isVisible() && action->isEnabled() && mnemonicKey(action->text()) == key;
    });
}

bool hasButtonKey(const QMessageBox &box, int key)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    return std::any_of(buttons.begin(), buttons.end(), [key](const QAbstractButton *button) {
        const QKeySequence shortcut = button->shortcut();
        return !shortcut.isEmpty() && int(shortcut[0].key()) == key;
    });
}

} // namespace

std::optional<int> LayoutFreeShortcuts::platformScanCodeOffset()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows"))
        return 0;
    // X11 and Wayland number the keys as the Linux kernel does, plus 8; the
    // kernel's codes of these keys are the PC keyboard's.
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return 8;
    return std::nullopt;
}

LayoutFreeShortcuts::LayoutFreeShortcuts(std::optional<int> scanCodeOffset, QObject *parent)
    : QObject(parent)
    , m_scanCodeOffset(scanCodeOffset)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void LayoutFreeShortcuts::install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app->findChild<LayoutFreeShortcuts *>(QString(), Qt::FindDirectChildrenOnly))
        new LayoutFreeShortcuts(platformScanCodeOffset(), app);
}

std::optional<std::pair<int, int>> LayoutFreeShortcuts::keyLetters(const QKeyEvent &event) const
{
    if (m_scanCodeOffset && event.nativeScanCode() != 0) {
        const quint32 scanCode = event.nativeScanCode() - quint32(*m_scanCodeOffset);
        for (const KeyCap &cap : KeyCaps) {
            if (cap.scanCode == scanCode)
                return std::pair(cap.latin, cap.cyrillic);
        }
        return std::nullopt;
    }
    const int key = event.key();
    for (const KeyCap &cap : KeyCaps) {
        if (cap.latin == key || cap.cyrillic == key)
            return std::pair(cap.latin, cap.cyrillic);
    }
    return std::nullopt;
}

bool LayoutFreeShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_trying)
        return false;
    // A key nobody takes goes up from the focus widget to its parents; it is
    // looked at once, where it starts.
    auto *widget = qobject_cast<QWidget *>(watched);
    const QWidget *focus = QApplication::focusWidget();
    if (!widget || (focus && widget != focus && !qobject_cast<QMenu *>(widget)))
        return false;

    const auto *key = static_cast<const QKeyEvent *>(event);
    const std::optional<std::pair<int, int>> letters = keyLetters(*key);
    if (!letters)
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    const bool alt = modifiers & Qt::AltModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // Ctrl and Alt together are AltGr on Windows, which types letters.
    if ((alt && control) || (modifiers & Qt::MetaModifier))
        return false;
    for (const int other : {letters->first, letters->second}) {
        if (other == key->key())
            continue;
        if ((alt || control) ? tryShortcut(widget, *key, other) : tryMnemonic(widget, *key, other))
            return true;
    }
    return false;
}

bool LayoutFreeShortcuts::tryShortcut(QObject *receiver, const QKeyEvent &event, int key)
{
    const QScopedValueRollback<bool> trying(m_trying, true);
    return qt_sendShortcutOverrideEvent(receiver, event.timestamp(), key, event.modifiers(),
                                        QString(), event.isAutoRepeat(), event.count());
}

bool LayoutFreeShortcuts::tryMnemonic(QObject *receiver, const QKeyEvent &event, int key)
{
    // Menus and message boxes choose by a letter without Alt; elsewhere a
    // plain letter is typing.
    auto *widget = static_cast<QWidget *>(receiver);
    QWidget *chooser = nullptr;
    if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget)) {
        if (hasMnemonic(widget->actions(), key) && !hasMnemonic(widget->actions(), event.key()))
            chooser = widget;
    } else if (auto *box = qobject_cast<QMessageBox *>(widget->window())) {
        if (hasButtonKey(*box, key) && !hasButtonKey(*box, event.key()))
            chooser = box;
    }
    if (!chooser)
        return false;
    const QScopedValueRollback<bool> trying(m_trying, true);
    QKeyEvent other(QEvent::KeyPress, key, event.modifiers(), QString(QChar(key)).toLower());
    QCoreApplication::sendEvent(chooser, &other);
    return true;
}
