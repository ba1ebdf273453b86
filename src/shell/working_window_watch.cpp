// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/working_window_watch.h"

#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace shell {

// Another window the learner can work in is up: the one that went is not the last way back.
bool anotherWorkingWindowShown(const widgets::Form *besides)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<widgets::Form *>(w);
        if (form && form != besides && !form->isClosing() && form->isVisible() && !form->isMinimized()
            && isWorkingWindow(form->objectName()))
            return true;
    }
    return false;
}

namespace {

class ModalBoxWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto *box = static_cast<QWidget *>(watched);
        if (box->isWindow() && box->isModal() && box->isMinimized()) {
            // The window manager's change lands first; the answer comes once it has settled.
            QTimer::singleShot(0, box, [box] {
                if (!box->isMinimized() || !box->isVisible())
                    return;
                box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
                box->show();
                box->raise();
                box->activateWindow();
            });
        }
        return false;
    }
};

} // namespace

void keepModalBoxesOnScreen()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new ModalBoxWatch(qApp); // the application's, for as long as it runs
    qApp->installEventFilter(installed);
}

bool isWorkingWindow(const QString &name)
{
    return !name.isEmpty() && name != kAbout && name != kBackground;
}

void WorkingWindowWatch::watch(widgets::Form *window)
{
    keepModalBoxesOnScreen();
    static const QString kName = QStringLiteral("workingWindowWatch");
    if (!window || !isWorkingWindow(window->objectName())
        || window->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly))
        return;
    new WorkingWindowWatch(window); // owned by the window
}

WorkingWindowWatch::WorkingWindowWatch(widgets::Form *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("workingWindowWatch"));
    window->installEventFilter(this);
}

bool WorkingWindowWatch::eventFilter(QObject *, QEvent *event)
{
    // The window manager's change lands first; the answer comes once it has settled.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &WorkingWindowWatch::restoreIfMinimised);
    else if (event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &WorkingWindowWatch::bringBackIfGone);
    return false;
}

void WorkingWindowWatch::restoreIfMinimised()
{
    if (!m_window || m_window->isClosing() || !m_window->isMinimized())
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void WorkingWindowWatch::bringBackIfGone()
{
    if (!m_window || m_window->isClosing() || m_window->isVisible() || anotherWorkingWindowShown(m_window))
        return;
    if (m_window->objectName() == kMenu) {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    // A window hidden without closing is closed as the learner would close it: its close handler
    // opens the lesson menu. One below a message box closes once the box is answered.
    widgets::afterMessages(m_window, [window = m_window] {
        if (window && !window->isClosing() && !window->isVisible())
            window->close();
    });
}

} // namespace shell
