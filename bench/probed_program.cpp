// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a learner starts it, carrying the benchmark's probe: once the menu is up
// it opens the About window and then Exercise 1 the way a learner does (its menu button), reports
// the peak memory once Exercise 1 is drawn, and ends. Given a word list, as `pitrenka FILE`, it
// ends once the drill window is drawn instead. The bench times it from the outside.
#include "platform/display_platform.h"
#include "platform/guarded_application.h"
#include "probe/expose_probe.h"
#include "program/one_copy.h"
#include "program/set_up.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"
#include "wordlists/drill_window.h"

#include <QPushButton>
#include <QTimer>

int main(int argc, char **argv)
{
    // As the program does: the display is tried before Qt opens it.
    if (!platform::checkDisplay(QStringLiteral("pitrenka")))
        return 1;
    platform::choosePlatform();
    platform::GuardedApplication app(argc, argv);
    // Start-up includes the claim to be the one running copy, under a name of the bench's own.
    if (!program::becomeTheRunningCopy(QStringLiteral("org.pitrenka.PitrenkaBench"), {}))
        return 1;
    program::setUpApplication(program::WindowIcon::AfterSplash);
    QApplication::setDesktopFileName(QStringLiteral("pitrenka"));
    platform::reportUnavailableFeatures(QStringLiteral("pitrenka"));

    const QString list = QCoreApplication::arguments().value(1);
    probe::install([list](const QString &window) {
        if (!list.isEmpty()) {
            if (window == wordlists::kDrillWindow)
                probe::reportPeakMemoryOnceDrawn([] { shell::WindowRegistry::instance().endProgram(); });
        } else if (window == shell::kMenu) {
            QTimer::singleShot(0, qApp, [] {
                shell::openAboutWindow(nullptr);
                if (widgets::Form *menu = shell::WindowRegistry::instance().find(shell::kMenu))
                    menu->control<QPushButton>(QStringLiteral("Button1"))->click();
            });
        } else if (window == shell::kExercise1) {
            probe::reportPeakMemoryOnceDrawn([] { shell::WindowRegistry::instance().endProgram(); });
        }
    });

    return program::runFromSplash(list);
}
