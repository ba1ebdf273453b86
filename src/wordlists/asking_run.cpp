// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/asking_run.h"

#include "platform/draw.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace wordlists {

void AskingRun::start(std::vector<int> questions, platform::Draw &draw)
{
    if (m_rules.order == AskingOrder::Drawn) {
        // One draw seeds the order: a draw per question would reseed from the clock for each of a
        // large list's entries.
        std::mt19937_64 order(static_cast<std::uint64_t>(draw.next() * 9007199254740992.0)); // 2^53
        std::shuffle(questions.begin(), questions.end(), order);
    }
    m_waiting.assign(questions.begin(), questions.end());
    m_missed.clear();
    m_total = int(questions.size());
    m_solutionShown = false;
}

AskingRun::Step AskingRun::next(Verdict verdict)
{
    if (isOver())
        return Step::Ignored;
    if (m_solutionShown || verdict == Verdict::Empty) {
        if (!m_solutionShown && !m_rules.putOff)
            return Step::Ignored;
        if (m_rules.putOff) {
            // To the end of the run, after every other question still waiting.
            m_waiting.push_back(m_waiting.front());
            m_waiting.pop_front();
            m_solutionShown = false;
            return Step::NextAsked;
        }
        return moveOn();
    }
    if (verdict == Verdict::Wrong) {
        m_missed.insert(current());
        return Step::SameAgain;
    }
    return moveOn();
}

void AskingRun::showSolution()
{
    if (isOver())
        return;
    m_solutionShown = true;
    m_missed.insert(current());
}

AskingRun::Step AskingRun::moveOn()
{
    m_waiting.pop_front();
    m_solutionShown = false;
    return isOver() ? Step::Finished : Step::NextAsked;
}

QString countText(int done, int total, int missed)
{
    return QStringLiteral("%1 of %2, %3 missed").arg(done).arg(total).arg(missed);
}

} // namespace wordlists
