// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system the program runs on. Always-on-top windows, centring and the background
// painted by the server need X11: under XWayland the program asks Qt for xcb, and on a session
// without any X server it says once what it has to do without.
#pragma once

#include <QString>

namespace platform {

// The Qt platform to ask for, given $DISPLAY and $QT_QPA_PLATFORM; empty leaves Qt's own choice
// (the user's, or the only one there is).
QString preferredPlatform(const QString &display, const QString &qtPlatform);

// What the program cannot do on that platform, one line for stderr; empty where it lacks nothing.
QString unavailableFeatures(const QString &platformName);

// Whether the platform that Qt would take has a display to open: false only where X11 (asked for,
// or Qt's first choice) has no $DISPLAY and no Wayland session is there either. Qt's other
// platforms (offscreen, vnc, ...) are the user's business.
bool hasDisplay(const QString &display, const QString &waylandDisplay, const QString &qtPlatform);

// The one line for stderr where hasDisplay() is false.
QString noDisplayNotice(const QString &programName);

// Whether Qt is to open an X display: xcb asked for, or no platform named where DISPLAY is set
// (preferredPlatform() asks for xcb there).
bool opensX11(const QString &display, const QString &qtPlatform);

// Whether the X server of display takes a connection, tried through libxcb opened at run time;
// true where libxcb cannot be opened, which leaves the verdict to Qt.
bool xServerAnswers(const QString &display);

// The one line for stderr where xServerAnswers() is false.
QString unreachableDisplayNotice(const QString &programName, const QString &display);

// Before the application object: false, with one line on stderr, where there is no display or
// DISPLAY names no X server that answers; Qt would otherwise abort with advice about reinstalling.
// displayOption and platformOption: Qt's -display and -platform from the command line, which
// stand before the environment's; "" when not given.
bool checkDisplay(const QString &programName, const QString &displayOption = {}, const QString &platformOption = {});

// Before the application object: sets QT_QPA_PLATFORM where preferredPlatform says so.
void choosePlatform();

// After it: prints unavailableFeatures() for the platform that Qt took, once.
void reportUnavailableFeatures(const QString &programName);

} // namespace platform
