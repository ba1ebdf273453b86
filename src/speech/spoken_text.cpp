// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/spoken_text.h"

#include <algorithm>

namespace speech {

QString spokenText(const QString &text)
{
    const QString tidy = text.simplified();
    const bool hasLetter = std::any_of(tidy.cbegin(), tidy.cend(), [](QChar c) { return c.isLetter(); });
    return hasLetter ? tidy : QString();
}

} // namespace speech
