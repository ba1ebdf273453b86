// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builders for the controls of the layout tables: each takes the parent, the design name, the
// place in twips and the content, so that a window's constructor reads like its table.
#pragma once

#include "widgets/fonts.h"
#include "widgets/twips.h"

#include <QColor>
#include <QString>

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace widgets {

class PictureBox;
class TextBox;

// "Text1(3)": the objectName of element 3 of the control array Text1.
QString indexedName(const QString &name, int index);

void setBackground(QWidget *widget, const QColor &colour);

// The platform's current colours for the system window and window text roles.
QColor systemWindowColour();
QColor systemWindowTextColour();

QPushButton *makeButton(QWidget *parent, const QString &name, TwipsRect place, const QString &caption,
                        const QFont &font);

struct LabelStyle {
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;                 // single border
    std::optional<QColor> background;    // none: transparent
    QColor textColour = Qt::black;
    bool wordWrap = false;
};

QLabel *makeLabel(QWidget *parent, const QString &name, TwipsRect place, const QString &text,
                  const LabelStyle &style);

struct TextBoxStyle {
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool readOnly = false;
    QColor background = Qt::white;
    QColor textColour = Qt::black;
};

TextBox *makeTextBox(QWidget *parent, const QString &name, TwipsRect place, const TextBoxStyle &style);

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, TwipsRect place);

PictureBox *makePicture(QWidget *parent, const QString &name, TwipsRect place, bool border = false);

QFrame *makeFrame(QWidget *parent, const QString &name, TwipsRect place, const QColor &background);

} // namespace widgets
