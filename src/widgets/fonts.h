// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's windows name the classic Windows fonts; they are drawn with installed
// metric-compatible families that carry every Hungarian letter (ő, ű, Ő, Ű included).
#pragma once

#include <QFont>
#include <QString>

namespace widgets {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// Maps "MS Sans Serif", "MS Serif", "Times New Roman" and "Arial" to installed families.
void installFontSubstitutions();

// A font by its design name and point size, sized in pixels as on a 96 dpi screen so that text
// keeps its place in the twips layouts whatever the display's dpi.
QFont designFont(const QString &family, double points, FontStyle style = FontStyle::Regular);

} // namespace widgets
