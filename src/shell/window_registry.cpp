// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window_registry.h"

#include "platform/guarded.h"
#include "shell/working_window_watch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace shell {

WindowRegistry &WindowRegistry::instance()
{
    // A function-local static, so there is one registry per process, built on first use.
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    // QHash::insert replaces any factory already registered under the same name.
    m_factories.insert(name, std::move(factory));
}

widgets::Form *WindowRegistry::find(const QString &name) const
{
    // QPointer reads null once the window is deleted, so a deleted window, like one that is
    // closing, counts as not open.
    const QPointer<widgets::Form> window = m_open.value(name);
    return window && !window->isClosing() ? window.data() : nullptr;
}

widgets::Form *WindowRegistry::open(const QString &name)
{
    if (widgets::Form *window = find(name)) {
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;
    // take removes the prepared window, so it is handed out once; without one, a new window is
    // built.
    QPointer<widgets::Form> prepared = m_prepared.take(name);
    // A window deletes itself when closed (WA_DeleteOnClose).
    widgets::Form *window = prepared ? prepared.data() : (*factory)().release();
    // Recorded as open before load runs, so a find or open of the same name during load reaches
    // this window instead of building a second.
    m_open.insert(name, window);
    WorkingWindowWatch::watch(window);
    platform::guarded([window] { window->load(); });
    // The load handler may close the window; it is then neither shown nor returned, and callers
    // get null as for an unknown name.
    if (window->isClosing())
        return nullptr;
    if (window->style().maximised)
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::prepare(const QString &name)
{
    // No second copy is built while a window of that name is open or already waiting.
    if (find(name) || m_prepared.value(name))
        return;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return;
    widgets::Form *window = (*factory)().release();
    m_prepared.insert(name, window);
    // Fonts and style are readied now rather than when the learner waits. The native window is
    // left to the opening: the load handler may still change its stacking flags.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        child->ensurePolished();
        (void)child->sizeHint();
    }
    // The quit connection is made once, on the first prepare, however many windows are prepared
    // later.
    if (!m_dropsPreparedAtQuit) {
        m_dropsPreparedAtQuit = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { dropPrepared(); });
    }
}

void WindowRegistry::dropPrepared()
{
    // The member is emptied before any deletion; deleting a null QPointer's data is a no-op, so
    // windows already gone are skipped.
    const auto prepared = m_prepared;
    m_prepared.clear();
    for (const QPointer<widgets::Form> &window : prepared)
        delete window.data();
}

void WindowRegistry::closeAllWithoutHandlers()
{
    dropPrepared();
    // Same copy-then-clear order: a close that reaches the registry finds no open entries.
    const auto open = m_open;
    m_open.clear();
    // Closed windows delete themselves later: ending may be asked from a handler of one of them.
    for (const QPointer<widgets::Form> &window : open) {
        if (window)
            window->closeWithoutHandler();
    }
}

void WindowRegistry::endProgram()
{
    closeAllWithoutHandlers();
    if (m_onEnd)
        m_onEnd();
    else
        QCoreApplication::quit();
}

void WindowRegistry::clear()
{
    closeAllWithoutHandlers();
    // The deferred deletions queued by closing run here, so every window is gone before the
    // factories are dropped and clear returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_factories.clear();
    m_onEnd = nullptr;
}

widgets::Form *openWindow(const QString &name)
{
    return WindowRegistry::instance().open(name);
}

} // namespace shell
