// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/xml_scanner.h"

#include "listfiles/reading_helpers.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

using namespace Qt::StringLiterals;

namespace listfiles {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ASCII letters and "_", and any character beyond ASCII: the names of word lists are ASCII, and a
// name's other characters are not worth a table of Unicode's letters.
constexpr bool nameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

constexpr auto kNameChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
    return table;
}();

inline bool isNameStart(char c)
{
    return nameStart(static_cast<unsigned char>(c));
}

inline bool isNameChar(char c)
{
    return kNameChars[static_cast<unsigned char>(c)];
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Where the first byte that is not UTF-8, or the first character XML does not allow, stands in
// data; -1 when there is none. notUtf8 tells which of the two it is.
qsizetype firstFault(const char *data, qsizetype size, bool &notUtf8)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(data);
    const auto *p = begin;
    const auto *end = p + size;
    while (p < end) {
        // Eight letters of ASCII at once, where none is a control character.
        if (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            const quint64 high = 0x8080808080808080ULL;
            if ((word & high) == 0 && ((word - 0x2020202020202020ULL) & ~word & high) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) {
                notUtf8 = false;
                return p - begin;
            }
            ++p;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        }
        notUtf8 = true;
        if (length == 0 || end - p < length)
            return p - begin;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return p - begin;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF)
            || code > 0x10FFFF)
            return p - begin;
        if (!isXmlChar(code)) {
            notUtf8 = false;
            return p - begin;
        }
        p += length;
    }
    return -1;
}

// A large file is checked in two halves at once, split where a character begins: more than three
// continuation bytes in a row are wrong anywhere, so a split among them finds them wrong too. The
// first fault in the file is the first half's, else the second's.
qsizetype firstFaultInHalves(const char *data, qsizetype size, bool &notUtf8)
{
    constexpr qsizetype kHalvesFrom = 4 * 1024 * 1024;
    if (size < kHalvesFrom)
        return firstFault(data, size, notUtf8);
    qsizetype split = size / 2;
    for (int i = 0; i < 3 && (static_cast<unsigned char>(data[split]) & 0xC0) == 0x80; ++i)
        ++split;
    bool secondNotUtf8 = false;
    qsizetype secondFault = -1;
    std::thread second([&] { secondFault = firstFault(data + split, size - split, secondNotUtf8); });
    const qsizetype fault = firstFault(data, split, notUtf8);
    second.join();
    if (fault >= 0 || secondFault < 0)
        return fault;
    notUtf8 = secondNotUtf8;
    return split + secondFault;
}

// A reference at an '&': a predefined entity or a character reference (its character), or the
// name of another entity. length is 0 when what follows the '&' is no reference at all.
struct Reference {
    qsizetype length = 0;
    char32_t character = 0;
    QByteArrayView name; // another entity's name, when not empty
};

Reference reference(QByteArrayView text, qsizetype at)
{
    Reference found;
    qsizetype end = at + 1;
    while (end < text.size() && end - at <= 64 && text[end] != ';')
        ++end;
    if (end >= text.size() || text[end] != ';' || end == at + 1)
        return found;
    const QByteArrayView name = text.sliced(at + 1, end - at - 1);
    static const std::pair<const char *, char32_t> predefined[] = {
        {"lt", u'<'}, {"gt", u'>'}, {"amp", u'&'}, {"quot", u'"'}, {"apos", u'\''}};
    for (const auto &[word, value] : predefined) {
        if (name == word) {
            found.character = value;
            found.length = end - at + 1;
            return found;
        }
    }
    if (name[0] != '#') {
        if (!isNameStart(name[0]))
            return found;
        for (const char c : name) {
            if (!isNameChar(c))
                return found;
        }
        found.name = name;
        found.length = end - at + 1;
        return found;
    }
    const bool hex = name.size() > 1 && name[1] == 'x';
    const QByteArrayView digits = name.sliced(hex ? 2 : 1);
    if (digits.isEmpty() || digits.size() > 10)
        return found;
    char32_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return found;
        value = value * (hex ? 16 : 10) + char32_t(digit);
        if (value > 0x10FFFF)
            return found;
    }
    if (!isXmlChar(value))
        return found;
    found.character = value;
    found.length = end - at + 1;
    return found;
}

// QString::fromUcs4() would drop U+FEFF, taking it for a byte order mark.
QString textOf(char32_t character)
{
    if (character < 0x10000)
        return QString(QChar(char16_t(character)));
    const QChar pair[] = {QChar(QChar::highSurrogate(character)), QChar(QChar::lowSurrogate(character))};
    return QString(pair, 2);
}

// The name of the encoding a declaration at the start of bytes (ASCII, or what agrees with it)
// gives, and where it stands; empty when it names none.
QByteArrayView declaredEncoding(QByteArrayView bytes, qsizetype &at)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype close = bytes.indexOf("?>");
    if (close < 0 || close > 256)
        return {}; // no declaration: the scanning says so
    const QByteArrayView declaration = bytes.first(close);
    // The first "encoding" that a value follows.
    qsizetype i = -1;
    for (qsizetype name = declaration.indexOf("encoding"); name >= 0 && i < 0;
         name = declaration.indexOf("encoding", name + 1)) {
        i = name + 8;
        while (i < declaration.size() && isSpace(declaration[i]))
            ++i;
        i = i < declaration.size() && declaration[i] == '=' ? i : -1;
    }
    if (i < 0)
        return {};
    ++i;
    while (i < declaration.size() && isSpace(declaration[i]))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const qsizetype end = declaration.indexOf(declaration[i], i + 1);
    if (end < 0)
        return {};
    // A name XML allows, or none: the scanning refuses the declaration then.
    const QByteArrayView value = declaration.sliced(i + 1, end - i - 1);
    bool good = !value.isEmpty() && ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z'));
    for (const char c : value)
        good = good && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-');
    if (!good)
        return {};
    at = i + 1;
    return value;
}

bool namesUtf8(QByteArrayView encoding)
{
    return encoding.compare("UTF-8", Qt::CaseInsensitive) == 0 || encoding.compare("UTF8", Qt::CaseInsensitive) == 0;
}

// UTF-16 and UTF-32 are told by their byte order mark or their zero bytes, never by a declaration
// read as ASCII.
bool namesWideUnicode(QByteArrayView encoding)
{
    const QByteArray upper = encoding.toByteArray().toUpper();
    return upper.startsWith("UTF-16") || upper.startsWith("UTF-32") || upper.startsWith("UCS") || upper == "UTF16"
        || upper == "UTF32";
}

// Expands the entity name of declared, as its references are replaced (see XmlScanner::Entity).
// Character references become their characters, but "<" and "&" stay references: text, not markup.
// What the expansions of a document type's entities hold in all: a file cannot make them take
// more memory than this, however many it declares.
struct Expansions {
    const QHash<QByteArray, QByteArray> &literals;
    QHash<QByteArray, XmlScanner::Entity> &done;
    std::vector<QByteArray> open; // the entities being expanded, outermost first
    bool moreElsewhere = false;
    qsizetype stored = 0;
};

// Entities that refer to others this deep are no word list's; the limit also bounds the recursion.
constexpr std::size_t kMaxEntityNesting = 16;

XmlScanner::Entity expandEntity(const QByteArray &name, Expansions &expansions)
{
    using Entity = XmlScanner::Entity;
    const QHash<QByteArray, QByteArray> &literals = expansions.literals;
    QHash<QByteArray, Entity> &done = expansions.done;
    std::vector<QByteArray> &open = expansions.open;
    if (const auto found = done.constFind(name); found != done.cend())
        return found.value();
    if (std::find(open.cbegin(), open.cend(), name) != open.cend())
        return {Entity::State::Recursive, {}, {}};
    if (open.size() >= kMaxEntityNesting)
        return {Entity::State::TooDeep, {}, {}};
    const auto literal = literals.constFind(name);
    if (literal == literals.cend()) // an external entity: never fetched, it stands for nothing
        return {};
    open.push_back(name);
    Entity entity;
    const QByteArray &value = literal.value();
    for (qsizetype at = 0; at < value.size() && entity.state == Entity::State::Text;) {
        const qsizetype amp = value.indexOf('&', at);
        entity.text += QByteArrayView(value).sliced(at, (amp < 0 ? value.size() : amp) - at);
        if (amp < 0)
            break;
        const Reference ref = reference(value, amp);
        if (ref.length == 0) {
            entity.state = Entity::State::Markup;
            break;
        }
        at = amp + ref.length;
        if (ref.name.isEmpty() && ref.character == u'<') {
            entity.text += "&lt;";
        } else if (ref.name.isEmpty() && ref.character == u'&') {
            entity.text += "&amp;";
        } else if (ref.name.isEmpty()) {
            entity.text += textOf(ref.character).toUtf8();
        } else if (const QByteArray inner = ref.name.toByteArray(); literals.contains(inner) || done.contains(inner)) {
            const Entity expanded = expandEntity(inner, expansions);
            if (expanded.state != Entity::State::Text)
                entity = expanded;
            else
                entity.text += expanded.text;
        } else if (!expansions.moreElsewhere) {
            entity = {Entity::State::Undeclared, {}, inner};
        }
        if (entity.text.size() > kEntityExpansionLimit)
            entity = {Entity::State::TooLarge, {}, {}};
    }
    if (entity.state == Entity::State::Text && entity.text.contains('<'))
        entity = {Entity::State::Markup, {}, {}};
    expansions.stored += entity.text.size();
    if (expansions.stored > kEntityExpansionTotal)
        entity = {Entity::State::TooLarge, {}, {}};
    open.pop_back();
    done.insert(name, entity);
    return entity;
}

} // namespace

QString fromUtf8KeepingMark(QByteArrayView raw)
{
    QString text = QString::fromUtf8(raw);
    if (raw.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar(0xFEFF));
    return text;
}

XmlScanner::XmlScanner(const QByteArray &bytes, Extent extent)
    : m_owned(bytes), m_data(m_owned.constData()), m_size(m_owned.size()), m_entities(std::make_shared<const Entities>())
{
    decode(bytes, extent);
    if (failed())
        return;
    if (extent == Extent::Prefix) {
        const QByteArrayView text(m_data, m_size);
        m_size = text.lastIndexOf('>') + 1;
    }
    checkCharacters();
}

// Any encoding but UTF-8 is decoded to it first: the scanning itself is of UTF-8 alone.
void XmlScanner::decode(const QByteArray &bytes, Extent extent)
{
    const QByteArrayView view(bytes);
    std::optional<QStringDecoder> decoder;
    QByteArray name;
    if (view.startsWith("\xEF\xBB\xBF")) {
        // The mark tells UTF-8, whatever the declaration says.
        m_start = m_at = 3;
        return;
    }
    if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        // The decoder takes the mark off (and only the first, as a UTF-8 file's is).
        decoder.emplace(view.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        name = "UTF-16";
    } else if (view.size() >= 2 && (view[0] == '\0') != (view[1] == '\0')) {
        // UTF-16 without its mark: the zero byte of the first "<" tells the order.
        decoder.emplace(view[0] == '\0' ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
        name = "UTF-16";
    } else {
        qsizetype at = 0;
        const QByteArrayView encoding = declaredEncoding(view, at);
        if (encoding.isEmpty() || namesUtf8(encoding) || namesWideUnicode(encoding))
            return;
        name = encoding.toByteArray();
        decoder.emplace(name.constData());
        if (!decoder->isValid()) {
            failAt(at, u"its encoding “%1” is not one Pitrenka can read"_s.arg(QString::fromLatin1(name)),
                   Failure::Refused);
            return;
        }
    }
    const QString text = (*decoder)(view);
    const bool undecodable = decoder->hasError() && extent == Extent::Whole;
    m_owned = text.toUtf8();
    m_data = m_owned.constData();
    m_size = m_owned.size();
    if (undecodable) {
        const qsizetype at = m_owned.indexOf("\xEF\xBF\xBD");
        failAt(std::max<qsizetype>(at, 0), u"a byte that is not %1"_s.arg(QString::fromLatin1(name)));
    }
}

bool XmlScanner::checkCharacters()
{
    bool notUtf8 = false;
    const qsizetype fault = firstFaultInHalves(m_data, m_size, notUtf8);
    if (fault < 0)
        return true;
    return failAt(fault, notUtf8 ? u"a byte that is not UTF-8"_s : u"a character that XML does not allow"_s);
}

XmlScanner XmlScanner::resumedAt(qsizetype at) const
{
    XmlScanner resumed(*this);
    resumed.m_at = at;
    resumed.m_closeNext = false;
    resumed.m_stop = -1;
    resumed.m_stopped = false;
    return resumed;
}

void XmlScanner::stopAt(qsizetype at)
{
    m_stop = at;
    m_stopDepth = m_open.size();
    m_stopped = false;
}

bool XmlScanner::failAt(qsizetype at, const QString &reason, Failure kind)
{
    if (m_failure == Failure::None) {
        m_failure = kind;
        m_failureAt = at;
        m_reason = reason;
    }
    return false;
}

XmlScanner::Token XmlScanner::fail(qsizetype at, const QString &reason, Failure kind)
{
    failAt(at, reason, kind);
    return Token::Failed;
}

QString XmlScanner::problem(const QString &path) const
{
    // Lines end at "\n", "\r\n" or a lone "\r"; columns count characters from 1.
    const qsizetype at = std::clamp<qsizetype>(m_failureAt, 0, m_size);
    qsizetype line = 1;
    qsizetype lineStart = m_start;
    for (qsizetype i = m_start; i < at; ++i) {
        if (m_data[i] == '\n' || (m_data[i] == '\r' && (i + 1 >= m_size || m_data[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    qsizetype column = 1;
    for (qsizetype i = lineStart; i < at; ++i)
        column += (static_cast<unsigned char>(m_data[i]) & 0xC0) != 0x80;
    const QString where = u"(line %1, column %2)"_s.arg(QString::number(line), QString::number(column));
    const QString file = quotedFileName(path);
    switch (m_failure) {
    case Failure::TooDeep:
        return u"%1 is refused: its elements are nested more than %2 deep %3."_s.arg(
            file, QString::number(kMaxXmlDepth), where);
    case Failure::EntityTooLarge:
        return u"%1 is refused: an entity in it expands to more text than any word list needs %2."_s.arg(file, where);
    case Failure::Refused:
        return u"%1 is refused: %2 %3."_s.arg(file, m_reason, where);
    case Failure::Malformed:
    case Failure::None:
        break;
    }
    return u"%1 is not well-formed XML: %2 %3."_s.arg(file, m_reason, where);
}

// The references of text or an attribute's value, raw as it stands at from: each must be one XML
// knows, or an entity the document declares that expands within the limits.
bool XmlScanner::checkReferences(QByteArrayView raw, qsizetype from)
{
    for (qsizetype at = raw.indexOf('&'); at >= 0; at = raw.indexOf('&', at + 1)) {
        const Reference ref = reference(raw, at);
        if (ref.length == 0)
            return failAt(from + at, u"an “&” that begins no reference"_s);
        if (ref.name.isEmpty())
            continue;
        const QString name = QString::fromUtf8(ref.name);
        const auto entity = m_entities->declared.constFind(ref.name.toByteArray());
        if (entity == m_entities->declared.cend()) {
            if (m_entities->moreElsewhere)
                continue;
            return failAt(from + at, u"the entity “%1” is not declared"_s.arg(name));
        }
        switch (entity->state) {
        case Entity::State::Text:
            m_expanded += entity->text.size();
            if (m_expanded > kEntityExpansionTotal)
                return failAt(from + at, {}, Failure::EntityTooLarge);
            break;
        case Entity::State::TooLarge:
            return failAt(from + at, {}, Failure::EntityTooLarge);
        case Entity::State::Recursive:
            return failAt(from + at, u"the entity “%1” refers to itself"_s.arg(name));
        case Entity::State::TooDeep:
            return failAt(from + at, u"its entity “%1” refers to entities more than %2 deep"_s.arg(
                                         name, QString::number(kMaxEntityNesting)),
                          Failure::Refused);
        case Entity::State::Markup:
            return failAt(from + at, u"its entity “%1” holds markup, which no word list needs"_s.arg(name),
                          Failure::Refused);
        case Entity::State::Undeclared:
            return failAt(from + at, u"the entity “%1” is not declared"_s.arg(QString::fromUtf8(entity->undeclared)));
        }
    }
    return true;
}

bool XmlScanner::scanText(qsizetype end, bool insideRoot)
{
    const QByteArrayView raw(m_data + m_at, end - m_at);
    if (!insideRoot) {
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (!isSpace(raw[i]))
                return failAt(m_at + i, u"text outside the root element"_s);
        }
        return true;
    }
    if (raw.contains(']')) {
        if (const qsizetype close = raw.indexOf("]]>"); close >= 0)
            return failAt(m_at + close, u"“]]>” in text"_s);
    }
    return !raw.contains('&') || checkReferences(raw, m_at);
}

// A qualified name at at: "name" or "prefix:name", the local part apart.
bool XmlScanner::scanName(qsizetype &at, QByteArrayView &qualified, QByteArrayView &local)
{
    const qsizetype start = at;
    qsizetype colon = -1;
    if (at >= m_size || !isNameStart(m_data[at]))
        return failAt(at, u"a name was expected"_s);
    while (at < m_size && isNameChar(m_data[at])) {
        if (m_data[at] == ':') {
            if (colon >= 0)
                return failAt(at, u"a name with two colons"_s);
            colon = at;
        }
        ++at;
    }
    if (colon == at - 1 || (colon >= 0 && !isNameStart(m_data[colon + 1])))
        return failAt(colon, u"a prefix without a name after it"_s);
    qualified = QByteArrayView(m_data + start, at - start);
    local = colon < 0 ? qualified : QByteArrayView(m_data + colon + 1, at - colon - 1);
    return true;
}

// After a start tag's name: its attributes, then ">" or "/>".
bool XmlScanner::scanAttributes(qsizetype &at)
{
    m_attributes.clear();
    QSet<QByteArrayView> names;
    for (;;) {
        const qsizetype before = at;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size)
            return failAt(at, u"the document ends inside a start tag"_s);
        if (m_data[at] == '>') {
            ++at;
            return true;
        }
        if (m_data[at] == '/') {
            if (at + 1 >= m_size || m_data[at + 1] != '>')
                return failAt(at, u"“/” not followed by “>” in a start tag"_s);
            at += 2;
            m_closeNext = true;
            return true;
        }
        if (at == before)
            return failAt(at, u"no space before an attribute"_s);
        QByteArrayView name;
        QByteArrayView local;
        if (!scanName(at, name, local))
            return false;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size || m_data[at] != '=')
            return failAt(at, u"an attribute without “=”"_s);
        ++at;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size || (m_data[at] != '"' && m_data[at] != '\''))
            return failAt(at, u"an attribute's value without quotes"_s);
        const char quote = m_data[at++];
        const void *close = std::memchr(m_data + at, quote, size_t(m_size - at));
        if (!close)
            return failAt(at, u"an attribute's value that is not closed"_s);
        const qsizetype valueEnd = static_cast<const char *>(close) - m_data;
        const QByteArrayView value(m_data + at, valueEnd - at);
        if (const qsizetype lt = value.indexOf('<'); lt >= 0)
            return failAt(at + lt, u"“<” in an attribute's value"_s);
        if (value.contains('&') && !checkReferences(value, at))
            return false;
        // Elements have a few attributes: past that many, a set finds a repeated name.
        constexpr std::size_t kFewAttributes = 16;
        bool repeated = false;
        if (m_attributes.size() < kFewAttributes) {
            for (const auto &[other, unused] : m_attributes)
                repeated = repeated || other == name;
        } else {
            if (names.isEmpty()) {
                for (const auto &[other, unused] : m_attributes)
                    names.insert(other);
            }
            repeated = names.contains(name);
            names.insert(name);
        }
        if (repeated)
            return failAt(at, u"the attribute “%1” given twice"_s.arg(QString::fromUtf8(name)));
        m_attributes.emplace_back(name, value);
        at = valueEnd + 1;
    }
}

// <?xml version="1.0" encoding="..." standalone="yes"?>, the parts in that order. The encoding was
// dealt with before the scanning.
bool XmlScanner::scanDeclaration(qsizetype end)
{
    const qsizetype base = m_at + 5;
    const QByteArrayView inside(m_data + base, end - base);
    const char *names[] = {"version", "encoding", "standalone"};
    int next = 0;
    int parts = 0;
    qsizetype at = 0;
    const QString malformed = u"a malformed XML declaration"_s;
    for (;;) {
        const qsizetype before = at;
        while (at < inside.size() && isSpace(inside[at]))
            ++at;
        if (at == inside.size())
            return parts > 0 || failAt(base + at, malformed);
        if (at == before)
            return failAt(base + at, malformed);
        qsizetype equals = at;
        while (equals < inside.size() && isNameChar(inside[equals]))
            ++equals;
        const QByteArrayView name = inside.sliced(at, equals - at);
        while (equals < inside.size() && isSpace(inside[equals]))
            ++equals;
        if (equals >= inside.size() || inside[equals] != '=')
            return failAt(base + at, malformed);
        while (next < 3 && name != names[next])
            ++next;
        if (next == 3 || (parts == 0 && next != 0))
            return failAt(base + at, malformed);
        ++parts;
        qsizetype open = equals + 1;
        while (open < inside.size() && isSpace(inside[open]))
            ++open;
        if (open >= inside.size() || (inside[open] != '"' && inside[open] != '\''))
            return failAt(base + open, malformed);
        const qsizetype close = inside.indexOf(inside[open], open + 1);
        if (close < 0)
            return failAt(base + open, malformed);
        const QByteArrayView value = inside.sliced(open + 1, close - open - 1);
        if (next == 0 && value != "1.0")
            return failAt(base + open + 1, u"XML version “%1”, which is not 1.0"_s.arg(QString::fromUtf8(value)));
        bool good = true;
        if (next == 1) {
            good = !value.isEmpty() && ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z'));
            for (const char c : value)
                good = good && (isNameChar(c) && c != ':' && static_cast<unsigned char>(c) < 0x80);
        } else if (next == 2) {
            good = value == "yes" || value == "no";
        }
        if (!good)
            return failAt(base + open + 1, malformed);
        ++next;
        at = close + 1;
    }
}

// The declarations between "[" and "]" of a document type: general entities with their value are
// kept; external ones, parameter entities, elements, attribute lists and notations are skipped.
bool XmlScanner::scanInternalSubset(QByteArrayView rest, qsizetype &at, Entities &entities)
{
    const qsizetype base = m_at;
    const QString malformed = u"a malformed document type declaration"_s;
    QHash<QByteArray, QByteArray> literals;
    std::vector<QByteArray> order;
    QHash<QByteArray, Entity> external;
    const auto spaces = [&] {
        const qsizetype before = at;
        while (at < rest.size() && isSpace(rest[at]))
            ++at;
        return at > before;
    };
    const auto quoted = [&](QByteArrayView &value) {
        if (at >= rest.size() || (rest[at] != '"' && rest[at] != '\''))
            return false;
        const qsizetype close = rest.indexOf(rest[at], at + 1);
        if (close < 0)
            return false;
        value = rest.sliced(at + 1, close - at - 1);
        at = close + 1;
        return true;
    };
    const auto name = [&](QByteArrayView &found) {
        const qsizetype start = at;
        if (at >= rest.size() || !isNameStart(rest[at]))
            return false;
        while (at < rest.size() && isNameChar(rest[at]))
            ++at;
        found = rest.sliced(start, at - start);
        return true;
    };
    for (;;) {
        spaces();
        if (at >= rest.size())
            return failAt(base + at, u"the document ends inside its document type declaration"_s);
        const QByteArrayView here = rest.sliced(at);
        if (here.startsWith(']')) {
            ++at;
            break;
        }
        if (here.startsWith("<!--")) {
            const qsizetype close = here.indexOf("-->", 4);
            if (close < 0)
                return failAt(base + at, u"a comment that is not closed"_s);
            at += close + 3;
        } else if (here.startsWith("<?")) {
            const qsizetype close = here.indexOf("?>");
            if (close < 0)
                return failAt(base + at, u"a processing instruction that is not closed"_s);
            at += close + 2;
        } else if (here.startsWith('%')) {
            // A parameter entity's declarations are not read.
            const qsizetype semicolon = here.indexOf(';');
            if (semicolon < 0)
                return failAt(base + at, malformed);
            entities.moreElsewhere = true;
            at += semicolon + 1;
        } else if (here.startsWith("<!ENTITY")) {
            const qsizetype declared = at;
            at += 8;
            if (!spaces())
                return failAt(base + at, malformed);
            bool parameter = false;
            if (at < rest.size() && rest[at] == '%') {
                parameter = true;
                ++at;
                if (!spaces())
                    return failAt(base + at, malformed);
            }
            QByteArrayView entityName;
            if (!name(entityName) || !spaces())
                return failAt(base + at, malformed);
            QByteArrayView value;
            if (rest.sliced(at).startsWith("SYSTEM") || rest.sliced(at).startsWith("PUBLIC")) {
                const int literalsGiven = rest.sliced(at).startsWith("SYSTEM") ? 1 : 2;
                at += 6;
                for (int i = 0; i < literalsGiven; ++i) {
                    if (!spaces() || !quoted(value))
                        return failAt(base + at, malformed);
                }
                if (spaces() && rest.sliced(at).startsWith("NDATA")) {
                    at += 5;
                    QByteArrayView notation;
                    if (!spaces() || !name(notation))
                        return failAt(base + at, malformed);
                }
                const QByteArray key = entityName.toByteArray();
                if (!parameter && !literals.contains(key) && !external.contains(key))
                    external.insert(key, Entity{});
            } else if (quoted(value)) {
                const QByteArray key = entityName.toByteArray();
                // The first declaration of a name counts.
                if (!parameter && !literals.contains(key) && !external.contains(key)) {
                    QByteArray text = value.toByteArray();
                    text.replace("\r\n", "\n");
                    text.replace('\r', '\n');
                    literals.insert(key, text);
                    order.push_back(key);
                }
            } else {
                return failAt(base + at, malformed);
            }
            spaces();
            if (at >= rest.size() || rest[at] != '>')
                return failAt(base + declared, malformed);
            ++at;
        } else if (here.startsWith("<!ELEMENT") || here.startsWith("<!ATTLIST") || here.startsWith("<!NOTATION")) {
            // Up to the ">" that ends it, past those in quoted values.
            ++at;
            char quote = 0;
            while (at < rest.size() && (quote != 0 || rest[at] != '>')) {
                if (quote != 0 && rest[at] == quote)
                    quote = 0;
                else if (quote == 0 && (rest[at] == '"' || rest[at] == '\''))
                    quote = rest[at];
                ++at;
            }
            if (at >= rest.size())
                return failAt(base + at, malformed);
            ++at;
        } else {
            return failAt(base + at, malformed);
        }
    }
    // In the order of their declarations, so that the same file always comes to the same entities.
    QHash<QByteArray, Entity> done = external;
    Expansions expansions{literals, done, {}, entities.moreElsewhere, 0};
    for (const QByteArray &declaredName : order)
        expandEntity(declaredName, expansions);
    entities.declared = std::move(done);
    return true;
}

// <!DOCTYPE name>, with SYSTEM "id" or PUBLIC "id" "id", and an internal subset in [ ].
bool XmlScanner::scanDoctype(QByteArrayView rest)
{
    const QString malformed = u"a malformed document type declaration"_s;
    if (m_rootSeen)
        return failAt(m_at, u"a document type declaration after the root element"_s);
    if (m_doctypeSeen)
        return failAt(m_at, u"a second document type declaration"_s);
    m_doctypeSeen = true;
    qsizetype at = 9;
    const auto spaces = [&] {
        const qsizetype before = at;
        while (at < rest.size() && isSpace(rest[at]))
            ++at;
        return at > before;
    };
    if (!spaces() || at >= rest.size() || !isNameStart(rest[at]))
        return failAt(m_at + at, malformed);
    while (at < rest.size() && isNameChar(rest[at]))
        ++at;
    Entities entities;
    bool spaced = spaces();
    if (spaced && (rest.sliced(at).startsWith("SYSTEM") || rest.sliced(at).startsWith("PUBLIC"))) {
        const int literals = rest.sliced(at).startsWith("SYSTEM") ? 1 : 2;
        at += 6;
        for (int i = 0; i < literals; ++i) {
            if (!spaces() || at >= rest.size() || (rest[at] != '"' && rest[at] != '\''))
                return failAt(m_at + at, malformed);
            const qsizetype close = rest.indexOf(rest[at], at + 1);
            if (close < 0)
                return failAt(m_at + at, malformed);
            at = close + 1;
        }
        // Never fetched: what it declares stays unknown.
        entities.moreElsewhere = true;
        spaces();
    }
    if (at < rest.size() && rest[at] == '[') {
        ++at;
        if (!scanInternalSubset(rest, at, entities))
            return false;
        spaces();
    }
    if (at >= rest.size() || rest[at] != '>')
        return failAt(m_at + at, malformed);
    m_entities = std::make_shared<const Entities>(std::move(entities));
    m_at += at + 1;
    return true;
}

bool XmlScanner::scanMarkup(Token &token)
{
    token = Token::Done; // nothing for the caller: a comment, a declaration
    const QByteArrayView rest(m_data + m_at, m_size - m_at);
    const char second = rest.size() > 1 ? rest[1] : '\0';
    if (second == '/')
        return scanEndTag(token);
    if (second != '!' && second != '?')
        return scanStartTag(token);
    if (rest.startsWith("<!--")) {
        const qsizetype dashes = rest.indexOf("--", 4);
        if (dashes < 0)
            return failAt(m_at, u"a comment that is not closed"_s);
        if (dashes + 2 >= rest.size() || rest[dashes + 2] != '>')
            return failAt(m_at + dashes, u"“--” inside a comment"_s);
        m_at += dashes + 3;
        return true;
    }
    if (rest.startsWith("<![CDATA[")) {
        if (m_open.empty())
            return failAt(m_at, u"a CDATA section outside the root element"_s);
        const qsizetype close = rest.indexOf("]]>", 9);
        if (close < 0)
            return failAt(m_at, u"a CDATA section that is not closed"_s);
        m_text = rest.sliced(9, close - 9);
        m_cdata = true;
        m_at += close + 3;
        token = Token::Text;
        return true;
    }
    if (rest.startsWith("<!DOCTYPE"))
        return scanDoctype(rest);
    if (second == '?') {
        const qsizetype close = rest.indexOf("?>");
        if (close < 0)
            return failAt(m_at, u"a processing instruction that is not closed"_s);
        qsizetype end = 2;
        while (end < close && isNameChar(rest[end]))
            ++end;
        const QByteArrayView target = rest.sliced(2, end - 2);
        if (target.isEmpty() || !isNameStart(target[0]) || (end < close && !isSpace(rest[end])))
            return failAt(m_at, u"a malformed processing instruction"_s);
        if (target.compare("xml", Qt::CaseInsensitive) == 0) {
            if (m_at != m_start || target != "xml")
                return failAt(m_at, u"an XML declaration that is not at the document's start"_s);
            if (!scanDeclaration(m_at + close))
                return false;
        }
        m_at += close + 2;
        return true;
    }
    return failAt(m_at, u"markup that XML does not know"_s);
}

bool XmlScanner::scanEndTag(Token &token)
{
    qsizetype at = m_at + 2;
    while (at < m_size && isNameChar(m_data[at]))
        ++at;
    const QByteArrayView name(m_data + m_at + 2, at - m_at - 2);
    while (at < m_size && isSpace(m_data[at]))
        ++at;
    if (at >= m_size || m_data[at] != '>')
        return failAt(at, u"a malformed end tag"_s);
    if (m_open.empty())
        return failAt(m_at, u"an end tag with no element open"_s);
    if (m_open.back() != name) {
        return failAt(m_at, u"the end tag </%1> does not close <%2>"_s.arg(QString::fromUtf8(name),
                                                                            QString::fromUtf8(m_open.back())));
    }
    m_open.pop_back();
    const qsizetype colon = name.indexOf(':');
    m_name = colon < 0 ? name : name.sliced(colon + 1);
    m_at = at + 1;
    token = Token::End;
    return true;
}

bool XmlScanner::scanStartTag(Token &token)
{
    qsizetype at = m_at + 1;
    QByteArrayView name;
    QByteArrayView local;
    if (!scanName(at, name, local))
        return false;
    if (m_open.empty() && m_rootSeen)
        return failAt(m_at, u"a second root element"_s);
    if (m_open.size() >= kMaxXmlDepth)
        return failAt(m_at, {}, Failure::TooDeep);
    if (!scanAttributes(at))
        return false;
    m_rootSeen = true;
    m_open.push_back(name);
    m_name = local;
    m_at = at;
    token = Token::Start;
    return true;
}

XmlScanner::Token XmlScanner::next()
{
    if (failed())
        return Token::Failed;
    if (m_closeNext) {
        m_closeNext = false;
        const QByteArrayView name = m_open.back();
        const qsizetype colon = name.indexOf(':');
        m_name = colon < 0 ? name : name.sliced(colon + 1);
        m_open.pop_back();
        return Token::End;
    }
    for (;;) {
        if (m_stop >= 0 && m_at >= m_stop) {
            const bool between = m_at == m_stop && m_open.size() == m_stopDepth;
            m_stop = -1;
            if (between) {
                m_stopped = true;
                return Token::Stopped;
            }
        }
        if (m_at >= m_size) {
            if (m_open.empty() && m_rootSeen)
                return Token::Done;
            return fail(m_at, m_rootSeen ? u"the document ends before its root element does"_s
                                         : u"the document has no root element"_s);
        }
        if (m_data[m_at] != '<') {
            const void *lt = std::memchr(m_data + m_at, '<', size_t(m_size - m_at));
            const qsizetype end = lt ? static_cast<const char *>(lt) - m_data : m_size;
            if (!scanText(end, !m_open.empty()))
                return Token::Failed;
            const QByteArrayView raw(m_data + m_at, end - m_at);
            m_at = end;
            if (m_open.empty())
                continue;
            m_text = raw;
            m_cdata = false;
            return Token::Text;
        }
        Token token = Token::Done;
        if (!scanMarkup(token))
            return Token::Failed;
        if (token != Token::Done)
            return token;
    }
}

bool XmlScanner::readNextStartElement()
{
    for (;;) {
        switch (next()) {
        case Token::Start:
            return true;
        case Token::Text:
            continue;
        default:
            return false;
        }
    }
}

QString XmlScanner::decoded(QByteArrayView raw, bool references, bool attribute) const
{
    QString text = fromUtf8KeepingMark(raw);
    if (text.contains(u'\r')) {
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u'\r', u'\n');
    }
    if (attribute) {
        text.replace(u'\n', u' ');
        text.replace(u'\t', u' ');
    }
    if (!references || !raw.contains('&'))
        return text;
    QString out;
    out.reserve(text.size());
    const QByteArray utf8 = text.toUtf8();
    qsizetype from = 0;
    for (qsizetype at = utf8.indexOf('&'); at >= 0; at = utf8.indexOf('&', from)) {
        out += fromUtf8KeepingMark(QByteArrayView(utf8).sliced(from, at - from));
        const Reference ref = reference(utf8, at);
        if (ref.name.isEmpty()) {
            out += textOf(ref.character);
        } else if (const auto entity = m_entities->declared.constFind(ref.name.toByteArray());
                   entity != m_entities->declared.cend() && entity->state == Entity::State::Text) {
            out += decoded(entity->text, true, attribute);
        }
        from = at + std::max<qsizetype>(ref.length, 1);
    }
    out += fromUtf8KeepingMark(QByteArrayView(utf8).sliced(from));
    return out;
}

QString XmlScanner::attribute(QLatin1StringView name) const
{
    for (const auto &[attribute, value] : m_attributes) {
        if (attribute == QByteArrayView(name.data(), name.size()))
            return decoded(value, true, true);
    }
    return {};
}

std::optional<QByteArrayView> XmlScanner::plainAttribute(QLatin1StringView name) const
{
    for (const auto &[attribute, value] : m_attributes) {
        if (attribute != QByteArrayView(name.data(), name.size()))
            continue;
        for (const char c : value) {
            if (c == '&' || c == '\r' || c == '\n' || c == '\t')
                return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

QString XmlScanner::readElementText()
{
    QString text;
    int depth = 0;
    for (;;) {
        switch (next()) {
        case Token::Text:
            // Most elements hold one piece of text, which is then the element's text as it is.
            if (text.isNull())
                text = decoded(m_text, !m_cdata, false);
            else
                text += decoded(m_text, !m_cdata, false);
            break;
        case Token::Start:
            ++depth;
            break;
        case Token::End:
            if (depth == 0)
                return text;
            --depth;
            break;
        default:
            return text;
        }
    }
}

void XmlScanner::skipCurrentElement()
{
    int depth = 1;
    while (depth > 0) {
        switch (next()) {
        case Token::Start:
            ++depth;
            break;
        case Token::End:
            --depth;
            break;
        case Token::Text:
            break;
        default:
            return;
        }
    }
}

bool XmlScanner::finish()
{
    for (;;) {
        const Token token = next();
        if (token == Token::Done)
            return true;
        if (token == Token::Failed)
            return false;
    }
}

} // namespace listfiles
