// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson menu: five exercise buttons with their descriptions, "&End", the menus of the
// features above the shell (File) and the Help menu. A file dropped on it is opened.
#pragma once

#include "widgets/form.h"

namespace shell {

class MenuWindow final : public widgets::Form {
    Q_OBJECT
public:
    MenuWindow();

    void load() override;

    // Closes the menu for a window it opened (a word list's drill), as a click on an exercise does.
    void leaveForWindow();

protected:
    // Closing the menu from its close box ends the program: the learner closed the last working
    // window. Closing it to open an exercise does not.
    void closeHandler() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void openExerciseAndClose(int exercise);
    static void showHowTo();

    bool m_leavingForExercise = false;
};

} // namespace shell
