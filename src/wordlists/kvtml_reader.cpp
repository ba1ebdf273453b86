// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_reading.h"

#include "wordlists/reading_helpers.h"

#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace wordlists {

namespace {

// No entity of a word list needs more; a "billion laughs" file stops at the first expansion past it.
constexpr int kEntityExpansionLimit = 1024;
// Containers nested deeper than this are no lessons anyone made, and the reader must not recurse
// without end.
constexpr int kMaxContainerDepth = 32;
// Each new translation id makes a language: a damaged file must not make thousands.
constexpr int kMaxLanguages = 32;

// Picks a display name: the trimmed name when it has text; else the language QLocale finds for the
// locale, e.g. "hu" gives "Hungarian"; else the locale as written; with neither, index 2 gives
// "Language 3".
QString languageName(const QString &name, const QString &locale, int index)
{
    if (!name.trimmed().isEmpty())
        return name.trimmed();
    if (!locale.trimmed().isEmpty()) {
        const QLocale::Language language = QLocale(locale.trimmed()).language();
        // C or AnyLanguage means QLocale recognised no language in the locale, so the locale text
        // itself is shown.
        if (language != QLocale::C && language != QLocale::AnyLanguage)
            return QLocale::languageToString(language);
        return locale.trimmed();
    }
    return u"Language %1"_s.arg(index + 1);
}

// Reads one KVTML document in a single forward pass of a QXmlStreamReader, filling m_list as
// elements come; read() hands each top-level element to a read method, which consumes it through
// its end tag, then finishes languages, lessons and the check for words.
class KvtmlParser
{
public:
    KvtmlParser(const QByteArray &bytes, const QString &path) : m_xml(bytes), m_path(path)
    {
        m_xml.setNamespaceProcessing(false);
        m_xml.setEntityExpansionLimit(kEntityExpansionLimit);
    }

    ReadOutcome read();

private:
    void readInformation();
    void readIdentifiers();
    void readEntries();
    void readEntry();
    void readTranslation(Entry &entry);
    void readLessons();
    void readContainer(const QString &parentPath, int depth);
    void readSynonymPairs();
    void readVersion1Entry();
    void readVersion1Lessons();

    int languageFor(const QString &id, const QString &locale = {});
    // The element's text including that of any nested elements, trimmed; it reads through the
    // element's end tag.
    QString text() { return m_xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }
    Translation &translationOf(Entry &entry, int language);
    QString problemWithXml() const;

    QXmlStreamReader m_xml;
    QString m_path;
    WordList m_list;
    // The file's identifier id to its index in m_list.languages; translations and synonym pairs
    // look ids up here.
    QHash<QString, int> m_languageIds;
    // Entry id to its index in m_list.entries; since the file is read in one pass, lessons and
    // synonym pairs can only name entries read before them.
    QHash<QString, int> m_entryIds;
    QHash<int, QString> m_version1Lessons; // lesson number → name
    // A std::map, so version 1 lessons are appended in order of their number.
    std::map<int, std::vector<int>> m_version1LessonEntries;
    // The root's title attribute, replaced when an information/title element is read.
    QString m_title;
};

// Returns the known index for id, or appends a language with an empty name and the given locale;
// once kMaxLanguages exist, an unknown id gets -1, and each caller drops what it read for -1.
int KvtmlParser::languageFor(const QString &id, const QString &locale)
{
    const auto found = m_languageIds.constFind(id);
    if (found != m_languageIds.cend())
        return found.value();
    if (int(m_list.languages.size()) >= kMaxLanguages)
        return -1;
    const int index = int(m_list.languages.size());
    m_list.languages.push_back({QString(), locale});
    m_languageIds.insert(id, index);
    return index;
}

Translation &KvtmlParser::translationOf(Entry &entry, int language)
{
    // Grows the vector with empty translations so the index exists; read() later pads every entry
    // to the full language count anyway.
    if (int(entry.translations.size()) <= language)
        entry.translations.resize(language + 1);
    return entry.translations[language];
}

void KvtmlParser::readInformation()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"title")
            m_title = text();
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readIdentifiers()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != u"identifier") {
            m_xml.skipCurrentElement();
            continue;
        }
        // The language slot is claimed before its name and locale are read; a repeated id writes
        // over the same slot.
        const int index = languageFor(m_xml.attributes().value("id"_L1).toString());
        QString name;
        QString locale;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"name")
                name = text();
            else if (m_xml.name() == u"locale")
                locale = text();
            else
                m_xml.skipCurrentElement();
        }
        if (index >= 0)
            m_list.languages[index] = {name, locale};
    }
}

void KvtmlParser::readEntries()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"entry")
            readEntry();
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readEntry()
{
    Entry entry;
    entry.key = m_xml.attributes().value("id"_L1).toString();
    // An entry with no id is keyed by its position, e.g. "5" for the sixth entry read.
    if (entry.key.isEmpty())
        entry.key = QString::number(m_list.entries.size());
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"inactive")
            entry.inactive = text().compare(u"true"_s, Qt::CaseInsensitive) == 0;
        else if (m_xml.name() == u"translation")
            readTranslation(entry);
        else
            m_xml.skipCurrentElement();
    }
    m_entryIds.insert(entry.key, int(m_list.entries.size())); // a repeated id: the last one counts
    m_list.entries.push_back(std::move(entry));
}

void KvtmlParser::readTranslation(Entry &entry)
{
    // Resolved before the children, so a translation with an id past the cap is still read
    // through, then dropped.
    const int language = languageFor(m_xml.attributes().value("id"_L1).toString());
    Translation translation;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == u"text") {
            translation.text = text();
        } else if (name == u"comment") {
            translation.comment = text();
        } else if (name == u"synonym") {
            const QString synonym = text();
            if (!synonym.isEmpty())
                translation.synonyms.append(synonym);
        } else if (name == u"image") {
            translation.image = mediaInsideFolder(text(), m_path);
        } else if (name == u"sound") {
            translation.sound = mediaInsideFolder(text(), m_path);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // A second translation with the same id in one entry replaces the first.
    if (language >= 0)
        translationOf(entry, language) = std::move(translation);
}

void KvtmlParser::readLessons()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"container")
            readContainer(QString(), 0);
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readContainer(const QString &parentPath, int depth)
{
    // At this depth the container, with everything nested in it, is skipped and adds no lesson.
    if (depth >= kMaxContainerDepth) {
        m_xml.skipCurrentElement();
        return;
    }
    // The lesson keeps its place before the lessons nested in it.
    const std::size_t index = m_list.lessons.size();
    m_list.lessons.push_back({});
    QString name;
    std::vector<int> entries;
    const auto pathOf = [&] {
        // Evaluated when called: a child takes the name read so far, so a name after its children
        // leaves "Lesson N" in their paths; e.g. "Verbs" at index 0 with an unnamed child at index
        // 1 gives "Verbs / Lesson 2".
        const QString own = name.isEmpty() ? u"Lesson %1"_s.arg(index + 1) : name;
        return parentPath.isEmpty() ? own : parentPath + u" / "_s + own;
    };
    while (m_xml.readNextStartElement()) {
        const QStringView element = m_xml.name();
        if (element == u"name") {
            name = text();
        } else if (element == u"entry") {
            const auto found = m_entryIds.constFind(m_xml.attributes().value("id"_L1).toString());
            if (found != m_entryIds.cend())
                entries.push_back(found.value());
            // Only the id matters; an id not read yet, or unknown, is dropped.
            m_xml.skipCurrentElement();
        } else if (element == u"container") {
            readContainer(pathOf(), depth + 1);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // The placeholder is filled at the end tag, once the name is known.
    m_list.lessons[index] = {pathOf(), std::move(entries)};
}

// <synonyms><pair><entry id><translation id/></entry><entry ...>...</pair></synonyms>: each of the
// two translations counts as an answer for the other.
void KvtmlParser::readSynonymPairs()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != u"pair") {
            m_xml.skipCurrentElement();
            continue;
        }
        std::vector<std::pair<int, int>> ends; // entry, language
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"entry") {
                m_xml.skipCurrentElement();
                continue;
            }
            const auto entry = m_entryIds.constFind(m_xml.attributes().value("id"_L1).toString());
            while (m_xml.readNextStartElement()) {
                // Looked up for every child, but only a translation child with a known entry and
                // language becomes an end.
                const auto language = m_languageIds.constFind(m_xml.attributes().value("id"_L1).toString());
                if (m_xml.name() == u"translation" && entry != m_entryIds.cend() && language != m_languageIds.cend())
                    ends.emplace_back(entry.value(), language.value());
                m_xml.skipCurrentElement();
            }
        }
        // A pair with fewer or more than two usable ends adds nothing.
        if (ends.size() != 2)
            continue;
        Entry &first = m_list.entries[ends[0].first];
        Entry &second = m_list.entries[ends[1].first];
        // The texts are copied because translationOf may resize an entry's translations, which
        // would leave a held reference dangling when both ends are in the same entry.
        const QString firstText = translationOf(first, ends[0].second).text;
        const QString secondText = translationOf(second, ends[1].second).text;
        if (!secondText.isEmpty())
            translationOf(first, ends[0].second).synonyms.append(secondText);
        if (!firstText.isEmpty())
            translationOf(second, ends[1].second).synonyms.append(firstText);
    }
}

// KVTML 1.0: <e m="lesson"><o l="en" r="remark">word</o><t l="de">Wort</t></e>, lessons named in
// <lesson><desc no="1">name</desc></lesson>.
void KvtmlParser::readVersion1Entry()
{
    Entry entry;
    entry.key = QString::number(m_list.entries.size());
    bool lessonNumberOk = false;
    // A missing or non-numeric m, or a number of 0 or less, puts the entry in no lesson.
    const int lessonNumber = m_xml.attributes().value("m"_L1).toInt(&lessonNumberOk);
    int column = 0;
    while (m_xml.readNextStartElement()) {
        const QStringView element = m_xml.name();
        if (element != u"o" && element != u"t") {
            m_xml.skipCurrentElement();
            continue;
        }
        // An o is always column 0; a t takes the column after the previous element, at least 1: o,
        // t, t gives 0, 1, 2, and a t first gives 1.
        const int position = element == u"o" ? 0 : std::max(1, column);
        const QString locale = m_xml.attributes().value("l"_L1).toString();
        const QString remark = m_xml.attributes().value("r"_L1).toString().trimmed();
        // Columns serve as language ids, so a column shares one language across all entries; its
        // locale is the first non-empty l seen for that column.
        const int language = languageFor(QString::number(position), locale);
        if (language >= 0 && m_list.languages[language].locale.isEmpty())
            m_list.languages[language].locale = locale;
        Translation translation;
        translation.text = text();
        translation.comment = remark;
        if (language >= 0)
            translationOf(entry, language) = std::move(translation);
        column = position + 1;
    }
    const int index = int(m_list.entries.size());
    m_list.entries.push_back(std::move(entry));
    if (lessonNumberOk && lessonNumber > 0)
        m_version1LessonEntries[lessonNumber].push_back(index);
}

void KvtmlParser::readVersion1Lessons()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"desc") {
            // A desc with no or a non-numeric no gets number 0, which no entry uses, since entries
            // need a number above 0.
            const int number = m_xml.attributes().value("no"_L1).toInt();
            m_version1Lessons.insert(number, text());
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

QString KvtmlParser::problemWithXml() const
{
    const QString where = u"(line %1, column %2)"_s.arg(QString::number(m_xml.lineNumber()),
                                                       QString::number(m_xml.columnNumber()));
    QString reason = m_xml.errorString();
    // Qt names no error code of its own for it, only this sentence.
    if (reason.contains(u"expansion limit"_s, Qt::CaseInsensitive))
        return u"%1 is refused: an entity in it expands to more text than any word list needs %2."_s.arg(
            quotedFileName(m_path), where);
    // Trailing full stops are cut so the message below ends with exactly one, after the position.
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return u"%1 is not well-formed XML: %2 %3."_s.arg(quotedFileName(m_path), reason, where);
}

ReadOutcome KvtmlParser::read()
{
    const QString notAList = u"%1 is not a word list: it holds no KVTML vocabulary."_s.arg(quotedFileName(m_path));
    // With no root element, the reader's error is reported if it has one; otherwise the file is
    // called not a list.
    if (!m_xml.readNextStartElement())
        return {std::nullopt, m_xml.hasError() ? problemWithXml() : notAList};
    if (m_xml.name() != u"kvtml")
        return {std::nullopt, notAList};
    m_title = m_xml.attributes().value("title"_L1).toString().trimmed();
    bool sawVersion1 = false;
    bool sawVersion2 = false;
    // Version 1 and 2 elements are taken under the same root in any order; each branch reads its
    // element to its end tag.
    while (m_xml.readNextStartElement()) {
        const QStringView element = m_xml.name();
        if (element == u"information") {
            readInformation();
        } else if (element == u"identifiers") {
            readIdentifiers();
        } else if (element == u"entries") {
            sawVersion2 = true;
            readEntries();
        } else if (element == u"lessons") {
            readLessons();
        } else if (element == u"synonyms") {
            readSynonymPairs();
        } else if (element == u"e") {
            sawVersion1 = true;
            readVersion1Entry();
        } else if (element == u"lesson") {
            readVersion1Lessons();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // Whatever follows the root element must still be well-formed.
    while (!m_xml.atEnd() && !m_xml.hasError())
        m_xml.readNext();
    if (m_xml.hasError())
        return {std::nullopt, problemWithXml()};

    m_list.path = m_path;
    m_list.title = m_title.isEmpty() ? titleFromPath(m_path) : m_title;
    // A file with only e entries is 1.0; any entries element, or neither kind, counts as 2.0.
    m_list.format = sawVersion1 && !sawVersion2 ? u"KVTML 1.0"_s : u"KVTML 2.0"_s;
    // Version 1 lessons follow any container lessons; an unnamed number 4 becomes "Lesson 4".
    for (const auto &[number, entries] : m_version1LessonEntries) {
        const QString name = m_version1Lessons.value(number);
        m_list.lessons.push_back({name.isEmpty() ? u"Lesson %1"_s.arg(number) : name, entries});
    }
    // Removal comes after the names were built, so "Lesson N" numbers keep the positions from
    // before it.
    std::erase_if(m_list.lessons, [](const Lesson &lesson) { return lesson.entries.empty(); });

    for (int i = 0; i < int(m_list.languages.size()); ++i) {
        Language &language = m_list.languages[i];
        language.name = languageName(language.name, language.locale, i);
        // Only the first language naming Hungarian is taken, since the check needs hungarian still
        // negative.
        if (m_list.hungarian < 0 && namesHungarian(language.name, language.locale))
            m_list.hungarian = i;
    }
    bool anyWords = false;
    for (Entry &entry : m_list.entries) {
        // Every entry is padded to one translation per language, so later code can index any entry
        // by any language.
        entry.translations.resize(m_list.languages.size());
        anyWords = anyWords || std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                                           [](const Translation &t) { return !t.isEmpty(); });
    }
    // A file whose translations are all empty fails even when it has entries.
    if (!anyWords)
        return {std::nullopt, u"%1 holds no words."_s.arg(quotedFileName(m_path))};
    return {std::move(m_list), QString()};
}

} // namespace

ReadOutcome readKvtml(const QByteArray &bytes, const QString &path)
{
    // A fresh parser per call, so no state carries over from one file to the next.
    return KvtmlParser(bytes, path).read();
}

} // namespace wordlists
