// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/display_platform.h"

#include <QGuiApplication>

#include <cstdio>

namespace platform {

QString preferredPlatform(const QString &display, const QString &qtPlatform)
{
    if (!qtPlatform.isEmpty() || display.isEmpty())
        return {};
    return QStringLiteral("xcb");
}

QString unavailableFeatures(const QString &platformName)
{
    // offscreen and minimal have no windows to stack: nothing is missed there.
    if (!platformName.startsWith(QLatin1String("wayland")))
        return {};
    return QStringLiteral("running on Wayland without X11: windows are not kept on top or centred, "
                          "and the background is not painted by the window system");
}

bool hasDisplay(const QString &display, const QString &waylandDisplay, const QString &qtPlatform)
{
    if (!display.isEmpty())
        return true;
    if (qtPlatform.isEmpty())
        return !waylandDisplay.isEmpty();
    return !qtPlatform.startsWith(QLatin1String("xcb"));
}

QString noDisplayNotice(const QString &programName)
{
    return programName + QStringLiteral(": no display: set DISPLAY, or run it in a desktop session");
}

bool checkDisplay(const QString &programName)
{
    if (hasDisplay(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                   qEnvironmentVariable("QT_QPA_PLATFORM")))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(noDisplayNotice(programName)));
    return false;
}

void choosePlatform()
{
    const QString platform = preferredPlatform(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

void reportUnavailableFeatures(const QString &programName)
{
    const QString missing = unavailableFeatures(QGuiApplication::platformName());
    if (!missing.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(missing));
}

} // namespace platform
