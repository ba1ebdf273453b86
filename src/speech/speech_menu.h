// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech items of an exercise window's Options menu: "&Say it aloud", "S&peak slowly" and
// "Say it &again" (F5), kept in step with the learner's settings and with whether speech is heard.
#pragma once

class QMenu;
class QWidget;

namespace speech {

// Appends the three items to the menu. exercise (1 to 5) chooses what "Say it again" repeats.
void addSpeechItems(QMenu *options, QWidget *window, int exercise);

} // namespace speech
