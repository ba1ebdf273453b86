// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/delimited_reader.h"

#include "listfiles/reading_helpers.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <thread>

using namespace Qt::StringLiterals;

namespace listfiles {

namespace {

struct Decoded {
    QString text;
    QString note; // the encoding assumed, when it had to be guessed
};

// Whether bytes hold one character of two to four bytes in UTF-8 as it should be: a file that does
// was written in UTF-8, whatever else is wrong in it.
bool anyUtf8Sequence(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned lead = p[i];
        if (lead < 0xC2 || lead > 0xF4)
            continue;
        const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > n)
            return false;
        bool good = true;
        for (int k = 1; k < length; ++k)
            good = good && (p[i + k] & 0xC0) == 0x80;
        // The shortest form only, and no surrogate or code point past U+10FFFF.
        const unsigned second = p[i + 1];
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90)
            || (lead == 0xF4 && second >= 0x90))
            good = false;
        if (good)
            return true;
    }
    return false;
}

Decoded decode(const QByteArray &bytes, const QString &path)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(view.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return {utf16(view.sliced(2)), QString()};
    }
    // The mark goes before anything is decided: decoded as Windows-1250 it would be letters of the
    // first word.
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(view);
    if (!utf8.hasError())
        return {std::move(text), QString()};
    // A file of UTF-8 with a byte or two gone wrong keeps its words; only one without a single
    // character in UTF-8 is taken for the 8-bit code page older Hungarian files were saved in.
    QStringDecoder windows1250("windows-1250");
    if (anyUtf8Sequence(view) || !windows1250.isValid())
        return {std::move(text), u"%1 is in UTF-8 but for a few bytes that are not; they were read as “\uFFFD”."_s.arg(
                                     quotedFileName(path))};
    return {windows1250(view),
            u"%1 is not in UTF-8; it was read as Windows-1250 (Central European)."_s.arg(quotedFileName(path))};
}

// The separators Anki's "#separator:" names.
QChar separatorNamed(const QString &value)
{
    const QString name = value.trimmed();
    static const std::array<std::pair<const char16_t *, char16_t>, 6> named = {{
        {u"tab", u'\t'}, {u"comma", u','}, {u"semicolon", u';'}, {u"pipe", u'|'}, {u"space", u' '}, {u"colon", u':'},
    }};
    for (const auto &[word, character] : named) {
        if (name.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return QChar(character);
    }
    return name.size() == 1 ? name.at(0) : QChar();
}

// Among tab, semicolon and comma, outside quotes, on the first line of words.
QChar detectSeparator(QStringView line)
{
    int tabs = 0;
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\t')
            ++tabs;
        else if (c == u';')
            ++semicolons;
        else if (c == u',')
            ++commas;
    }
    if (tabs > 0)
        return u'\t';
    if (semicolons > 0)
        return u';';
    return u',';
}

// Anki's HTML fields: tags dropped (a line break or block becomes a space), entities decoded.
QString plainFromHtml(const QString &html)
{
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = html.at(i);
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i);
            if (close < 0)
                break;
            const QStringView tag = QStringView(html).sliced(i + 1, close - i - 1).trimmed();
            if (tag.startsWith(u"br", Qt::CaseInsensitive) || tag.startsWith(u"div", Qt::CaseInsensitive)
                || tag.startsWith(u"/div", Qt::CaseInsensitive) || tag.startsWith(u"p", Qt::CaseInsensitive))
                out += u' ';
            i = close;
        } else if (c == u'&') {
            const qsizetype semicolon = html.indexOf(u';', i);
            if (semicolon < 0 || semicolon - i > 10) {
                out += c;
                continue;
            }
            const QStringView name = QStringView(html).sliced(i + 1, semicolon - i - 1);
            char32_t code = 0;
            if (name == u"amp")
                code = u'&';
            else if (name == u"lt")
                code = u'<';
            else if (name == u"gt")
                code = u'>';
            else if (name == u"quot")
                code = u'"';
            else if (name == u"apos")
                code = u'\'';
            else if (name == u"nbsp")
                code = u' ';
            else if (name.startsWith(u'#')) {
                bool ok = false;
                const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
                const uint value = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
                if (ok && value > 0 && value <= 0x10FFFF && !QChar::isSurrogate(value))
                    code = value;
            }
            if (code == 0) {
                out += c;
                continue;
            }
            out += QString::fromUcs4(&code, 1);
            i = semicolon;
        } else {
            out += c;
        }
    }
    return out.simplified();
}

// A first row is taken for a header only when both of its cells name a language (or say which
// side is which, as Anki's Front and Back): a row of words never does.
bool isHeaderWord(const QString &cell)
{
    static const QSet<QString> words = {
        u"hungarian"_s, u"magyar"_s, u"english"_s, u"angol"_s, u"german"_s, u"deutsch"_s, u"német"_s,
        u"french"_s, u"français"_s, u"francia"_s, u"spanish"_s, u"español"_s, u"spanyol"_s, u"italian"_s,
        u"italiano"_s, u"olasz"_s, u"russian"_s, u"orosz"_s, u"polish"_s, u"polski"_s, u"lengyel"_s,
        u"slovak"_s, u"szlovák"_s, u"czech"_s, u"cseh"_s, u"romanian"_s, u"román"_s, u"croatian"_s,
        u"horvát"_s, u"serbian"_s, u"szerb"_s, u"dutch"_s, u"holland"_s, u"finnish"_s, u"finn"_s,
        u"estonian"_s, u"észt"_s, u"swedish"_s, u"svéd"_s, u"norwegian"_s, u"norvég"_s, u"danish"_s,
        u"dán"_s, u"portuguese"_s, u"portugál"_s, u"turkish"_s, u"török"_s, u"greek"_s, u"görög"_s,
        u"ukrainian"_s, u"ukrán"_s, u"japanese"_s, u"japán"_s, u"chinese"_s, u"kínai"_s, u"latin"_s,
        u"esperanto"_s, u"front"_s, u"back"_s, u"question"_s, u"answer"_s, u"word"_s, u"meaning"_s,
        u"term"_s, u"definition"_s, u"translation"_s, u"szó"_s, u"jelentés"_s, u"kifejezés"_s,
        u"hu"_s, u"en"_s, u"de"_s, u"fr"_s, u"es"_s, u"it"_s, u"ru"_s, u"pl"_s, u"sk"_s, u"cs"_s,
        u"ro"_s, u"hr"_s, u"sr"_s, u"nl"_s, u"fi"_s, u"et"_s, u"sv"_s, u"nb"_s, u"da"_s, u"pt"_s,
        u"tr"_s, u"el"_s, u"uk"_s, u"ja"_s, u"zh"_s, u"la"_s, u"eo"_s, u"hu_hu"_s, u"en_gb"_s,
        u"en_us"_s, u"de_de"_s,
    };
    return words.contains(cell.trimmed().toLower());
}

bool namesLanguage(const QString &cell)
{
    static const QSet<QString> sides = {u"front"_s, u"back"_s, u"question"_s, u"answer"_s, u"word"_s,
                                        u"meaning"_s, u"term"_s, u"definition"_s, u"translation"_s,
                                        u"szó"_s, u"jelentés"_s, u"kifejezés"_s};
    return isHeaderWord(cell) && !sides.contains(cell.trimmed().toLower());
}

// The cell is a locale code ("hu", "en_GB") rather than a name.
QString localeIn(const QString &cell)
{
    const QString trimmed = cell.trimmed();
    return trimmed.size() == 2 || (trimmed.size() == 5 && (trimmed.at(2) == u'_' || trimmed.at(2) == u'-'))
        ? trimmed
        : QString();
}

// ő and ű are Hungarian's own; the other accents count when the column has no letter of another
// alphabet's.
struct AccentCount {
    qsizetype own = 0;
    qsizetype shared = 0;
    qsizetype foreign = 0;
};

void countAccents(const QString &text, AccentCount &count)
{
    static const QString own = u"őűŐŰ"_s;
    static const QString shared = u"áéíóöúüÁÉÍÓÖÚÜ"_s;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            continue;
        if (own.contains(c))
            ++count.own;
        else if (shared.contains(c))
            ++count.shared;
        else if (c.isLetter())
            ++count.foreign;
    }
}

int hungarianColumnByAccents(const AccentCount &first, const AccentCount &second)
{
    if (first.own != second.own)
        return first.own > second.own ? 0 : 1;
    const auto plain = [](const AccentCount &c) { return c.own == 0 && c.shared == 0 && c.foreign == 0; };
    const auto likely = [](const AccentCount &c) { return c.shared > 0 && c.foreign == 0; };
    if (likely(first) && plain(second))
        return 0;
    if (likely(second) && plain(first))
        return 1;
    return -1;
}

class DelimitedParser
{
public:
    DelimitedParser(const QString &text, qsizetype start, QChar separator)
        : m_text(text), m_data(text.constData()), m_size(text.size()), m_at(start), m_separator(separator)
    {
    }

    bool atEnd() const { return m_at >= m_size; }
    qsizetype position() const { return m_at; }

    // The first three fields of the next record; a record with more is cut, one with fewer padded.
    std::array<QString, 3> nextRecord()
    {
        std::array<QString, 3> fields;
        int column = 0;
        QString field;
        for (;;) {
            const bool more = readField(field);
            if (column < 3)
                fields[column] = std::move(field);
            ++column;
            if (!more)
                break;
        }
        return fields;
    }

private:
    // RFC 4180: a field that begins with a quote runs to the next lone quote, "" standing for one;
    // what follows a closing quote up to the separator is kept as it stands. Returns whether the
    // record goes on.
    bool readField(QString &out)
    {
        out.clear();
        if (m_at < m_size && m_data[m_at] == u'"') {
            ++m_at;
            for (;;) {
                const qsizetype quote = m_text.indexOf(u'"', m_at);
                if (quote < 0) { // unclosed: the rest of the file
                    out += QStringView(m_text).sliced(m_at);
                    m_at = m_size;
                    return false;
                }
                out += QStringView(m_text).sliced(m_at, quote - m_at);
                m_at = quote + 1;
                if (m_at < m_size && m_data[m_at] == u'"') {
                    out += u'"';
                    ++m_at;
                    continue;
                }
                break;
            }
        }
        qsizetype end = m_at;
        while (end < m_size && m_data[end] != m_separator && m_data[end] != u'\n' && m_data[end] != u'\r')
            ++end;
        // A field kept whole is made at its own size: one grown by appending would hold room to spare
        // for as long as the list is open.
        if (out.isEmpty())
            out = QStringView(m_text).sliced(m_at, end - m_at).toString();
        else
            out += QStringView(m_text).sliced(m_at, end - m_at);
        m_at = end;
        if (m_at >= m_size)
            return false;
        if (m_data[m_at] == m_separator) {
            ++m_at;
            return true;
        }
        m_at += (m_data[m_at] == u'\r' && m_at + 1 < m_size && m_data[m_at + 1] == u'\n') ? 2 : 1;
        return false;
    }

    const QString &m_text;
    const QChar *m_data;
    qsizetype m_size;
    qsizetype m_at;
    QChar m_separator;
};

// From this many characters of records on, they are read in two halves at once.
constexpr qsizetype kTwoHalvesFromCharacters = 512 * 1024;
// Room for the entries is made from the number of lines, up to this many.
constexpr qsizetype kMostEntriesReserved = 1 << 20;

// The columns' names and locales: from Anki's "#columns:" line or a first line of two names.
struct Header {
    std::array<QString, 2> names = {u"First column"_s, u"Second column"_s};
    std::array<QString, 2> locales;
    bool named = false;
};

// What a run of records made: the entries, and what was counted on the way.
struct Records {
    std::vector<Entry> entries;
    AccentCount accents[2];
    int leftOut = 0;
    int rows = 0; // records read, blank ones included: an entry's key is its row
    // A second half's entries know their rows from the half's start only: keys are made on joining.
    bool keysLater = false;
    std::vector<int> laterRows;

    void join(Records &&second)
    {
        for (std::size_t i = 0; i < second.entries.size(); ++i) {
            second.entries[i].key = QString::number(rows + second.laterRows[i]);
            entries.push_back(std::move(second.entries[i]));
        }
        for (int side = 0; side < 2; ++side) {
            accents[side].own += second.accents[side].own;
            accents[side].shared += second.accents[side].shared;
            accents[side].foreign += second.accents[side].foreign;
        }
        leftOut += second.leftOut;
        rows += second.rows;
    }
};

// The records from the parser's place until one ends at or past end. header is null for a second
// half, where no line can be the columns' names.
void readRecords(DelimitedParser &parser, qsizetype end, bool html, Header *header, Records &out)
{
    out.keysLater = header == nullptr;
    while (!parser.atEnd() && parser.position() < end) {
        std::array<QString, 3> fields = parser.nextRecord();
        ++out.rows;
        if (html) {
            for (QString &field : fields)
                field = plainFromHtml(field);
        }
        for (QString &field : fields)
            field = field.trimmed();
        if (fields[0].isEmpty() && fields[1].isEmpty() && fields[2].isEmpty())
            continue; // a blank line
        if (header && !header->named && out.entries.empty() && out.leftOut == 0 && isHeaderWord(fields[0])
            && isHeaderWord(fields[1])) {
            header->names = {fields[0], fields[1]};
            header->locales = {localeIn(fields[0]), localeIn(fields[1])};
            header->named = true;
            continue;
        }
        if (fields[0].isEmpty() || fields[1].isEmpty()) {
            ++out.leftOut;
            continue;
        }
        countAccents(fields[0], out.accents[0]);
        countAccents(fields[1], out.accents[1]);
        Entry entry;
        if (out.keysLater)
            out.laterRows.push_back(out.rows);
        else
            entry.key = QString::number(out.rows);
        entry.translations.resize(2);
        // The comment is about the pair: whichever side is asked shows it. The second side is a copy
        // of the first, so that both hold the one comment.
        entry.translations[0].setComment(fields[2]);
        entry.translations[1] = entry.translations[0];
        entry.translations[0].text = std::move(fields[0]);
        entry.translations[1].text = std::move(fields[1]);
        out.entries.push_back(std::move(entry));
    }
}

qsizetype lineEnd(const QString &text, qsizetype from)
{
    const qsizetype newline = text.indexOf(u'\n', from);
    return newline < 0 ? text.size() : newline;
}

} // namespace

ReadOutcome readDelimited(const QByteArray &bytes, const QString &path)
{
    Decoded decoded = decode(bytes, path);
    QString &text = decoded.text;
    text.remove(QChar(0));

    // Anki's header lines come first: "#separator:Tab", "#html:true", "#columns:Front	Back", ...
    QChar separator;
    bool html = false;
    QStringList columnNames;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u'#') {
        const qsizetype end = lineEnd(text, start);
        const QString line = text.sliced(start + 1, end - start - 1).trimmed();
        const qsizetype colon = line.indexOf(u':');
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = colon < 0 ? QString() : line.sliced(colon + 1);
        if (key == u"separator"_s)
            separator = separatorNamed(value);
        else if (key == u"html"_s)
            html = value.trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0;
        else if (key == u"columns"_s)
            columnNames = value.split(separator.isNull() ? u'\t' : separator);
        start = std::min(end + 1, text.size());
    }
    if (separator.isNull()) {
        qsizetype first = start;
        while (first < text.size() && (text.at(first) == u'\n' || text.at(first) == u'\r'))
            ++first;
        separator = detectSeparator(QStringView(text).sliced(first, lineEnd(text, first) - first));
    }

    WordList list;
    list.path = path;
    list.title = titleFromPath(path);
    list.format = separator == u'\t' ? u"TSV"_s : u"CSV"_s;
    if (!decoded.note.isEmpty())
        list.notes.append(decoded.note);

    Header header;
    if (columnNames.size() >= 2) {
        header.names = {columnNames.at(0).trimmed(), columnNames.at(1).trimmed()};
        header.named = true;
    }
    Records records;
    records.entries.reserve(std::size_t(std::min<qsizetype>(text.count(u'\n') + 1, kMostEntriesReserved)));
    DelimitedParser parser(text, start, separator);
    const qsizetype split = twoHalvesWorthIt(text.size() - start, kTwoHalvesFromCharacters)
        ? text.indexOf(u'\n', start + (text.size() - start) / 2)
        : -1;
    if (split < 0 || split + 1 >= text.size()) {
        readRecords(parser, text.size(), html, &header, records);
    } else {
        // The second half starts after the newline past the middle. It is a record's start when the
        // first half's last record ends just there (the newline may stand inside a quoted field);
        // otherwise the second half's work is dropped and the first half's reading goes on to the end.
        Records second;
        second.entries.reserve(records.entries.capacity() / 2);
        DelimitedParser secondParser(text, split + 1, separator);
        std::thread reading([&] { readRecords(secondParser, text.size(), html, nullptr, second); });
        readRecords(parser, split + 1, html, &header, records);
        reading.join();
        // A file whose first half holds only blank lines may have its names' line in the second.
        const bool namesPast = header.named || !records.entries.empty() || records.leftOut > 0;
        if (parser.position() == split + 1 && namesPast)
            records.join(std::move(second));
        else
            readRecords(parser, text.size(), html, &header, records);
    }
    list.entries = std::move(records.entries);
    const auto &names = header.names;
    const auto &locales = header.locales;
    const bool haveNames = header.named;
    const AccentCount *accents = records.accents;
    const int leftOut = records.leftOut;
    if (list.entries.empty())
        return {std::nullopt, u"%1 holds no words: each line needs two of them, separated by a tab, a "
                              u"semicolon or a comma."_s.arg(quotedFileName(path))};

    for (int i = 0; i < 2; ++i) {
        list.languages.push_back({names[i], locales[i]});
        if (list.hungarian < 0 && namesHungarian(names[i], locales[i]))
            list.hungarian = i;
    }
    // A header naming two other languages is believed; otherwise the letters tell.
    const bool namedLanguages = haveNames && namesLanguage(names[0]) && namesLanguage(names[1]);
    if (list.hungarian < 0 && !namedLanguages)
        list.hungarian = hungarianColumnByAccents(accents[0], accents[1]);
    if (leftOut > 0)
        list.notes.append(leftOut == 1 ? u"1 line with an empty side was left out."_s
                                       : u"%1 lines with an empty side were left out."_s.arg(leftOut));
    return {std::move(list), QString()};
}

} // namespace listfiles
