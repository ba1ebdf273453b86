// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/panel_3d.h"

#include <QLabel>
#include <QPalette>

namespace widgets {

namespace {

// Line width of the raised Panel frame; its light and dark edges take the Light and Dark palette
// colours set in makePanel3D.
constexpr int kBevelWidth = 2;
// The bevel's light and dark edges, as the classic raised panel draws them on grey.
const QColor kBevelLight = Qt::white;
const QColor kBevelShadow{0x80, 0x80, 0x80};

} // namespace

QLabel *makePanel3D(QWidget *parent, const QString &name, TwipsRect place, const QString &text,
                    const PanelStyle &style)
{
    auto *panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setGeometry(place.toPixels());
    panel->setFont(style.font);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(kBevelWidth);
    // Mid gets the shadow grey as well, so every edge of the bevel uses the two colours above.
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, style.background);
    p.setColor(QPalette::WindowText, style.textColour);
    p.setColor(QPalette::Light, kBevelLight);
    p.setColor(QPalette::Dark, kBevelShadow);
    p.setColor(QPalette::Mid, kBevelShadow);
    panel->setPalette(p);
    // A QLabel paints no Window background by default, so without this style.background would not
    // show.
    panel->setAutoFillBackground(true);
    // A panel without text gets no accessible name at all rather than an empty one.
    if (!text.isEmpty())
        panel->setAccessibleName(text);
    return panel;
}

} // namespace widgets
