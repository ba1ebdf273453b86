// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's record written on a thread of its own, with its own connection: a window hands
// an answer over to a queue and goes on; the writer keeps the answers queued while another
// program holds the file or the disk is full, and writes them when it can.
#pragma once

#include "progress/record_keeper.h"

#include <memory>

namespace progress {

// Opens the record at path on the writer's thread and keeps it there. Deleting the keeper writes
// what can still be written within a short deadline and lets the thread go.
std::unique_ptr<RecordKeeper> startRecordWriter(const QString &path);

} // namespace progress
