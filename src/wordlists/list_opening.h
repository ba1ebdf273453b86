// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a word list for drilling: the file is read (off the GUI thread when it is large, with
// the wait pointer), a problem is told in one message naming the file, and the drill window opens
// in place of the window the learner opened it from (it tells the list's notes).
#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace widgets {
class Form;
}

namespace wordlists {

struct DrillValues;

// Files from this size on are read on a thread of their own.
inline constexpr qint64 kReadAsideFromBytes = 256 * 1024;
// A reading aside not done in this time is given up. The largest list read takes a few seconds.
inline constexpr std::chrono::milliseconds kReadingTimeLimit = std::chrono::seconds(60);

void openWordList(widgets::Form &from, const QString &path, const std::shared_ptr<DrillValues> &values);

// Begins reading a large list that is to be opened once the lesson menu is up (one named on the
// command line), so that the splash's time is not lost; its opening then takes what was read.
void readListAtStart(const QString &path);

// Whether a file is being read now (a second opening waits for none: it is refused quietly, until
// the reading ends or is given up).
bool isReadingList();

} // namespace wordlists
