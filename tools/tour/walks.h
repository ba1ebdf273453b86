// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The tour's walks through the program, one per area, in the order the tour runs them.
#pragma once

class Tour;

// Answers recorded weeks before the walks, which play today.
void tourPastWeeks();
void tourShell(Tour &tour);
void tourArticles(Tour &tour);
void tourPictureQuestions(Tour &tour);
void tourGapFill(Tour &tour);
void tourNounPictures(Tour &tour);
void tourWordLists(Tour &tour);
void tourProgress(Tour &tour);
void tourReview(Tour &tour);
