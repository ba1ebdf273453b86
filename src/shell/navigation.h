// Moving between windows: the target is always opened first, then the current window closes.
#pragma once

#include "platform/form.h"

#include <QString>

class QPushButton;

namespace shell {

// Short names of the windows.
inline const QString kAbout = QStringLiteral("sobre");
inline const QString kMenu = QStringLiteral("alap");
inline const QString kBackground = QStringLiteral("hatter");
inline const QString kExercise1 = QStringLiteral("p01d1");
inline const QString kExercise2 = QStringLiteral("p01d2");
inline const QString kGapFill = QStringLiteral("p01d3");
inline const QString kExercise5 = QStringLiteral("lex1");

// Opens the window of an exercise (1 to 5) as the lesson menu and the jump buttons do: Exercises 3
// and 4 set exerciseMode, open the gap-fill window and disable its "&3" or "&4" button.
platform::Form *openExercise(int exercise);

// A jump button or Close of an exercise window: opens the target, sets switchingFlag, closes
// the current window. A target that is not built (yet) leaves everything as it is.
void switchFromExercise(platform::Form *current, int targetExercise);
void switchFromExerciseToMenu(platform::Form *current);

// Wires a jump button to switchFromExercise.
void connectJump(platform::Form *current, QPushButton *button, int targetExercise);

// The "About" item of the Help menus: the About window in about mode. caller's pointer is set
// back to the default shape.
void openAboutWindow(QWidget *callerPointerOwner);

// Base of the exercise windows: closing through the close box returns to the lesson menu,
// closing because of a jump opens nothing more.
class ExerciseForm : public platform::Form {
    Q_OBJECT
public:
    using platform::Form::Form;

protected:
    void closeHandler() override;
    // Runs first in the close handler (the gap-fill window resets exerciseMode there).
    virtual void beforeClose() {}
};

} // namespace shell
