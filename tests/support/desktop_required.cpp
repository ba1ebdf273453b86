// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_required.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace desktop {

namespace {

// Set by noteSkipped and never cleared, so one skip anywhere in the run marks the whole program as
// skipped once qExec returns.
bool g_skipped = false;

} // namespace

QString missingX11()
{
    // Any platform other than xcb, such as offscreen or wayland, is reported before the tools are
    // even looked for.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("an X display: the test runs on the %1 platform").arg(QGuiApplication::platformName());
    for (const char *tool : {"xprop", "xwininfo", "xdpyinfo", "xdotool", "setxkbmap"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("the X tool %1 (packages x11-utils, xdotool, x11-xkb-utils)")
                .arg(QString::fromLatin1(tool));
    }
    // A window manager that follows the EWMH convention sets _NET_SUPPORTING_WM_CHECK on the root
    // window, and xprop then prints "window id"; if xprop has not finished within 5 seconds, its
    // output lacks that and counts as no window manager.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    xprop.waitForFinished(5000);
    if (!xprop.readAllStandardOutput().contains("window id"))
        return QStringLiteral("a window manager on DISPLAY=%1, and none announces itself (./test starts openbox)")
            .arg(qEnvironmentVariable("DISPLAY"));
    return {};
}

bool required()
{
    return qgetenv("PITRENKA_REQUIRE_DESKTOP") == "1";
}

void noteSkipped()
{
    g_skipped = true;
}

int exitCode(int testResult)
{
    // qExec returning 0 with a skip noted gives 77; a nonzero result such as 2 passes through
    // unchanged, skipped or not.
    return testResult == 0 && g_skipped ? kSkipExitCode : testResult;
}

} // namespace desktop
