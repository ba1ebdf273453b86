// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window a learner reaches, opened as the learner finds it: the exercises started, so their
// answer boxes are on screen.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace widgets {
class Form;
}

struct LearnerWindow {
    QString label;
    std::function<widgets::Form *()> open;
};

// Needs a TestSession.
std::vector<LearnerWindow> learnerWindows();
