// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/one_copy.h"

#include "platform/single_copy.h"
#include "shell/menu_hooks.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "shell/working_window_watch.h"
#include "widgets/messages.h"
#include "wordlists/list_opening.h"

#include <QApplication>
#include <QTimer>

namespace program {

namespace {

constexpr int kReadingPollMs = 100;

widgets::Form *shownWorkingWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<widgets::Form *>(w);
        if (form && !form->isClosing() && form->isVisible() && shell::isWorkingWindow(form->objectName()))
            return form;
    }
    return nullptr;
}

void toFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace

bool becomeTheRunningCopy(const QString &appId, const QString &file)
{
    return platform::claimSingleCopy(appId, file, {&comeToTheFront, &openHandedFile})
           == platform::CopyRole::Running;
}

void comeToTheFront()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        toFront(modal);
        return;
    }
    if (widgets::Form *working = shownWorkingWindow())
        toFront(working);
    else if (widgets::Form *splash = shell::WindowRegistry::instance().find(shell::kAbout))
        toFront(splash);
}

void openHandedFile(const QString &path)
{
    // A list still being read is let finish: the one handed over opens after it.
    if (wordlists::isReadingList()) {
        QTimer::singleShot(kReadingPollMs, qApp, [path] { openHandedFile(path); });
        return;
    }
    // Once any box the learner is reading is answered: a window cannot close under its box.
    widgets::afterMessages(qApp, [path] {
        widgets::Form *working = shownWorkingWindow();
        if (!working) {
            // The splash is still up: the menu opens the file once it is there, as a file named on
            // the command line.
            shell::setFileToOpenAtStart(path);
            wordlists::readListAtStart(path);
            comeToTheFront();
            return;
        }
        toFront(working);
        // Opened from the window the learner is in, which stays until the list has been read: a
        // file that cannot be read is told over it and takes nothing away.
        if (shell::menuHooks().openFile)
            shell::menuHooks().openFile(*working, path);
    });
}

} // namespace program
