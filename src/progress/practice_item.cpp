// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/practice_item.h"

#include "progress/record_keeper.h"
#include "progress/progress_recorder.h"
#include "progress/list_identity.h"
#include "widgets/menu_tips.h"

#include <QAction>
#include <QDate>
#include <QMenu>

namespace progress {

namespace {

// A word list's runs are the list's, not an exercise's.
QString runsOf(int exercise)
{
    // The text goes into the tooltips, which name a word list's runs as the list's.
    return isListExercise(exercise) ? QStringLiteral("this list") : QStringLiteral("this exercise");
}

} // namespace

// The menu is the QObject parent and also owns the action, so both go when the menu is destroyed.
PracticeItem::PracticeItem(QMenu *options, std::function<int()> exercise)
    : QObject(options), m_action(options->addAction(QStringLiteral("Practise my &mistakes"))),
      m_exercise(std::move(exercise))
{
    m_action->setObjectName(QStringLiteral("mnuPractise"));
    // The action is checkable so the tick stays until takeForRun consumes it.
    m_action->setCheckable(true);
    // Menus do not show action tooltips by default; here the tip explains why the item is
    // disabled.
    options->setToolTipsVisible(true);
    // Read from the record when the menu opens, not when the window loads: the window opens
    // without waiting for the database.
    connect(options, &QMenu::aboutToShow, this, &PracticeItem::refresh);
    // The item starts disabled until the first refresh has read the record.
    widgets::setItemState(m_action, false, QStringLiteral("Your record is being read."));
}

void PracticeItem::refresh()
{
    // The exercise is asked again on each refresh, because the window can switch between Exercises
    // 3 and 4.
    const int exercise = m_exercise();
    const std::size_t count = keeper().figures(exercise, QDate::currentDate()).toPractise.size();
    tellRecordProblem();
    // With nothing to practise the tick is cleared, so a disabled item is never left ticked.
    if (count == 0)
        m_action->setChecked(false);
    QString tip;
    // The record not being recorded is checked before the count, so its reason wins over "no
    // mistakes".
    if (!keeper().isRecording())
        tip = QStringLiteral("Your answers are not being recorded in this session, so there are no mistakes to "
                             "practise.");
    else if (count == 0)
        tip = QStringLiteral("No mistakes to practise: there are none in your last three runs of %1.")
                  .arg(runsOf(exercise));
    else if (count == 1)
        tip = QStringLiteral("The next run asks only the item you missed in your last three runs of %1.")
                  .arg(runsOf(exercise));
    else
        tip = QStringLiteral("The next run asks only the %1 items you missed in your last three runs of %2.")
                  .arg(count)
                  .arg(runsOf(exercise));
    widgets::setItemState(m_action, count > 0, tip);
}

std::optional<std::set<qint64>> PracticeItem::takeForRun()
{
    if (!m_action->isChecked())
        return std::nullopt;
    // The tick is cleared before anything else, so it serves one run even when there turns out to
    // be nothing to ask.
    m_action->setChecked(false);
    // The items are read again when the run starts, not taken from refresh, so answers given since
    // the menu opened count.
    std::set<qint64> keys = keeper().figures(m_exercise(), QDate::currentDate()).toPractise;
    // A tick with no items left gives a normal run.
    if (keys.empty())
        return std::nullopt;
    return keys;
}

} // namespace progress
