// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/drill_round.h"

#include "platform/draw.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace wordlists {

void DrillRound::start(std::vector<int> questions, platform::Draw &draw)
{
    // One draw seeds the order: a draw per question would reseed from the clock for each of a large
    // list's entries.
    std::mt19937_64 order(static_cast<std::uint64_t>(draw.next() * 9007199254740992.0)); // 2^53
    std::shuffle(questions.begin(), questions.end(), order);
    m_waiting.assign(questions.begin(), questions.end());
    m_missed.clear();
    m_total = int(questions.size());
}

void DrillRound::right()
{
    if (!m_waiting.empty())
        m_waiting.pop_front();
}

void DrillRound::wrong()
{
    markMissed();
}

void DrillRound::putOff()
{
    if (m_waiting.size() < 2)
        return;
    m_waiting.push_back(m_waiting.front());
    m_waiting.pop_front();
}

QString countText(int done, int total, int missed)
{
    return QStringLiteral("%1 of %2, %3 missed").arg(done).arg(total).arg(missed);
}

} // namespace wordlists
