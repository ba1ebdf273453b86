// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the learner's working window (the lesson menu, an exercise, a drill or review window) on
// the screen: none of them has a minimise button, so a window the window manager minimises comes
// straight back, and one that goes away without closing hands over to the lesson menu, as a
// window closed by the learner does.
#pragma once

#include <QObject>
#include <QPointer>

namespace widgets {
class Form;
}

namespace shell {

class WorkingWindowWatch final : public QObject {
public:
    // Watches window for as long as it lives (the watch is its child).
    static void watch(widgets::Form *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WorkingWindowWatch(widgets::Form *window);
    void restoreIfMinimised();
    void bringBackIfGone();

    QPointer<widgets::Form> m_window;
};

// Brings back a modal box or dialog (a message, a file dialog) that the window manager minimises:
// it blocks every other window, so hidden it would leave the learner no way on. Installed once.
void keepModalBoxesOnScreen();

// Whether a working window other than besides is on the screen.
bool anotherWorkingWindowShown(const widgets::Form *besides);

// Whether a window of that name is one the learner works in (not the About window or the background).
bool isWorkingWindow(const QString &name);

} // namespace shell
