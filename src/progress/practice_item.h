// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Practise my mistakes" of an exercise window's Options menu: when the learner ticks it, the
// next run asks only the items missed (answered wrongly or shown) in the last three runs.
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <set>

class QAction;
class QMenu;

namespace progress {

class PracticeItem final : public QObject {
    Q_OBJECT
public:
    // exercise: the exercise the window shows now (Exercises 3 and 4 share a window).
    PracticeItem(QMenu *options, std::function<int()> exercise);

    QAction *action() const { return m_action; }

    // Enables the item when there is something to practise, with a tooltip saying why not.
    void refresh();

    // For a run that starts now: the items to ask (by key: a lesson item's position) when the
    // item was ticked (it is then unticked: it serves one run), or nothing for a normal run.
    std::optional<std::set<qint64>> takeForRun();

private:
    QAction *m_action;
    std::function<int()> m_exercise;
};

// The run kind of a practice run on the event hub and in the learner's record.
inline constexpr int kPracticeMode = 2;

} // namespace progress
