// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The raised 3-D panel of the lesson menu's heading and the About window's frame: a bevelled
// label whose text is a real label text, so screen readers read it like any other label.
#pragma once

#include "widgets/twips.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace widgets {

struct PanelStyle {
    QFont font;
    QColor textColour = Qt::black;
    QColor background{0xC0, 0xC0, 0xC0};
};

// A raised panel; it can hold other controls, placed relative to it.
QLabel *makePanel3D(QWidget *parent, const QString &name, TwipsRect place, const QString &text,
                    const PanelStyle &style);

} // namespace widgets
