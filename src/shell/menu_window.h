// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson menu: five exercise buttons with their descriptions, "&End", and the Help menu.
#pragma once

#include "widgets/form.h"

namespace shell {

class MenuWindow final : public widgets::Form {
    Q_OBJECT
public:
    MenuWindow();

    void load() override;

protected:
    // Closing the menu from its close box ends the program: the learner closed the last working
    // window. Closing it to open an exercise does not.
    void closeHandler() override;

private:
    void openExerciseAndClose(int exercise);
    static void showHowTo();

    bool m_leavingForExercise = false;
};

} // namespace shell
