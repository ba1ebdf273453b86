// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What reading a word list ends with.
#pragma once

#include "listfiles/word_list.h"

#include <QString>

#include <optional>

namespace listfiles {

struct ReadOutcome {
    std::optional<WordList> list;
    QString problem; // when there is no list: what is wrong, naming the file (and line and column)
};

} // namespace listfiles
