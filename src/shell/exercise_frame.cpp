// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/exercise_frame.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QPushButton>

namespace shell {

namespace {

// left of each jump button in twips; they are square and sit on the top edge
constexpr std::array<int, 5> kJumpLefts{6840, 7320, 7800, 8280, 8760};
// Each jump button is a 495-twip square at top 0; the last one, at 8760, ends at 9255 twips.
constexpr int kJumpSide = 495;

} // namespace

QString exerciseAccessibleName(int exercise)
{
    static const std::array<QString, 5> subjects{
        QStringLiteral("the definite article"), QStringLiteral("questions about pictures"),
        QStringLiteral("the missing verb"), QStringLiteral("the missing adjective"),
        QStringLiteral("nouns and pictures")};
    // Any number outside 1 to 5 gives an empty name. For 3 the result is "Exercise 3: the missing
    // verb".
    if (exercise < 1 || exercise > int(subjects.size()))
        return {};
    return QStringLiteral("Exercise %1: %2").arg(exercise).arg(subjects[std::size_t(exercise - 1)]);
}

QFont exerciseButtonFont()
{
    return widgets::designFont(QStringLiteral("MS Sans Serif"), 9.75, widgets::FontStyle::Bold);
}

JumpButtons buildExerciseFrame(QWidget *area, widgets::TwipsRect goToPlace, const QString &lastJumpName)
{
    using widgets::designFont;
    using widgets::FontStyle;

    widgets::LabelStyle goToStyle;
    goToStyle.font = designFont(QStringLiteral("Arial"), 12, FontStyle::Bold);
    goToStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    widgets::makeLabel(area, QStringLiteral("Label4"), goToPlace, QStringLiteral("Go to exercise:"), goToStyle);

    // The names of &1 to &4 are fixed; the fifth comes from the window.
    const std::array<QString, 5> names{QStringLiteral("Command10"), QStringLiteral("Command5"),
                                       QStringLiteral("Command6"), QStringLiteral("Command7"), lastJumpName};
    const QFont jumpFont = designFont(QStringLiteral("MS Sans Serif"), 13.5, FontStyle::Bold);
    JumpButtons buttons{};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        // The captions "&1" to "&5" come from k + 1, so each button has Alt and its digit as a
        // shortcut.
        buttons[k] = widgets::makeButton(area, names[k], {kJumpLefts[k], 0, kJumpSide, kJumpSide},
                                          QStringLiteral("&%1").arg(k + 1), jumpFont);
        buttons[k]->setAccessibleName(exerciseAccessibleName(int(k) + 1));
    }
    return buttons;
}

} // namespace shell
