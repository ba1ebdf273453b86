// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/exercise_form.h"

#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "platform/stacking.h"
#include "shell/navigation.h"
#include "progress/practice_item.h"
#include "shell/shared_state.h"
#include "speech/speech_menu.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace shell {

namespace {

// The exercise whose last spoken text "Say it again" repeats; the gap-fill window's is 3 for both.
int exerciseOfWindow(const QString &name)
{
    // Only the names of exercise windows 1, 2 and 5 give their own number. Every other name gives
    // 3: the gap-fill window's name does, and so does any name this function does not know.
    if (name == kExercise1)
        return 1;
    if (name == kExercise2)
        return 2;
    if (name == kExercise5)
        return 5;
    return 3;
}

} // namespace

// Options is built before Help, and the always-on-top item goes in before the shared Options items
// added at the end.
ExerciseForm::ExerciseForm(const QString &name, widgets::TwipsSize clientSize, const ExerciseMenuNames &menuNames,
                           int exercise)
    : widgets::Form(name, clientSize)
{
    m_options = addMenu(QStringLiteral("&Options"), QStringLiteral("mnuOptions"));
    m_onTop = addMenuItem(m_options, menuNames.onTopCaption, menuNames.onTop, true);
    // The same toggle is applied again at every load by loadFrame.
    connect(m_onTop, &QAction::triggered, this, [this] { platform::toggleOnTop(this, m_onTop); });

    QMenu *help = addMenu(QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    QAction *howTo = addMenuItem(help, QStringLiteral("&How to..."), menuNames.howTo);
    connect(howTo, &QAction::triggered, this, [this] { showHowTo(); });
    QAction *about = addMenuItem(help, QStringLiteral("&About"), menuNames.about);
    connect(about, &QAction::triggered, this, [this] { openAboutWindow(this); });

    // Options items that every exercise window offers are added here, after the design's item.
    input::addHungarianKeysItem(m_options);
    // A window that passes its own number gets its speech items under that number; 0 falls back to
    // the window's name, so kExercise2 gives 2.
    speech::addSpeechItems(m_options, this, exercise > 0 ? exercise : exerciseOfWindow(name));
    // The lambda asks exerciseShown each time it is used rather than once here. A virtual call
    // made in the constructor would reach only this class's version, not a subclass's override.
    m_practice = new progress::PracticeItem(m_options, [this] { return exerciseShown(); });
}

int ExerciseForm::exerciseShown() const
{
    // A subclass showing more than one exercise overrides this; the name alone cannot tell which
    // exercise is shown.
    return exerciseOfWindow(objectName());
}

void ExerciseForm::loadFrame(const QString &title)
{
    platform::centreWindow(this);
    platform::toggleOnTop(this, m_onTop);
    setWindowTitle(title);
}

QPushButton *ExerciseForm::makeCommandButton(const QString &name, widgets::TwipsRect place, const QString &caption)
{
    return widgets::makeButton(client(), name, place, caption, exerciseButtonFont());
}

void ExerciseForm::connectClose(QPushButton *button)
{
    // Close goes through switchFromExerciseToMenu, not through this window's close box path.
    connect(button, &QPushButton::clicked, this, [this] { switchFromExerciseToMenu(this); });
}

JumpButtons ExerciseForm::buildJumpFrame(widgets::TwipsRect goToPlace, const QString &lastJumpName,
                                         std::initializer_list<int> ownExercises)
{
    const JumpButtons jumps = buildExerciseFrame(client(), goToPlace, lastJumpName);
    // Jump numbers are 1-based and the array is 0-based. With ownExercises {3, 4}, buttons &1, &2
    // and &5 are connected, and &3 and &4 are left to the window.
    for (int exercise = 1; exercise <= int(jumps.size()); ++exercise) {
        if (std::find(ownExercises.begin(), ownExercises.end(), exercise) == ownExercises.end())
            connectJump(this, jumps[std::size_t(exercise - 1)], exercise);
    }
    return jumps;
}

void ExerciseForm::closeHandler()
{
    beforeClose();
    // The flag marks a close caused by a jump or by Close, which opens nothing more. It is cleared
    // here so that the next close through the close box opens the menu again.
    if (shared().switchingFlag) {
        shared().switchingFlag = false;
        return;
    }
    openWindow(kMenu);
}

} // namespace shell
