// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fills the window registry with the exercise windows, tells the Progress window how the lesson's
// items read, and names each exercise's pictures.
#pragma once

#include "widgets/scene.h"

#include <QString>

#include <vector>

namespace shell {
class WindowRegistry;
}

namespace exercises {

void registerExerciseWindows(shell::WindowRegistry &registry);

struct NamedScene {
    QString name; // "p01d2 picture 3", for the bench and the picture sheets
    const widgets::Scene *scene;
};

// One per window unit.
void registerArticles(shell::WindowRegistry &registry);          // p01d1
void registerPictureQuestions(shell::WindowRegistry &registry);  // p01d2
void registerGapFill(shell::WindowRegistry &registry);           // p01d3
void registerNounPictures(shell::WindowRegistry &registry);      // lex1

std::vector<NamedScene> pictureQuestionScenes(); // p01d2: 8 pictures
std::vector<NamedScene> nounPictureScenes();     // lex1: 20 pictures

} // namespace exercises
