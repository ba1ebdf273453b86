// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list made ready for drilling where it is read: besides the list, what the drill window
// needs before it can show (the hash the record knows the list by, the first run's questions), so
// that a large list costs the window's thread nothing but the window.
#pragma once

#include "wordlists/drill_questions.h"
#include "listfiles/list_reading.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace wordlists {

struct PreparedList {
    listfiles::ReadOutcome read;
    QByteArray hash; // contentHash() of the list, "" when there is none
    // The questions of the direction the list opens in, with all its lessons, when it has one.
    std::optional<QuestionSet> questions;
    // The keys the learner's record knows its entries by (see entry_keys.h).
    std::shared_ptr<const std::vector<qint64>> keys;
};

// preferred: the direction remembered for the list, taken when the list still offers it; else
// the list's first.
PreparedList prepareList(const QString &path, std::optional<Direction> preferred = std::nullopt);

} // namespace wordlists
