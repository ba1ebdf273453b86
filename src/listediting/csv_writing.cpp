// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listediting/csv_writing.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace listediting {

namespace {

// Quoted when it holds what would end it early, or begins with what the reader takes for a header
// line or a quoted field.
QString field(const QString &text, QChar separator, bool first)
{
    // A separator, quote or line break inside would end the field or the row early; a "#" opening
    // a row's first field would make the row look like a header line such as "#columns:". With a
    // comma as separator, a,"b is written as "a,""b".
    const bool quote = text.contains(separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
        || (first && text.startsWith(u'#'));
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(u'"', u"\"\""_s);
    return u'"' + doubled + u'"';
}

// A column's name on the "#columns:" line, which is split at every separator.
QString columnName(const QString &name, const QString &fallback, QChar separator)
{
    // Separators and line breaks become spaces because the "#columns:" line is not read with
    // quoting. A name left empty after trimming takes the fallback.
    QString cleaned = name;
    cleaned.replace(separator, u' ');
    cleaned.replace(u'\n', u' ');
    cleaned = cleaned.trimmed();
    return cleaned.isEmpty() ? fallback : cleaned;
}

} // namespace

QChar separatorForName(const QString &path)
{
    const QString lower = path.toLower();
    // Compared in lower case, so "Words.TXT" gives a tab.
    return lower.endsWith(u".tsv"_s) || lower.endsWith(u".txt"_s) ? u'\t' : u',';
}

QByteArray csvBytes(const ListContents &contents, QChar separator, QString *note)
{
    QString text;
    text += separator == u'\t' ? u"#separator:Tab\n"_s : u"#separator:Comma\n"_s;
    text += u"#columns:"_s + columnName(contents.hungarian.name, u"Hungarian"_s, separator) + separator
        + columnName(contents.other.name, u"Other"_s, separator) + separator + u"Comment\n"_s;
    // Counted only for the note: such entries are still written.
    int halfEmpty = 0;
    for (const ListEntry &entry : contents.entries) {
        if (entry.hungarian.trimmed().isEmpty() || entry.other.trimmed().isEmpty())
            ++halfEmpty;
        text += field(entry.hungarian, separator, true) + separator + field(entry.other, separator, false);
        // An empty comment writes no third field, so such rows have two fields although the header
        // names three columns.
        if (!entry.comment.isEmpty())
            text += separator + field(entry.comment, separator, false);
        text += u'\n';
    }
    QStringList lost;
    const bool lessons = std::any_of(contents.entries.cbegin(), contents.entries.cend(),
                                     [](const ListEntry &e) { return e.lesson >= 0; });
    const bool pictures = std::any_of(contents.entries.cbegin(), contents.entries.cend(),
                                      [](const ListEntry &e) { return !e.picture.isEmpty(); });
    if (lessons)
        lost << u"its lessons"_s;
    if (pictures)
        lost << u"its pictures"_s;
    QString said;
    if (!lost.isEmpty())
        said = u"CSV does not keep %1: save as KVTML to keep them."_s.arg(lost.join(u" and "_s));
    if (halfEmpty > 0) {
        const QString entries = halfEmpty == 1 ? u"1 entry with an empty side is"_s
                                               : u"%1 entries with an empty side are"_s.arg(halfEmpty);
        // With three half-empty entries this sentence follows the first one after a space: "3
        // entries with an empty side are not read back from CSV."
        said += (said.isEmpty() ? QString() : u" "_s) + entries + u" not read back from CSV."_s;
    }
    // note may be null when only the bytes are wanted.
    if (note)
        *note = said;
    return text.toUtf8();
}

} // namespace listediting
