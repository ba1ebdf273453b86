// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the exercise windows: what they all share (the Options and Help menus, the load
// preamble, Close and the jump buttons, the command-button font) is built here, once.
#pragma once

#include "widgets/form.h"
#include "shell/exercise_frame.h"

class QAction;
class QMenu;
class QPushButton;

namespace progress {
class PracticeItem;
}

namespace shell {

// The design spells the shared menu items a little differently in each window.
struct ExerciseMenuNames {
    QString onTopCaption; // "On&Top" or "&OnTop"
    QString onTop;        // the always-on-top item
    QString howTo;
    QString about;
};

class ExerciseForm : public widgets::Form {
    Q_OBJECT
public:
    // exercise: the number under which the window's runs go onto the event hub, for the windows
    // that are no exercise of the lesson (a word list's drill); 0 takes it from the window's name.
    ExerciseForm(const QString &name, widgets::TwipsSize clientSize, const ExerciseMenuNames &menuNames,
                 int exercise = 0);

    // Called by the shell right after it opened this window as exercise 1 to 5 (a jump button or
    // the lesson menu), for what the opener does after the load: the gap-fill window marks which
    // of its two exercises it shows. A window opened otherwise never gets the call.
    virtual void openedAs(int exercise) { Q_UNUSED(exercise); }

    // "&Options": the design's always-on-top item comes first; features that every exercise
    // window offers append their items after it (see the end of ExerciseForm's constructor).
    QMenu *optionsMenu() const { return m_options; }
    // "Practise my mistakes": a window asks it at Start whether the run practises mistakes.
    progress::PracticeItem *practiceItem() const { return m_practice; }

    // The exercise (1 to 5) the window shows now.
    virtual int exerciseShown() const;

    // Whether a change that ends the run now (another list opened over it) may go ahead. A window
    // whose run a learner would miss asks, naming the change; the lesson's exercises leave as a
    // jump leaves them.
    virtual bool mayEndRun(const QString &change, const QString &question)
    {
        Q_UNUSED(change);
        Q_UNUSED(question);
        return true;
    }

protected:
    // The steps every load begins with: centred, topmost with its OnTop item checked, titled.
    void loadFrame(const QString &title);

    // "&How to..." of the Help menu.
    virtual void showHowTo() = 0;

    // A command button (every button but the jump buttons) in the exercise windows' font.
    QPushButton *makeCommandButton(const QString &name, widgets::TwipsRect place, const QString &caption);
    // The Close button: back to the lesson menu.
    void connectClose(QPushButton *button);

    // "Go to exercise:" and the jump buttons "&1" to "&5" (see buildExerciseFrame). Every button
    // whose exercise is not among ownExercises jumps to its window; the window's own are left to it.
    JumpButtons buildJumpFrame(widgets::TwipsRect goToPlace, const QString &lastJumpName,
                               std::initializer_list<int> ownExercises);

    // Closing through the close box returns to the lesson menu; closing because of a jump or
    // Close opens nothing more.
    void closeHandler() override;
    // Runs first in the close handler (the gap-fill window resets exerciseMode there).
    virtual void beforeClose() {}

private:
    QMenu *m_options = nullptr;
    QAction *m_onTop = nullptr;
    progress::PracticeItem *m_practice = nullptr;
};

} // namespace shell
