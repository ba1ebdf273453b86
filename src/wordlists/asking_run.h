// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One run through questions asked a word at a time, as the drill and the review windows ask them:
// the questions still to answer, in a drawn order or as given; a right answer takes its question
// out, a wrong one leaves it to be tried again (counted missed, once), and a question whose
// solution was shown is either put off until after the others (the drill) or done (the review).
// The windows only show what it says and forward what the learner does.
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

enum class AskingOrder { Drawn, AsGiven };

struct AskingRules {
    AskingOrder order = AskingOrder::Drawn;
    // Next after the solution was shown, or on an empty answer: the question comes back after the
    // others. Otherwise a question shown is done, and an empty answer is no answer.
    bool putOff = true;
};

class AskingRun {
public:
    // What the learner's Next did.
    enum class Verdict { Right, Wrong, Empty };
    enum class Step {
        Ignored,    // nothing changed
        SameAgain,  // the question asked stays (a wrong answer)
        NextAsked,  // another question (or the same, put off, when it is the last) is asked now
        Finished,   // the run is over
    };

    explicit AskingRun(AskingRules rules = {}) : m_rules(rules) {}

    // questions: the positions (into the question set) to ask; drawn anew unless asked as given.
    void start(std::vector<int> questions, platform::Draw &draw);

    Step next(Verdict verdict);
    // The solution of the question asked now is shown: it counts as missed.
    void showSolution();

    bool isOver() const { return m_waiting.empty(); }
    // The question asked now; -1 once the run is over.
    int current() const { return m_waiting.empty() ? -1 : m_waiting.front(); }
    bool solutionShown() const { return m_solutionShown; }
    // Whether the question asked now has been missed in this run (a wrong answer or its solution).
    bool currentMissed() const { return !isOver() && m_missed.contains(current()); }

    int total() const { return m_total; }
    int done() const { return m_total - int(m_waiting.size()); }
    int missed() const { return int(m_missed.size()); }
    QString countText() const { return wordlists::countText(done(), total(), missed()); }

private:
    Step moveOn();

    AskingRules m_rules;
    std::deque<int> m_waiting;
    std::set<int> m_missed;
    int m_total = 0;
    bool m_solutionShown = false;
};

} // namespace wordlists
