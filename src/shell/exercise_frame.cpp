// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/exercise_frame.h"

#include "platform/controls.h"
#include "platform/fonts.h"

#include <QPushButton>

namespace shell {

namespace {

// left of each jump button in twips; they are square and sit on the top edge
constexpr std::array<int, 5> kJumpLefts{6840, 7320, 7800, 8280, 8760};
constexpr int kJumpSide = 495;

} // namespace

QFont exerciseButtonFont()
{
    return platform::designFont(QStringLiteral("MS Sans Serif"), 9.75, platform::FontStyle::Bold);
}

JumpButtons buildExerciseFrame(QWidget *area, platform::TwipsRect goToPlace, const QString &lastJumpName)
{
    using platform::designFont;
    using platform::FontStyle;

    platform::LabelStyle goToStyle;
    goToStyle.font = designFont(QStringLiteral("Arial"), 12, FontStyle::Bold);
    goToStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    platform::makeLabel(area, QStringLiteral("Label4"), goToPlace, QStringLiteral("Go to exercise:"), goToStyle);

    const std::array<QString, 5> names{QStringLiteral("Command10"), QStringLiteral("Command5"),
                                       QStringLiteral("Command6"), QStringLiteral("Command7"), lastJumpName};
    const QFont jumpFont = designFont(QStringLiteral("MS Sans Serif"), 13.5, FontStyle::Bold);
    JumpButtons buttons{};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        buttons[k] = platform::makeButton(area, names[k], {kJumpLefts[k], 0, kJumpSide, kJumpSide},
                                          QStringLiteral("&%1").arg(k + 1), jumpFont);
    }
    return buttons;
}

} // namespace shell
