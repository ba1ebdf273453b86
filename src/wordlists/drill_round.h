// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One run through a word list's questions: the questions still to answer in a drawn order; a right
// answer takes its question out, a wrong one leaves it to be tried again, and a question put off
// (its solution shown, or passed over) comes back after the others.
#pragma once

#include <QString>

#include <deque>
#include <set>
#include <vector>

namespace platform {
class Draw;
}

namespace wordlists {

// "12 of 44, 3 missed": the questions done of all, and those not known at the first try.
QString countText(int done, int total, int missed);

class DrillRound {
public:
    // questions: the positions (into the question set) to ask, in any order; they are drawn anew.
    void start(std::vector<int> questions, platform::Draw &draw);

    bool isOver() const { return m_waiting.empty(); }
    // The question asked now; -1 once the run is over.
    int current() const { return m_waiting.empty() ? -1 : m_waiting.front(); }

    void right();
    void wrong();
    void putOff(); // to the end of the run, after every other question still waiting

    int total() const { return m_total; }
    int done() const { return m_total - int(m_waiting.size()); }
    int missed() const { return int(m_missed.size()); }
    void markMissed() { if (!isOver()) m_missed.insert(current()); }

    QString countText() const { return wordlists::countText(done(), total(), missed()); }

private:
    std::deque<int> m_waiting;
    std::set<int> m_missed;
    int m_total = 0;
};

} // namespace wordlists
