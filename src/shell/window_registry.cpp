#include "shell/window_registry.h"

#include "platform/guarded.h"

#include <QCoreApplication>
#include <QEvent>

namespace shell {

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

platform::Form *WindowRegistry::find(const QString &name) const
{
    const QPointer<platform::Form> window = m_open.value(name);
    return window && !window->isClosing() ? window.data() : nullptr;
}

platform::Form *WindowRegistry::open(const QString &name)
{
    if (platform::Form *window = find(name)) {
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;
    std::unique_ptr<platform::Form> built = (*factory)();
    platform::Form *window = built.release(); // deletes itself when closed (WA_DeleteOnClose)
    m_open.insert(name, window);
    platform::guarded([window] { window->load(); });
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

void WindowRegistry::closeAllWithoutHandlers()
{
    const auto open = m_open;
    m_open.clear();
    // Closed windows delete themselves later: ending may be asked from a handler of one of them.
    for (const QPointer<platform::Form> &window : open) {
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_factories.clear();
    m_onEnd = nullptr;
}

platform::Form *openWindow(const QString &name)
{
    return WindowRegistry::instance().open(name);
}

} // namespace shell
