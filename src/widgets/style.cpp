// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/style.h"

#include "widgets/fonts.h"

#include <QApplication>
#include <QPixmapCache>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace widgets {

namespace {

// "»" drawn as two chevrons in the text colour, at whatever size is asked for.
class ChevronIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QApplication::palette();
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::WindowText);
        const QRectF box = QRectF(rect).adjusted(rect.width() * 0.25, rect.height() * 0.3,
                                                 -rect.width() * 0.25, -rect.height() * 0.3);
        QPainterPath chevrons;
        for (const qreal left : {box.left(), box.center().x()}) {
            chevrons.moveTo(left, box.top());
            chevrons.lineTo(left + box.width() / 2, box.center().y());
            chevrons.lineTo(left, box.bottom());
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(colour, qMax<qreal>(1.0, rect.height() / 12.0)));
        painter->drawPath(chevrons);
        painter->restore();
    }

    QIconEngine *clone() const override { return new ChevronIconEngine; }
};

class ProgramStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton shared = *button;
            shared.palette = sharedPalette(button->palette);
            QProxyStyle::drawControl(element, &shared, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new ChevronIconEngine); // the icon owns its engine
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QPalette sharedPalette(const QPalette &palette)
{
    // A handful of colour sets in the whole program; past that, something is not as expected and
    // the palette is passed through rather than remembered.
    constexpr qsizetype kMostPalettes = 32;
    static QList<QPalette> known;
    for (const QPalette &candidate : std::as_const(known)) {
        if (candidate.isCopyOf(palette) || candidate == palette)
            return candidate;
    }
    if (known.size() < kMostPalettes)
        known.append(palette);
    return palette;
}

void installProgramStyle()
{
    if (!dynamic_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle); // the application owns its style
}

void installAppearance()
{
    installFontSubstitutions();
    QApplication::setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    installProgramStyle();
    // The style caches a pixmap per control state, and windows are built anew on every opening:
    // a small cache keeps a long session's memory flat (with the shared palettes above, which let
    // a new window's buttons find the pixmaps of the last one).
    QPixmapCache::setCacheLimit(1024);
}

} // namespace widgets
