// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up splash, the lesson menu over the background, and the About window in about mode
// with its information message.
#include "tour.h"
#include "walks.h"

#include "widgets/form.h"
#include "widgets/picture_box.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QPushButton>

void tourShell(Tour &tour)
{
    shell::openWindow(shell::kAbout);
    tour.shot(QStringLiteral("splash"));
    Tour::wait(900);
    widgets::Form *menu = shell::WindowRegistry::instance().find(shell::kMenu);
    if (!menu)
        return;
    tour.shot(QStringLiteral("menu"));

    tour.expectMessage(QStringLiteral("menu-how-to"));
    menu->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();

    menu->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    widgets::Form *about = shell::WindowRegistry::instance().find(shell::kAbout);
    if (!about)
        return;
    tour.shot(QStringLiteral("about"));
    tour.expectMessage(QStringLiteral("about-information"));
    Tour::click(about->findChild<widgets::PictureBox *>(QStringLiteral("Image2")));
    Tour::click(about->findChild<QPushButton *>(QStringLiteral("Command1")));
    Tour::wait(100);
}
