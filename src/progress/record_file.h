// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's file on the learner's disk: its folder and rights, and the name a damaged one is
// kept under.
#pragma once

#include <QString>

namespace progress {

// Creates the folders that are missing, each for the learner alone; folders already there keep
// the rights the learner gave them.
bool makeFolder(const QString &folder);
// An empty file made by the program itself, so that SQLite's journal files take its rights.
void createPrivateFile(const QString &path);
// Where a damaged record at path is kept, named after the time it was found.
QString asideName(const QString &path);
QString nativePath(const QString &path);

} // namespace progress
