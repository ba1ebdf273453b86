// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offscreen_hands.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

// Maps any widget to the native window of its top-level window; a null widget gives null, and so
// does a top-level window whose native window is not yet made.
QWindow *handleOf(QWidget *window)
{
    return window ? window->window()->windowHandle() : nullptr;
}

void press(QWindow *window, int key, Qt::KeyboardModifiers modifiers, const QString &text, bool autoRepeat)
{
    if (!window)
        return;
    // A press can close or delete the window (Escape on a message box, say); the guard keeps the
    // release from reaching a window that no longer exists.
    QPointer<QWindow> alive(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, autoRepeat);
    if (alive)
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, autoRepeat);
}

// The key and modifiers an English keyboard sends for a character.
std::pair<int, Qt::KeyboardModifiers> keyOf(QChar c)
{
    // On an English layout these characters need Shift. Digits and the other punctuation fall
    // through to the last line, where the character's Unicode value serves as its key code: '?'
    // gives key 0x3F with Shift, '5' gives 0x35 with none.
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    if (c == u'\n')
        return {Qt::Key_Return, Qt::NoModifier};
    // Only a to z may be offset from Key_A: 'G' gives Key_A + 6, which is Key_G, with Shift. A
    // non-ASCII letter falls through to its Unicode value with no modifier.
    if (c.isLetter() && c.unicode() < 0x80)
        return {Qt::Key_A + (c.toLower().unicode() - u'a'), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier};
    return {c.unicode(), shifted.contains(c) ? Qt::ShiftModifier : Qt::NoModifier};
}

} // namespace

void OffscreenHands::click(QWidget *widget)
{
    QWidget *window = widget->window();
    if (QWindow *handle = handleOf(window))
        QTest::mouseClick(handle, Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

void OffscreenHands::key(QWidget *window, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                         bool autoRepeat)
{
    press(handleOf(window), key, modifiers, text, autoRepeat);
}

void OffscreenHands::burst(QWidget *window, const std::vector<std::pair<int, Qt::KeyboardModifiers>> &keys)
{
    // The keys were all sent to the window that had the focus when the burst began.
    QPointer<QWindow> target(handleOf(window));
    for (const auto &[key, modifiers] : keys) {
        // Once the first window is gone, the remaining keys go to whatever window now has the
        // focus, such as a box that an earlier key of the burst opened.
        QWindow *to = target ? target.data() : QGuiApplication::focusWindow();
        // Return carries "\r" as its text, as a real keyboard sends it; every other key in a burst
        // carries no text.
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        press(to, key, modifiers, text, false);
    }
}

void OffscreenHands::type(QWidget *window, const QString &text)
{
    QPointer<QWindow> target(handleOf(window));
    for (const QChar c : text) {
        // Typing stops, rather than spilling into another window, once the target window is
        // deleted.
        if (!target)
            return;
        const auto [key, modifiers] = keyOf(c);
        press(target, key, modifiers, c == u'\n' ? QStringLiteral("\r") : QString(c), false);
    }
}

void OffscreenHands::paste(QWidget *window, const QString &text)
{
    // The text goes onto the real clipboard, and Ctrl+V makes the program's own paste handling
    // read it from there.
    QGuiApplication::clipboard()->setText(text);
    press(handleOf(window), Qt::Key_V, Qt::ControlModifier, QString(), false);
}

void OffscreenHands::closeBox(QWidget *window)
{
    // The window system lets no close through to a window that a modal box blocks.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window->window())
        return;
    QWindow *handle = handleOf(window);
    if (!handle)
        return;
    QCloseEvent close;
    // Marked as spontaneous and sent to the native window rather than the widget, so that the
    // close arrives the way a window system close does.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(handle, &close);
}

void OffscreenHands::minimise(QWidget *window)
{
    // On the native window, below the widget, as a window manager's change arrives.
    if (QWindow *handle = handleOf(window))
        handle->setWindowState(Qt::WindowMinimized);
}

void OffscreenHands::commit(QWidget *window, const QString &text)
{
    QWidget *focus = window->window()->focusWidget();
    // An input method only commits to a focused widget that accepts input methods; otherwise the
    // text is dropped.
    if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focus, &event);
}
