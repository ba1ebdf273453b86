// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/practice_item.h"

#include "progress/record_keeper.h"
#include "progress/progress_recorder.h"

#include <QAction>
#include <QDate>
#include <QMenu>

namespace progress {

PracticeItem::PracticeItem(QMenu *options, std::function<int()> exercise)
    : QObject(options), m_action(options->addAction(QStringLiteral("Practise my &mistakes"))),
      m_exercise(std::move(exercise))
{
    m_action->setObjectName(QStringLiteral("mnuPractise"));
    m_action->setCheckable(true);
    options->setToolTipsVisible(true);
    // Read from the record when the menu opens, not when the window loads: the window opens
    // without waiting for the database.
    connect(options, &QMenu::aboutToShow, this, &PracticeItem::refresh);
    m_action->setEnabled(false);
    m_action->setToolTip(QStringLiteral("No mistakes to practise in your last three runs of this exercise."));
}

void PracticeItem::refresh()
{
    const std::size_t count = keeper().figures(m_exercise(), QDate::currentDate()).toPractise.size();
    tellRecordProblem();
    m_action->setEnabled(count > 0);
    if (count == 0) {
        m_action->setChecked(false);
        m_action->setToolTip(QStringLiteral("No mistakes to practise in your last three runs of this exercise."));
    } else {
        m_action->setToolTip(count == 1 ? QStringLiteral("The next run asks only the item you missed in your last "
                                                         "three runs of this exercise.")
                                        : QStringLiteral("The next run asks only the %1 items you missed in your "
                                                         "last three runs of this exercise.")
                                              .arg(count));
    }
}

std::optional<std::set<qint64>> PracticeItem::takeForRun()
{
    if (!m_action->isChecked())
        return std::nullopt;
    m_action->setChecked(false);
    std::set<qint64> keys = keeper().figures(m_exercise(), QDate::currentDate()).toPractise;
    if (keys.empty())
        return std::nullopt;
    return keys;
}

} // namespace progress
