// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The forty gap-fill sentences of Exercises 3 and 4: the text before the gap, the word that
// fills it (empty where no verb belongs) and the text after it.
#pragma once

#include <QString>

#include <array>

namespace exercises::gap_fill {

struct Sentence {
    QString begin;
    QString answer;
    QString end;
};

inline constexpr int kSentenceCount = 40;

const std::array<Sentence, kSentenceCount> &sentences();

} // namespace exercises::gap_fill
