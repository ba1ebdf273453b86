// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's view of a window, read the way any X client reads it (xprop, xwininfo),
// for the tests that run in the real X session.
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

namespace x11 {

QStringList netWmState(const QWidget *window);       // e.g. "_NET_WM_STATE_ABOVE"
QStringList allowedActions(const QWidget *window);   // e.g. "_NET_WM_ACTION_CLOSE"
QList<qulonglong> motifHints(const QWidget *window);  // flags, functions, decorations, ...
QRect frameGeometry(const QWidget *window);          // outer frame, as the window manager placed it
QRect workArea();
QRect screenGeometry();
QString title(WId window);                           // _NET_WM_NAME
// The client windows from bottom to top, as the window manager stacks them.
QList<qulonglong> stackingOrder();
qulonglong nativeId(const QWidget *window);
// xwininfo's "Map State": IsViewable (mapped, and every parent of it mapped), IsUnviewable or
// IsUnMapped; empty when the X server could not be asked.
QString mapState(const QWidget *window);

// Counts the close requests that reach a window from the window system (the window manager's
// WM_DELETE_WINDOW after alt+F4 or its close button), whether the window takes them or not.
class CloseRequests : public QObject {
public:
    explicit CloseRequests(QWidget *window);
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_count = 0;
};

// Waits (processing events) until condition holds or timeoutMs passes; returns the condition.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 3000);

// A real key press through the X server, as a learner's keyboard sends it.
void pressKey(const QString &keysym);

// The X server's keyboard layout (setxkbmap's "layout" and "variant", e.g. "us" or "hu"), and a
// change of it for every client of the server; false when setxkbmap refused.
QString keyboardLayout();
bool setKeyboardLayout(const QString &layout);

} // namespace x11
