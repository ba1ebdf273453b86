// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pitrenka: starts with the About window as the splash; the lesson menu follows after 800 ms.
#include "platform/command_line.h"
#include "platform/display_platform.h"
#include "platform/guarded_application.h"
#include "program/one_copy.h"
#include "program/set_up.h"
#include "listfiles/reading_aside.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const platform::ProgramInfo program{
        QStringLiteral("pitrenka"), QStringLiteral(PITRENKA_VERSION),
        QStringLiteral("Pitrenka: Lesson 1 of Hungarian as a foreign language in five exercises.\n"
                       "In the answer boxes these keys type the accented letters (with Shift the capitals):\n"
                       "  ' \u00e1   ; \u00e9   ` \u00ed   = \u00f3   0 \u00f6   [ \u0151   ] \u00fa   - \u00fc   \\ \u0171\n"
                       "A word list file (KVTML, CSV or TSV) named on the command line is opened for drilling.")};
    int exitCode = 0;
    QString fileToOpen;
    if (!platform::acceptCommandLine(argc, argv, program, &exitCode, &fileToOpen))
        return exitCode;
    if (!platform::checkDisplay(program.name, platform::qtOptionValue(argc, argv, "display"),
                                platform::qtOptionValue(argc, argv, "platform")))
        return 1;
    platform::choosePlatform();
    {
        platform::GuardedApplication app(argc, argv);
        // A second start hands its file to the copy already running and ends.
        if (!program::becomeTheRunningCopy(QStringLiteral(PITRENKA_APP_ID), fileToOpen))
            return 0;
        program::setUpApplication(program::WindowIcon::AfterSplash);
        QApplication::setApplicationVersion(program.version);
        QApplication::setDesktopFileName(QStringLiteral(PITRENKA_APP_ID));
        platform::reportUnavailableFeatures(program.name);

        exitCode = program::runFromSplash(fileToOpen);
    }
    // A word list still being read (or given up on, on a mount that stopped answering) is not
    // waited for; its thread may still use objects that the end of the program would destroy.
    if (listfiles::readingsAside()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
