// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/display_platform.h"

#include "platform/library_symbol.h"

#include <QGuiApplication>
#include <QLibrary>

#include <cstdio>

namespace platform {

// Returns "xcb" only where no platform was named and DISPLAY is set: DISPLAY ":0" with
// QT_QPA_PLATFORM empty gives "xcb", while QT_QPA_PLATFORM "wayland" gives "" whatever DISPLAY
// holds.
QString preferredPlatform(const QString &display, const QString &qtPlatform)
{
    if (!qtPlatform.isEmpty() || display.isEmpty())
        return {};
    return QStringLiteral("xcb");
}

// The test is on the prefix, so "wayland" and "wayland-egl" both get the line, and "xcb" gets
// nothing.
QString unavailableFeatures(const QString &platformName)
{
    // offscreen and minimal have no windows to stack: nothing is missed there.
    if (!platformName.startsWith(QLatin1String("wayland")))
        return {};
    return QStringLiteral("running on Wayland without X11: windows are not kept on top or centred, "
                          "and the background is not painted by the window system");
}

// A set DISPLAY is enough for any platform; without it, an unnamed platform needs a Wayland
// socket, and a named one fails only if it starts with "xcb", so "offscreen" with both variables
// empty gives true.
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

// Matches the case where choosePlatform() asks for xcb: no platform named and DISPLAY set.
bool opensX11(const QString &display, const QString &qtPlatform)
{
    return qtPlatform.startsWith(QLatin1String("xcb")) || (qtPlatform.isEmpty() && !display.isEmpty());
}

bool xServerAnswers(const QString &display)
{
    // libxcb's connection is opaque here: only its address passes through.
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    // libxcb is opened by major version 1 at run time, so no link against it is needed; if any of
    // the three symbols is missing the answer is true and Qt reports the problem itself.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    Connect connect = nullptr;
    HasError hasError = nullptr;
    Disconnect disconnect = nullptr;
    if (!resolveSymbol(xcb, "xcb_connect", connect) || !resolveSymbol(xcb, "xcb_connection_has_error", hasError)
        || !resolveSymbol(xcb, "xcb_disconnect", disconnect))
        return true;
    const QByteArray name = display.toLocal8Bit();
    // A failed connection is still an object of libxcb's, to be given back.
    void *connection = connect(name.constData(), nullptr);
    // Any nonzero error state counts as an X server that does not answer.
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

QString unreachableDisplayNotice(const QString &programName, const QString &display)
{
    return programName + QStringLiteral(": cannot connect to the X server of display %1").arg(display);
}

bool checkDisplay(const QString &programName, const QString &displayOption, const QString &platformOption)
{
    // A command-line value stands before the environment's: "-display :1" with DISPLAY ":0" checks
    // ":1". The Wayland socket is read only from the environment.
    const QString display = displayOption.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayOption;
    const QString platform = platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    if (!hasDisplay(display, qEnvironmentVariable("WAYLAND_DISPLAY"), platform)) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayNotice(programName)));
        return false;
    }
    // hasDisplay() has already turned away xcb with an empty DISPLAY, so the connection attempt is
    // made only with a named display.
    if (opensX11(display, platform) && !xServerAnswers(display)) {
        std::fprintf(stderr, "%s\n", qPrintable(unreachableDisplayNotice(programName, display)));
        return false;
    }
    return true;
}

// Reads only the environment and has to run before the application object, since Qt reads
// QT_QPA_PLATFORM when it picks its platform plugin.
void choosePlatform()
{
    const QString platform = preferredPlatform(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

void reportUnavailableFeatures(const QString &programName)
{
    // Needs the application object, because it asks for the platform Qt actually took.
    const QString missing = unavailableFeatures(QGuiApplication::platformName());
    if (!missing.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(missing));
}

} // namespace platform
