#include "platform/stacking.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace platform {

namespace {

// The frame that the window manager adds around a window's geometry. Known only once a window
// has been decorated; remembered so that later windows are centred right before they are shown.
QSize g_frameExtra;

QPoint centredTopLeft(const QWidget *window, QSize outer)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const double left = area.x() + (area.width() - outer.width()) / 2.0;
    const double top = area.y() + (area.height() - outer.height()) / 2.0;
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))};
}

QSize outerSize(const QWidget *window)
{
    const QSize frame = window->frameGeometry().size();
    const QSize inner = window->geometry().size();
    if (window->isVisible() && frame != inner)
        return frame;
    return inner + g_frameExtra;
}

// Centres a window again once the window manager has framed it, if the frame guessed before the
// first show was not the one it got; the frame learnt then serves every later window.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        // Settle on whatever is known after a short while and stop watching.
        QTimer::singleShot(1500, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Show
            || event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, &FrameWatcher::check);
        return false;
    }

private:
    void check()
    {
        if (!m_window || !m_window->isVisible() || m_window->isMaximized())
            return;
        const QSize extra = m_window->frameGeometry().size() - m_window->geometry().size();
        if (extra == QSize(0, 0))
            return; // not decorated yet
        g_frameExtra = extra;
        const QPoint wanted = centredTopLeft(m_window, m_window->frameGeometry().size());
        if (m_window->frameGeometry().topLeft() != wanted)
            m_window->move(wanted);
    }

    QPointer<QWidget> m_window;
};

} // namespace

void centreWindow(QWidget *window)
{
    if (QLayout *layout = window->layout(); layout && !window->isVisible())
        layout->activate(); // a window not shown yet takes its fixed size from its layout
    window->move(centredTopLeft(window, outerSize(window)));
    if (!window->isVisible() && !window->findChild<FrameWatcher *>(QString(), Qt::FindDirectChildrenOnly))
        new FrameWatcher(window); // owned by the window
}

bool isTopmost(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void setTopmost(QWidget *window, bool topmost)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (flags == window->windowFlags())
        return;
    QWindow *native = window->windowHandle();
    // QWidget::setWindowFlags would hide and re-create a native window; the flags are given to
    // the widget as a record and to the window system through the existing native window, which
    // on X11 changes only the window manager's "above" state.
    window->overrideWindowFlags(flags);
    if (native)
        native->setFlags(flags);
}

void makeTopmost(QWidget *window)
{
    setTopmost(window, true);
}

void toggleOnTop(QWidget *window, QAction *item)
{
    const bool topmost = !item->isChecked();
    setTopmost(window, topmost);
    item->setChecked(topmost);
}

} // namespace platform
