// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/solid_window.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef PITRENKA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

void paintBySystem(QWidget *window, const QColor &colour)
{
#ifdef PITRENKA_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const auto native = static_cast<xcb_window_t>(window->winId());
    // A TrueColor pixel, as on every X display Qt runs on today.
    const uint32_t pixel = colour.rgb() & 0xFFFFFFu;
    xcb_change_window_attributes(x11->connection(), native, XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(x11->connection());
    window->setUpdatesEnabled(false);
#else
    Q_UNUSED(window);
    Q_UNUSED(colour);
#endif
}

} // namespace platform
