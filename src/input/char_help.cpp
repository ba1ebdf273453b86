// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/char_help.h"

#include "input/hungarian_keys.h"
#include "widgets/controls.h"
#include "platform/settings.h"

#include <QLabel>
#include <QPushButton>

namespace input {

using namespace widgets;

QLabel *makeCharHelpLine(QWidget *parent, TwipsRect place)
{
    LabelStyle style;
    style.font = designFont(QStringLiteral("MS Serif"), 12, FontStyle::Bold);
    style.alignment = Qt::AlignCenter;
    style.border = true;
    style.background = QColor(Qt::white);
    // The caption follows the setting at creation time. Afterwards it is updated whenever the flag
    // or the keyboard layout changes. The line is the connections' context, so they end when it is
    // destroyed.
    QLabel *line = makeLabel(parent, QStringLiteral("Label5"), place,
                             hungarianKeysOn() ? kCharHelpCaption : kCharHelpOffCaption, style);
    line->hide();
    followHungarianKeys(line, [line](bool on) { line->setText(on ? kCharHelpCaption : kCharHelpOffCaption); });
    return line;
}

QPushButton *makeCharButton(QWidget *parent, const QString &name, TwipsRect place)
{
    QPushButton *button = makeButton(parent, name, place, QStringLiteral("&Char"),
                                     designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::Bold));
    // The description tells screen reader users what the short "&Char" caption does.
    button->setAccessibleDescription(QStringLiteral("Shows or hides how to type the Hungarian letters"));
    return button;
}

void toggleCharHelp(QLabel *helpLine)
{
    // isHidden, not isVisible: the line may be toggled while its window is not on screen.
    helpLine->setVisible(helpLine->isHidden());
}

} // namespace input
