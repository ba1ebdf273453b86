// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/articles/article_rules.h"

#include "speech/spoken_text.h"

namespace exercises::articles {

QString spokenAnswer(const QString &article, const QString &noun)
{
    if (speech::spokenText(noun).isEmpty())
        return {};
    return speech::spokenText(article + u' ' + noun);
}

} // namespace exercises::articles
