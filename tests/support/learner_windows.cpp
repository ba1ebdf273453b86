// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learner_windows.h"

#include "test_session.h"

#include "widgets/form.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Opens the numbered exercise and clicks its Command1 button, then returns the window with its run
// under way.
widgets::Form *startedExercise(int exercise)
{
    widgets::Form *window = shell::openExercise(exercise);
    // Without its Start button the run never starts and fewer controls would be checked.
    controlOf<QPushButton>(window, u"Command1"_s)->click();
    return window;
}

} // namespace

std::vector<LearnerWindow> learnerWindows()
{
    // Nothing is opened while the list is built: each entry opens its window only when its open
    // function is called.
    std::vector<LearnerWindow> windows{
        {u"lesson menu"_s,
         [] {
             shell::shared().aboutShown = 1;
             return shell::openWindow(shell::kMenu);
         }},
        {u"About"_s,
         [] {
             shell::openAboutWindow(nullptr);
             // The About window is not returned by openAboutWindow, so it is looked up in the
             // registry under kAbout.
             return shell::WindowRegistry::instance().find(shell::kAbout);
         }},
    };
    // Exercises 1 to 5, each capturing its own number by value so that a later call opens that
    // exercise.
    for (int exercise = 1; exercise <= 5; ++exercise)
        windows.push_back({u"Exercise %1"_s.arg(exercise), [exercise] { return startedExercise(exercise); }});
    return windows;
}
