// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    if (window->isVisible() && window->windowHandle()) {
        const QMargins margins = window->windowHandle()->frameMargins();
        if (!margins.isNull())
            return window->size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
    return window->size() + g_frameExtra;
}

// Centres a window again once the window manager has framed it, if the frame guessed before the
// first show was not the one it got; the frame learnt then serves every later window. The frame
// arrives a little after the window is mapped, so it is polled for a short while.
class FrameWatcher : public QObject {
public:
    static constexpr int kPollMs = 25;
    static constexpr int kGiveUpAfterMs = 2000; // window managers frame a new window well within this

    explicit FrameWatcher(QWidget *window) : QObject(window), m_window(window)
    {
        m_poll.setInterval(kPollMs);
        connect(&m_poll, &QTimer::timeout, this, &FrameWatcher::check);
        m_poll.start();
        QTimer::singleShot(kGiveUpAfterMs, this, [this] { deleteLater(); });
    }

private:
    void check()
    {
        if (!m_window || !m_window->isVisible() || !m_window->windowHandle())
            return;
        if (m_window->isMaximized()) {
            deleteLater();
            return;
        }
        const QMargins margins = m_window->windowHandle()->frameMargins();
        if (margins.isNull())
            return; // not decorated yet
        m_poll.stop();
        g_frameExtra = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        const QPoint wanted = centredTopLeft(m_window, m_window->size() + g_frameExtra);
        if (m_window->pos() != wanted)
            m_window->move(wanted);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QTimer m_poll;
};

} // namespace

void centreWindow(QWidget *window)
{
    if (QLayout *layout = window->layout(); layout && !window->isVisible())
        layout->activate(); // a window not shown yet takes its fixed size from its layout
    window->move(centredTopLeft(window, outerSize(window)));
    static const char *const kWatched = "pitrenkaFrameWatched";
    if (!window->isVisible() && !window->property(kWatched).toBool()) {
        window->setProperty(kWatched, true);
        new FrameWatcher(window); // owned by the window
    }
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
    // The item's tick and the window's state always agree; the state decides, because a
    // checkable item has already flipped its own tick by the time its click is handled.
    const bool topmost = !isTopmost(window);
    setTopmost(window, topmost);
    item->setChecked(topmost);
}

} // namespace platform
