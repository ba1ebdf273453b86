// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/navigation.h"

#include "widgets/messages.h"
#include "widgets/pointer.h"
#include "shell/about_window.h"
#include "shell/exercise_form.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QPushButton>

namespace shell {

namespace {

QString windowOfExercise(int exercise)
{
    switch (exercise) {
    case 1:
        return kExercise1;
    case 2:
        return kExercise2;
    case 3:
    case 4:
        return kGapFill;
    case 5:
        return kExercise5;
    default:
        return {};
    }
}

} // namespace

widgets::Form *openExercise(int exercise)
{
    const QString name = windowOfExercise(exercise);
    if (!WindowRegistry::instance().has(name))
        return nullptr;
    if (exercise == 3 || exercise == 4)
        shared().exerciseMode = exercise;
    widgets::Form *window = openWindow(name);
    if (auto *exerciseWindow = qobject_cast<ExerciseForm *>(window))
        exerciseWindow->openedAs(exercise);
    return window;
}

// A jump asked for while a message box is up (a button's animated click landing under it) is
// made once the box is answered: the window below the box stays until its handler has finished.
void switchFromExercise(widgets::Form *current, int targetExercise)
{
    widgets::afterMessages(current, [current, targetExercise] {
        if (current->isClosing() || !openExercise(targetExercise))
            return;
        shared().switchingFlag = true;
        current->close();
    });
}

void switchFromExerciseToMenu(widgets::Form *current)
{
    widgets::afterMessages(current, [current] {
        if (current->isClosing() || !openWindow(kMenu))
            return;
        shared().switchingFlag = true;
        current->close();
    });
}

void connectJump(widgets::Form *current, QPushButton *button, int targetExercise)
{
    QObject::connect(button, &QPushButton::clicked, current,
                     [current, targetExercise] { switchFromExercise(current, targetExercise); });
}

void openAboutWindow(QWidget *callerPointerOwner)
{
    auto *about = qobject_cast<AboutWindow *>(openWindow(kAbout));
    if (!about)
        return;
    about->enterAboutMode();
    widgets::setPointer(callerPointerOwner ? callerPointerOwner : about, widgets::Pointer::Default);
}

} // namespace shell
