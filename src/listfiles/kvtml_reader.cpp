// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/kvtml_reader.h"

#include "listfiles/reading_helpers.h"
#include "listfiles/xml_scanner.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace listfiles {

namespace {

// Containers nested deeper than this are no lessons anyone made, and the reader must not recurse
// without end.
constexpr int kMaxContainerDepth = 32;
// Each new translation id makes a language: a damaged file must not make thousands.
constexpr int kMaxLanguages = 32;

QString languageName(const QString &name, const QString &locale, int index)
{
    if (!name.trimmed().isEmpty())
        return name.trimmed();
    if (!locale.trimmed().isEmpty()) {
        const QLocale::Language language = QLocale(locale.trimmed()).language();
        if (language != QLocale::C && language != QLocale::AnyLanguage)
            return QLocale::languageToString(language);
        return locale.trimmed();
    }
    return u"Language %1"_s.arg(index + 1);
}

// From this many bytes of entries on, they are read in two halves at once.
constexpr qsizetype kTwoHalvesFromBytes = 4 * 1024 * 1024;

// An id of one to nine digits as a number; nullopt for any other id.
std::optional<int> digitsOf(QByteArrayView id)
{
    if (id.isEmpty() || id.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const char c : id) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// About the smallest entry of two translations in the layout that KDE's programs write; a more
// tightly written file's entries just grow the vector as usual.
constexpr qsizetype kBytesPerEntryAtLeast = 192;

class KvtmlParser
{
public:
    KvtmlParser(const QByteArray &bytes, const QString &path) : m_xml(bytes), m_path(path)
    {
        // An entry takes a few hundred bytes of KVTML: room for them all from the start spares a
        // large list's entries being moved again and again as they grow. Room not used is never
        // touched, so it costs no memory.
        m_list.entries.reserve(std::size_t(bytes.size() / kBytesPerEntryAtLeast));
    }

    ReadOutcome read();

private:
    // The second half of a large <entries>: the languages are those of the first half's parser.
    KvtmlParser(XmlScanner xml, const KvtmlParser &first)
        : m_xml(std::move(xml)), m_path(first.m_path), m_languageIds(first.m_languageIds), m_secondHalf(true)
    {
        m_list.languages = first.m_list.languages;
    }

    void readInformation();
    void readIdentifiers();
    void readEntries();
    void readEntriesHere();
    bool readEntriesInTwoHalves();
    void readLessonsAhead();
    int numberOfLessonItem();
    void readEntry();
    void readTranslation(Entry &entry);
    void readLessons();
    void readContainer(const QString &parentPath, int depth);
    void readSynonymPairs();
    void readVersion1Entry();
    void readVersion1Lessons();

    int languageFor(const QString &id, const QString &locale = {});
    int languageOfTranslation();
    int entryOfLessonItem();
    QString text() { return m_xml.readElementText().trimmed(); }
    Translation &translationOf(Entry &entry, int language);
    ReadOutcome failure() const;

    XmlScanner m_xml;
    QString m_path;
    WordList m_list;
    QHash<QString, int> m_languageIds;
    // The ids translations give, as the file spells them: a few, looked up by the hundred thousand.
    std::vector<std::pair<QByteArray, int>> m_languageIdBytes;
    std::size_t m_entriesReadyUpTo = 0; // see prefaultAhead()
    // Files number their entries 0, 1, 2, ...: while they do, an id is its index and needs no table.
    QHash<QString, int> m_entryIds;
    bool m_idsAreIndexes = true;
    int entryIndex(const QString &id) const;
    void noteEntryId(const QString &id, int index);
    // The second half of a large <entries> cannot add a language (one it does not know sends the
    // half back to be read in order) and does not know where its entries will stand.
    bool m_secondHalf = false;
    bool m_unknownLanguage = false;
    // Lessons read ahead while the entries' second half is read: their entries are the numbers the
    // file gives, checked once the halves have joined (see readLessonsAhead()).
    bool m_lessonsAhead = false;
    bool m_aheadFailed = false;
    bool m_aheadRead = false;
    qsizetype m_aheadFrom = -1;
    QHash<int, QString> m_version1Lessons; // lesson number → name
    std::map<int, std::vector<int>> m_version1LessonEntries;
    QString m_title;
};

int KvtmlParser::languageFor(const QString &id, const QString &locale)
{
    const auto found = m_languageIds.constFind(id);
    if (found != m_languageIds.cend())
        return found.value();
    if (m_secondHalf) {
        m_unknownLanguage = true;
        return -1;
    }
    if (int(m_list.languages.size()) >= kMaxLanguages)
        return -1;
    const int index = int(m_list.languages.size());
    m_list.languages.push_back({QString(), locale});
    m_languageIds.insert(id, index);
    return index;
}

int KvtmlParser::languageOfTranslation()
{
    if (const std::optional<QByteArrayView> raw = m_xml.plainAttribute("id"_L1)) {
        for (const auto &[id, index] : m_languageIdBytes) {
            if (id == *raw)
                return index;
        }
        const int index = languageFor(fromUtf8KeepingMark(*raw));
        if (index >= 0)
            m_languageIdBytes.emplace_back(raw->toByteArray(), index);
        return index;
    }
    return languageFor(m_xml.attribute("id"_L1));
}

// A lesson's <entry id="..."/>: while the ids are the indexes, a number is looked at where it
// stands in the file, as entryIndex() would.
int KvtmlParser::entryOfLessonItem()
{
    const std::optional<QByteArrayView> raw = m_xml.plainAttribute("id"_L1);
    if (const std::optional<int> index = m_idsAreIndexes && raw ? digitsOf(*raw) : std::nullopt) {
        return *index < int(m_list.entries.size()) && m_list.entries[*index].key == QLatin1StringView(*raw)
            ? *index
            : -1;
    }
    return entryIndex(m_xml.attribute("id"_L1));
}

int KvtmlParser::entryIndex(const QString &id) const
{
    if (!m_idsAreIndexes)
        return m_entryIds.value(id, -1);
    bool number = false;
    const int index = id.toInt(&number);
    return number && index >= 0 && index < int(m_list.entries.size()) && m_list.entries[index].key == id ? index : -1;
}

// A repeated id: the last entry with it counts.
void KvtmlParser::noteEntryId(const QString &id, int index)
{
    const bool plainNumber = !id.isEmpty() && id.size() <= 9 && (id.size() == 1 || id.at(0) != u'0')
        && std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (m_idsAreIndexes && plainNumber && id.toInt() == index)
        return;
    if (m_idsAreIndexes) {
        m_idsAreIndexes = false;
        for (int i = 0; i < index; ++i)
            m_entryIds.insert(m_list.entries[i].key, i);
    }
    m_entryIds.insert(id, index);
}

Translation &KvtmlParser::translationOf(Entry &entry, int language)
{
    if (int(entry.translations.size()) <= language)
        entry.translations.resize(language + 1);
    return entry.translations[language];
}

void KvtmlParser::readInformation()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == "title"_L1)
            m_title = text();
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readIdentifiers()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != "identifier"_L1) {
            m_xml.skipCurrentElement();
            continue;
        }
        const int index = languageFor(m_xml.attribute("id"_L1));
        QString name;
        QString locale;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == "name"_L1)
                name = text();
            else if (m_xml.name() == "locale"_L1)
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
    if (!readEntriesInTwoHalves())
        readEntriesHere();
}

// A large list's entries are read in two halves at once, the second from the first <entry> tag
// past the middle. The halves join only when the first ends exactly there, between two entries,
// and the second reads to the end of <entries> on its own; otherwise the second half's work is
// dropped and its entries are read in order, so the list is the same either way.
bool KvtmlParser::readEntriesInTwoHalves()
{
    const qsizetype from = m_xml.position();
    QByteArrayView rest(m_xml.data() + from, m_xml.size() - from);
    // Halves of the entries themselves, which the lessons follow: the last </entries> is where they
    // most likely end (a wrong guess only makes the halves unequal).
    const qsizetype entriesEnd = rest.lastIndexOf("</entries>");
    if (entriesEnd >= 0)
        rest.truncate(entriesEnd);
    if (!twoHalvesWorthIt(rest.size(), kTwoHalvesFromBytes))
        return false;
    qsizetype split = rest.size() / 2;
    for (;;) {
        split = rest.indexOf("<entry", split);
        if (split < 0)
            return false;
        const char after = split + 6 < rest.size() ? rest[split + 6] : '\0';
        if (after == ' ' || after == '>' || after == '/' || after == '\t' || after == '\n' || after == '\r')
            break;
        split += 6;
    }
    split += from;

    KvtmlParser second(m_xml.resumedAt(split), *this);
    second.m_list.entries.reserve(m_list.entries.capacity() / 2);
    std::thread reading([&second] { second.readEntriesHere(); });
    m_xml.stopAt(split);
    readEntriesHere();
    m_xml.dropStop();
    // The lessons after the entries are read here while the second half still is.
    KvtmlParser ahead(m_xml.resumedAt(entriesEnd >= 0 ? from + entriesEnd : split), *this);
    if (entriesEnd >= 0 && m_xml.reachedStop())
        ahead.readLessonsAhead();
    reading.join();

    if (!m_xml.reachedStop())
        return true; // <entries> ended before the middle, or the reading failed: nothing to join
    if (second.m_xml.failed() || second.m_unknownLanguage) {
        readEntriesHere();
        return true;
    }
    if (m_list.entries.capacity() >= m_list.entries.size() + second.m_list.entries.size())
        platform::prefault(m_list.entries.data() + m_list.entries.size(), second.m_list.entries.size() * sizeof(Entry));
    for (Entry &entry : second.m_list.entries) {
        const int index = int(m_list.entries.size());
        if (entry.key.isEmpty())
            entry.key = QString::number(index);
        const QString key = entry.key;
        m_list.entries.push_back(std::move(entry));
        noteEntryId(key, index);
    }
    m_xml = std::move(second.m_xml);
    // They count where the second half ended just where they began, the ids are the entries'
    // numbers, and no lesson came before the entries (the lessons' default names count them).
    if (ahead.m_aheadRead && ahead.m_aheadFrom == m_xml.position() && m_idsAreIndexes && m_list.lessons.empty()) {
        const int count = int(m_list.entries.size());
        for (Lesson &lesson : ahead.m_list.lessons)
            std::erase_if(lesson.entries, [count](int index) { return index >= count; });
        m_list.lessons = std::move(ahead.m_list.lessons);
        m_xml = std::move(ahead.m_xml);
    }
    return true;
}

// Stands at the </entries> that most likely ends them, and reads the root's elements after it up
// to the root's end, stopping before that so that the reading goes on as if in order. Anything
// but lessons (and elements the reader skips), a lesson's entry named otherwise than by a plain
// number, or a scan that fails leaves it all to be read in order.
void KvtmlParser::readLessonsAhead()
{
    m_lessonsAhead = true;
    if (m_xml.readNextStartElement() || m_xml.failed())
        return;
    m_aheadFrom = m_xml.position();
    for (;;) {
        const XmlScanner before = m_xml;
        if (!m_xml.readNextStartElement()) {
            if (m_xml.failed())
                return;
            m_xml = before;
            m_aheadRead = true;
            return;
        }
        const auto element = m_xml.name();
        if (element == "lessons"_L1) {
            readLessons();
        } else if (element == "information"_L1 || element == "identifiers"_L1 || element == "entries"_L1
                   || element == "synonyms"_L1 || element == "e"_L1 || element == "lesson"_L1) {
            return;
        } else {
            m_xml.skipCurrentElement();
        }
        if (m_aheadFailed || m_xml.failed())
            return;
    }
}

// The number a lesson read ahead gives for an entry: while the ids are the entries' numbers,
// "0", "17", ...; one with a leading zero names no entry (entryOfLessonItem() agrees).
int KvtmlParser::numberOfLessonItem()
{
    const std::optional<QByteArrayView> raw = m_xml.plainAttribute("id"_L1);
    if (const std::optional<int> number = raw ? digitsOf(*raw) : std::nullopt)
        return raw->size() > 1 && raw->front() == '0' ? -1 : *number;
    m_aheadFailed = true;
    return -1;
}

void KvtmlParser::readEntriesHere()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == "entry"_L1)
            readEntry();
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readEntry()
{
    Entry entry;
    entry.translations.reserve(m_list.languages.size());
    entry.key = m_xml.attribute("id"_L1);
    if (entry.key.isEmpty() && !m_secondHalf)
        entry.key = QString::number(m_list.entries.size());
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == "inactive"_L1)
            entry.inactive = text().compare(u"true"_s, Qt::CaseInsensitive) == 0;
        else if (m_xml.name() == "translation"_L1)
            readTranslation(entry);
        else
            m_xml.skipCurrentElement();
    }
    const int index = int(m_list.entries.size());
    const QString key = entry.key;
    m_list.entries.push_back(std::move(entry));
    prefaultAhead(m_list.entries, m_entriesReadyUpTo);
    if (!m_secondHalf)
        noteEntryId(key, index);
}

void KvtmlParser::readTranslation(Entry &entry)
{
    const int language = languageOfTranslation();
    Translation translation;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.name();
        if (name == "text"_L1) {
            translation.text = text();
        } else if (name == "comment"_L1) {
            translation.setComment(text());
        } else if (name == "synonym"_L1) {
            const QString synonym = text();
            if (!synonym.isEmpty())
                translation.addSynonym(synonym);
        } else if (name == "image"_L1) {
            translation.setImage(mediaInsideFolder(text(), m_path));
        } else if (name == "sound"_L1) {
            translation.setSound(mediaInsideFolder(text(), m_path));
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (language >= 0)
        translationOf(entry, language) = std::move(translation);
}

void KvtmlParser::readLessons()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == "container"_L1)
            readContainer(QString(), 0);
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readContainer(const QString &parentPath, int depth)
{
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
        const QString own = name.isEmpty() ? u"Lesson %1"_s.arg(index + 1) : name;
        return parentPath.isEmpty() ? own : parentPath + u" / "_s + own;
    };
    while (m_xml.readNextStartElement()) {
        const auto element = m_xml.name();
        if (element == "name"_L1) {
            name = text();
        } else if (element == "entry"_L1) {
            const int found = m_lessonsAhead ? numberOfLessonItem() : entryOfLessonItem();
            if (found >= 0)
                entries.push_back(found);
            m_xml.skipCurrentElement();
        } else if (element == "container"_L1) {
            readContainer(pathOf(), depth + 1);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    m_list.lessons[index] = {pathOf(), std::move(entries)};
}

// <synonyms><pair><entry id><translation id/></entry><entry ...>...</pair></synonyms>: each of the
// two translations counts as an answer for the other.
void KvtmlParser::readSynonymPairs()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != "pair"_L1) {
            m_xml.skipCurrentElement();
            continue;
        }
        std::vector<std::pair<int, int>> ends; // entry, language
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != "entry"_L1) {
                m_xml.skipCurrentElement();
                continue;
            }
            const int entry = entryIndex(m_xml.attribute("id"_L1));
            while (m_xml.readNextStartElement()) {
                const auto language = m_languageIds.constFind(m_xml.attribute("id"_L1));
                if (m_xml.name() == "translation"_L1 && entry >= 0 && language != m_languageIds.cend())
                    ends.emplace_back(entry, language.value());
                m_xml.skipCurrentElement();
            }
        }
        if (ends.size() != 2)
            continue;
        Entry &first = m_list.entries[ends[0].first];
        Entry &second = m_list.entries[ends[1].first];
        const QString firstText = translationOf(first, ends[0].second).text;
        const QString secondText = translationOf(second, ends[1].second).text;
        if (!secondText.isEmpty())
            translationOf(first, ends[0].second).addSynonym(secondText);
        if (!firstText.isEmpty())
            translationOf(second, ends[1].second).addSynonym(firstText);
    }
}

// KVTML 1.0: <e m="lesson"><o l="en" r="remark">word</o><t l="de">Wort</t></e>, lessons named in
// <lesson><desc no="1">name</desc></lesson>.
void KvtmlParser::readVersion1Entry()
{
    Entry entry;
    entry.key = QString::number(m_list.entries.size());
    bool lessonNumberOk = false;
    const int lessonNumber = m_xml.attribute("m"_L1).toInt(&lessonNumberOk);
    int column = 0;
    while (m_xml.readNextStartElement()) {
        const auto element = m_xml.name();
        if (element != "o"_L1 && element != "t"_L1) {
            m_xml.skipCurrentElement();
            continue;
        }
        const int position = element == "o"_L1 ? 0 : std::max(1, column);
        const QString locale = m_xml.attribute("l"_L1);
        const QString remark = m_xml.attribute("r"_L1).trimmed();
        const int language = languageFor(QString::number(position), locale);
        if (language >= 0 && m_list.languages[language].locale.isEmpty())
            m_list.languages[language].locale = locale;
        Translation translation;
        translation.text = text();
        translation.setComment(remark);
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
        if (m_xml.name() == "desc"_L1) {
            const int number = m_xml.attribute("no"_L1).toInt();
            m_version1Lessons.insert(number, text());
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

ReadOutcome KvtmlParser::failure() const
{
    return ReadOutcome{std::nullopt, m_xml.problem(m_path)};
}

ReadOutcome KvtmlParser::read()
{
    const QString notAList = u"%1 is not a word list: it holds no KVTML vocabulary."_s.arg(quotedFileName(m_path));
    if (!m_xml.readNextStartElement())
        return m_xml.failed() ? failure() : ReadOutcome{std::nullopt, notAList};
    if (m_xml.name() != "kvtml"_L1)
        return ReadOutcome{std::nullopt, notAList};
    m_title = m_xml.attribute("title"_L1).trimmed();
    bool sawVersion1 = false;
    bool sawVersion2 = false;
    while (m_xml.readNextStartElement()) {
        const auto element = m_xml.name();
        if (element == "information"_L1) {
            readInformation();
        } else if (element == "identifiers"_L1) {
            readIdentifiers();
        } else if (element == "entries"_L1) {
            sawVersion2 = true;
            readEntries();
        } else if (element == "lessons"_L1) {
            readLessons();
        } else if (element == "synonyms"_L1) {
            readSynonymPairs();
        } else if (element == "e"_L1) {
            sawVersion1 = true;
            readVersion1Entry();
        } else if (element == "lesson"_L1) {
            readVersion1Lessons();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // Whatever follows the root element must still be well-formed.
    if (!m_xml.finish())
        return failure();

    m_list.path = m_path;
    m_list.title = m_title.isEmpty() ? titleFromPath(m_path) : m_title;
    m_list.format = sawVersion1 && !sawVersion2 ? u"KVTML 1.0"_s : u"KVTML 2.0"_s;
    for (const auto &[number, entries] : m_version1LessonEntries) {
        const QString name = m_version1Lessons.value(number);
        m_list.lessons.push_back({name.isEmpty() ? u"Lesson %1"_s.arg(number) : name, entries});
    }
    std::erase_if(m_list.lessons, [](const Lesson &lesson) { return lesson.entries.empty(); });

    for (int i = 0; i < int(m_list.languages.size()); ++i) {
        Language &language = m_list.languages[i];
        language.name = languageName(language.name, language.locale, i);
        if (m_list.hungarian < 0 && namesHungarian(language.name, language.locale))
            m_list.hungarian = i;
    }
    bool anyWords = false;
    for (Entry &entry : m_list.entries) {
        entry.translations.resize(m_list.languages.size());
        anyWords = anyWords || std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                                           [](const Translation &t) { return !t.isEmpty(); });
    }
    if (!anyWords)
        return ReadOutcome{std::nullopt, u"%1 holds no words."_s.arg(quotedFileName(m_path))};
    return ReadOutcome{std::move(m_list), QString()};
}

} // namespace

ReadOutcome readKvtml(const QByteArray &bytes, const QString &path)
{
    return KvtmlParser(bytes, path).read();
}

} // namespace listfiles
