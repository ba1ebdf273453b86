// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/list_caption.h"

#include "listfiles/word_list.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace listfiles {

QString listCaption(const WordList &list)
{
    QStringList languages;
    for (const Language &language : list.languages) {
        if (!language.name.trimmed().isEmpty())
            languages << language.name.trimmed();
    }
    const auto count = std::count_if(list.entries.begin(), list.entries.end(),
                                     [](const Entry &entry) { return !entry.inactive; });
    const QString entries = count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
    if (languages.isEmpty())
        return QStringLiteral("%1 \u2014 %2").arg(list.title.trimmed(), entries);
    // "English and Hungarian", "English, German and Hungarian"
    const QString last = languages.takeLast();
    const QString named = languages.isEmpty() ? last : QStringLiteral("%1 and %2").arg(languages.join(u", "), last);
    return QStringLiteral("%1 \u2014 %2, %3").arg(list.title.trimmed(), named, entries);
}

int compareAsHungarian(const QString &a, const QString &b)
{
    // One collator a thread: a collator is not to be shared between threads, and the lists are
    // sorted on a reading thread too.
    thread_local const QCollator collator = [] {
        QCollator hungarian{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        hungarian.setCaseSensitivity(Qt::CaseInsensitive);
        hungarian.setNumericMode(true);
        return hungarian;
    }();
    return collator.compare(a, b);
}

} // namespace listfiles
