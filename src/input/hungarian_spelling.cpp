// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/hungarian_spelling.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#ifdef PITRENKA_HAVE_HUNSPELL
#include <hunspell.h>
#endif

#include <memory>

using namespace Qt::StringLiterals;

namespace input {

namespace {

// Longer words are in no dictionary, and checking them costs for nothing.
constexpr qsizetype kLongestWord = 100;
// The words already looked up: a table is painted again and again.
constexpr qsizetype kRememberedWords = 20000;

// Holds at most one Hunspell handle and a cache of its answers; while the handle is null (no
// dictionary found, or a build without Hunspell), knows() says yes to every word and suggest()
// gives an empty list.
class Speller
{
public:
#ifdef PITRENKA_HAVE_HUNSPELL
    Speller()
    {
        const QString dictionary = findDictionary();
        if (dictionary.isEmpty())
            return;
        // Hunspell_create takes the two file paths as 8-bit strings, so they go through
        // QFile::encodeName, the file system's encoding, with the extensions added to the base
        // path findDictionary gave.
        m_handle = Hunspell_create(QFile::encodeName(dictionary + u".aff"_s).constData(),
                                   QFile::encodeName(dictionary + u".dic"_s).constData());
    }
    ~Speller()
    {
        if (m_handle)
            Hunspell_destroy(m_handle);
    }
#else
    Speller() = default;
#endif
    // Copying is refused because each copy's destructor would pass the same handle to
    // Hunspell_destroy.
    Speller(const Speller &) = delete;
    Speller &operator=(const Speller &) = delete;

    bool available() const { return m_handle != nullptr; }

    bool knows(const QString &word)
    {
        // An over-long word counts as known, so it is never marked and never reaches Hunspell or
        // the cache.
        if (!m_handle || word.size() > kLongestWord)
            return true;
        const auto found = m_known.constFind(word);
        if (found != m_known.cend())
            return found.value();
        // The cache is emptied whole once it holds more than kRememberedWords answers, so it never
        // grows much past that; the lookups that follow fill it again.
        if (m_known.size() > kRememberedWords)
            m_known.clear();
        // The Hungarian dictionary is in UTF-8 (its SET line).
        const bool known = spell(word.toUtf8());
        m_known.insert(word, known);
        return known;
    }

    QStringList suggest(const QString &word, int limit)
    {
        QStringList out;
        if (!m_handle || word.size() > kLongestWord)
            return out;
#ifdef PITRENKA_HAVE_HUNSPELL
        char **list = nullptr;
        // Hunspell_suggest fills list and returns its count; the loop stops at limit, but the
        // whole list is freed. With count 10 and limit 6, six strings are copied and ten are
        // freed.
        const int count = Hunspell_suggest(m_handle, &list, word.toUtf8().constData());
        for (int i = 0; i < count && out.size() < limit; ++i)
            out.append(QString::fromUtf8(list[i]));
        if (list)
            Hunspell_free_list(m_handle, &list, count);
#else
        Q_UNUSED(limit);
#endif
        return out;
    }

private:
    // hu_HU.aff and .dic in a "hunspell" (or "myspell") folder of the data folders: the path
    // without the extension, or "".
    static QString findDictionary()
    {
        // The user's data folders come first and /usr/share last; in each, hunspell, myspell and
        // myspell/dicts are tried in that order, and the first place holding both files wins.
        QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        folders << u"/usr/share"_s;
        for (const QString &folder : folders) {
            for (const QString &kind : {u"hunspell"_s, u"myspell"_s, u"myspell/dicts"_s}) {
                const QString base = folder + u'/' + kind + u"/hu_HU"_s;
                if (QFileInfo::exists(base + u".aff"_s) && QFileInfo::exists(base + u".dic"_s))
                    return base;
            }
        }
        return {};
    }

#ifdef PITRENKA_HAVE_HUNSPELL
    bool spell(const QByteArray &word) { return Hunspell_spell(m_handle, word.constData()) != 0; }
    Hunhandle *m_handle = nullptr;
#else
    bool spell(const QByteArray &) { return true; }
    void *m_handle = nullptr;
#endif
    QHash<QString, bool> m_known;
};

// A function-local static, so the dictionary is searched for and loaded on the first call of any
// public function, once only.
Speller &speller()
{
    static Speller one;
    return one;
}

// Letters, combining marks, hyphens and apostrophes continue a word, so "jó-e" is checked as one
// word.
bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.isMark() || c == u'-' || c == u'\'';
}

} // namespace

bool hungarianSpellingAvailable()
{
    return speller().available();
}

std::vector<WordSpan> misspeltWords(const QString &text)
{
    std::vector<WordSpan> out;
    if (!speller().available())
        return out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // A word must begin with a letter: digits, spaces and a leading hyphen or apostrophe are
        // skipped.
        while (i < n && !text.at(i).isLetter())
            ++i;
        qsizetype end = i;
        while (end < n && isWordCharacter(text.at(end)))
            ++end;
        // A hyphen or apostrophe at a word's end is punctuation.
        qsizetype wordEnd = end;
        // In "szép- " the run stops after the hyphen; wordEnd steps back over it, so "szép" is
        // checked with length 4.
        while (wordEnd > i && !text.at(wordEnd - 1).isLetter())
            --wordEnd;
        // wordEnd equals i only when the text ran out before a letter was found. Positions are
        // QString indexes, in UTF-16 units.
        if (wordEnd > i && !speller().knows(text.mid(i, wordEnd - i)))
            out.push_back({i, wordEnd - i});
        // Going on from end rather than wordEnd skips the trailing punctuation too; whenever a
        // letter was found, end is past it, so the loop always moves forward.
        i = end;
    }
    return out;
}

QStringList spellingSuggestions(const QString &word, int limit)
{
    return speller().suggest(word, limit);
}

} // namespace input
