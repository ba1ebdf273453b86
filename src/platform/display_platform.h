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

// Before the application object: false, with noDisplayNotice() on stderr, where there is no
// display; Qt would otherwise abort with advice about reinstalling.
bool checkDisplay(const QString &programName);

// Before the application object: sets QT_QPA_PLATFORM where preferredPlatform says so.
void choosePlatform();

// After it: prints unavailableFeatures() for the platform that Qt took, once.
void reportUnavailableFeatures(const QString &programName);

} // namespace platform
