// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/drill_round.h"

#include "platform/draw.h"

#include <utility>

namespace wordlists {

void DrillRound::start(std::vector<int> questions, platform::Draw &draw)
{
    // Fisher–Yates: every order equally likely, one draw per question.
    for (int k = int(questions.size()) - 1; k > 0; --k)
        std::swap(questions[std::size_t(k)], questions[std::size_t(platform::drawPosition(draw, 0, k + 1))]);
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

QString DrillRound::countText() const
{
    return QStringLiteral("%1 of %2, %3 missed").arg(done()).arg(total()).arg(missed());
}

} // namespace wordlists
