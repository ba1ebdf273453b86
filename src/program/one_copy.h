// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's one running copy: a file opened from a file manager while Pitrenka runs opens in
// the copy already there, and a second start brings that copy to the front.
#pragma once

#include <QString>

namespace program {

// Makes this process the running copy under appId, or hands file to the one already running;
// false when this process has handed over and should end.
bool becomeTheRunningCopy(const QString &appId, const QString &file);

// What the running copy does when a later start hands it a file: opened as if dropped on the
// lesson menu; from an exercise, drill or review window the learner is taken to it through the menu.
void openHandedFile(const QString &path);
// What it does when a later start names no file: the working window comes to the front.
void comeToTheFront();

} // namespace program
