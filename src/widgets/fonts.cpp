// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fonts.h"

#include <QStringList>

#include <cmath>

namespace widgets {

void installFontSubstitutions()
{
    // Qt tries each substitute in list order when a requested family is not installed, so
    // Liberation comes before DejaVu.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
}

QFont designFont(const QString &family, double points, FontStyle style)
{
    QFont font(family);
    // Points become 96 dpi pixels, rounded to nearest: 8 pt gives 10.67, so 11 px; 12 pt gives
    // exactly 16 px.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    // A family containing "Sans", or exactly "Arial", gets the sans-serif hint; all others, "Times
    // New Roman" included, get serif.
    font.setStyleHint(family.contains(QLatin1String("Sans")) || family == QLatin1String("Arial")
                          ? QFont::SansSerif
                          : QFont::Serif);
    return font;
}

} // namespace widgets
