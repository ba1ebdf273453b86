// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word list rows of the bench: a list of 100,000 entries as KVTML and as CSV, read and made into
// questions, and one answer checked.
#pragma once

#include "wordlists/drill_questions.h"
#include "listfiles/list_reading.h"

#include <QString>

namespace bench {

struct LargeLists {
    QString kvtml;
    QString csv;
};

// Writes both files into folder, in the shape KDE's programs and a spreadsheet save them.
LargeLists writeLargeLists(const QString &folder, int entries);

struct OpenedList {
    listfiles::ReadOutcome read;
    wordlists::QuestionSet questions;
};

// What opening a list costs before a window shows anything: the reading and the first run's
// questions (the first direction, every lesson).
OpenedList openList(const QString &path);

// The resident set now, after the allocator has handed back what it holds free (MiB).
double residentMiB();
// Starts a new peak of the resident set; peakResidentMiB() then reports the highest since.
void resetPeakResident();
double peakResidentMiB();

void benchWordLists(int runs);

} // namespace bench
