// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/xml_scanner.h"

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

// ASCII names without a namespace prefix: any other name is left to QXmlStreamReader.
constexpr bool nameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr auto kNameChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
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

// Valid UTF-8 of characters XML allows, and nothing else.
bool plainUtf8(const char *data, qsizetype size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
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
            if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
                return false;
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
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || !isXmlChar(code))
            return false;
        p += length;
    }
    return true;
}

// A large file is checked in two halves at once, split where a character begins: more than three
// continuation bytes in a row are wrong anywhere, so a split among them finds them wrong too.
bool plainUtf8InHalves(const char *data, qsizetype size)
{
    constexpr qsizetype kHalvesFrom = 4 * 1024 * 1024;
    if (size < kHalvesFrom)
        return plainUtf8(data, size);
    qsizetype split = size / 2;
    for (int i = 0; i < 3 && (static_cast<unsigned char>(data[split]) & 0xC0) == 0x80; ++i)
        ++split;
    bool secondGood = false;
    std::thread second([&] { secondGood = plainUtf8(data + split, size - split); });
    const bool firstGood = plainUtf8(data, split);
    second.join();
    return firstGood && secondGood;
}

// At an '&': the length of a predefined entity or character reference, and its character; 0 when
// it is neither.
qsizetype reference(QByteArrayView text, qsizetype at, char32_t &character)
{
    const qsizetype semicolon = text.indexOf(';', at);
    if (semicolon < 0 || semicolon - at > 12)
        return 0;
    const QByteArrayView name = text.sliced(at + 1, semicolon - at - 1);
    static const std::pair<const char *, char32_t> predefined[] = {
        {"lt", u'<'}, {"gt", u'>'}, {"amp", u'&'}, {"quot", u'"'}, {"apos", u'\''}};
    for (const auto &[word, value] : predefined) {
        if (name == word) {
            character = value;
            return semicolon - at + 1;
        }
    }
    if (name.size() < 2 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x';
    const QByteArrayView digits = name.sliced(hex ? 2 : 1);
    if (digits.isEmpty())
        return 0;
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
            return 0;
        value = value * (hex ? 16 : 10) + char32_t(digit);
        if (value > 0x10FFFF)
            return 0;
    }
    if (!isXmlChar(value))
        return 0;
    character = value;
    return semicolon - at + 1;
}

bool referencesValid(QByteArrayView text)
{
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
        char32_t character = 0;
        if (reference(text, at, character) == 0)
            return false;
    }
    return true;
}

} // namespace

QString fromUtf8KeepingMark(QByteArrayView raw)
{
    QString text = QString::fromUtf8(raw);
    if (raw.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar(0xFEFF));
    return text;
}

namespace {

QString decoded(QByteArrayView raw, bool references, bool attribute)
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
        char32_t character = 0;
        const qsizetype length = reference(utf8, at, character);
        out += QString::fromUcs4(&character, 1);
        from = at + length;
    }
    out += fromUtf8KeepingMark(QByteArrayView(utf8).sliced(from));
    return out;
}

} // namespace

XmlScanner::XmlScanner(const QByteArray &bytes) : m_data(bytes.constData()), m_size(bytes.size())
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        m_at = 3;
    m_gaveUp = !plainUtf8InHalves(m_data, m_size);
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

XmlScanner::Token XmlScanner::giveUp()
{
    m_gaveUp = true;
    return Token::GaveUp;
}

bool XmlScanner::scanText(qsizetype end, bool insideRoot)
{
    const QByteArrayView raw(m_data + m_at, end - m_at);
    if (!insideRoot) {
        for (const char c : raw) {
            if (!isSpace(c))
                return false;
        }
        return true;
    }
    return (!raw.contains(']') || !raw.contains("]]>")) && referencesValid(raw);
}

// After a start tag's name: its attributes, then ">" or "/>".
bool XmlScanner::scanAttributes(qsizetype &at)
{
    m_attributes.clear();
    for (;;) {
        const qsizetype before = at;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size)
            return false;
        if (m_data[at] == '>') {
            ++at;
            return true;
        }
        if (m_data[at] == '/') {
            if (at + 1 >= m_size || m_data[at + 1] != '>')
                return false;
            at += 2;
            m_closeNext = true;
            return true;
        }
        if (at == before || !isNameStart(m_data[at]))
            return false;
        const qsizetype nameStart = at;
        while (at < m_size && isNameChar(m_data[at]))
            ++at;
        const QByteArrayView name(m_data + nameStart, at - nameStart);
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size || m_data[at] != '=')
            return false;
        ++at;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size || (m_data[at] != '"' && m_data[at] != '\''))
            return false;
        const char quote = m_data[at++];
        const void *close = std::memchr(m_data + at, quote, size_t(m_size - at));
        if (!close)
            return false;
        const qsizetype valueEnd = static_cast<const char *>(close) - m_data;
        const QByteArrayView value(m_data + at, valueEnd - at);
        // A character reference in a value escapes the normalisation of its spaces: left to Qt.
        if (value.contains('<') || value.contains("&#") || !referencesValid(value))
            return false;
        for (const auto &[other, unused] : m_attributes) {
            if (other == name)
                return false;
        }
        m_attributes.emplace_back(name, value);
        at = valueEnd + 1;
    }
}

// <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, the parts in that order.
bool XmlScanner::checkDeclaration(qsizetype end)
{
    const QByteArrayView inside(m_data + m_at + 5, end - m_at - 5);
    const char *names[] = {"version", "encoding", "standalone"};
    int next = 0;
    int parts = 0;
    qsizetype at = 0;
    for (;;) {
        const qsizetype before = at;
        while (at < inside.size() && isSpace(inside[at]))
            ++at;
        if (at == inside.size())
            return next > 0;
        if (at == before)
            return false;
        const qsizetype equals = inside.indexOf('=', at);
        if (equals < 0)
            return false;
        const QByteArrayView name = inside.sliced(at, equals - at);
        while (next < 3 && name != names[next])
            ++next;
        if (next == 3 || (parts == 0 && next != 0))
            return false;
        ++parts;
        if (equals + 1 >= inside.size() || (inside[equals + 1] != '"' && inside[equals + 1] != '\''))
            return false;
        const qsizetype close = inside.indexOf(inside[equals + 1], equals + 2);
        if (close < 0)
            return false;
        const QByteArrayView value = inside.sliced(equals + 2, close - equals - 2);
        const bool good = next == 0   ? value == "1.0"
                          : next == 1 ? value.compare("UTF-8", Qt::CaseInsensitive) == 0
                                      : (value == "yes" || value == "no");
        if (!good)
            return false;
        ++next;
        at = close + 1;
    }
}

bool XmlScanner::scanMarkup(Token &token)
{
    token = Token::Done; // nothing for the caller: a comment, a declaration
    const QByteArrayView rest(m_data + m_at, m_size - m_at);
    const char second = rest.size() > 1 ? rest[1] : '\0';
    if (isNameStart(second))
        return scanStartTag(token);
    if (second == '/')
        return scanEndTag(token);
    if (rest.startsWith("<!--")) {
        const qsizetype dashes = rest.indexOf("--", 4);
        if (dashes < 0 || dashes + 2 >= rest.size() || rest[dashes + 2] != '>')
            return false;
        m_at += dashes + 3;
        return true;
    }
    if (rest.startsWith("<![CDATA[")) {
        const qsizetype close = rest.indexOf("]]>", 9);
        if (m_open.empty() || close < 0)
            return false;
        m_text = rest.sliced(9, close - 9);
        m_cdata = true;
        m_at += close + 3;
        token = Token::Text;
        return true;
    }
    if (rest.startsWith("<!DOCTYPE")) {
        // <!DOCTYPE name>, or with SYSTEM "id" or PUBLIC "id" "id": an internal subset is Qt's.
        if (m_rootSeen || m_doctypeSeen)
            return false;
        m_doctypeSeen = true;
        qsizetype at = 9;
        if (at >= rest.size() || !isSpace(rest[at]))
            return false;
        while (at < rest.size() && isSpace(rest[at]))
            ++at;
        if (at >= rest.size() || !isNameStart(rest[at]))
            return false;
        while (at < rest.size() && isNameChar(rest[at]))
            ++at;
        int literals = 0;
        const auto spaces = [&] {
            const qsizetype before = at;
            while (at < rest.size() && isSpace(rest[at]))
                ++at;
            return at > before;
        };
        bool spaced = spaces();
        if (spaced && (rest.sliced(at).startsWith("SYSTEM") || rest.sliced(at).startsWith("PUBLIC"))) {
            literals = rest.sliced(at).startsWith("SYSTEM") ? 1 : 2;
            at += 6;
            for (int i = 0; i < literals; ++i) {
                if (!spaces() || at >= rest.size() || (rest[at] != '"' && rest[at] != '\''))
                    return false;
                const qsizetype close = rest.indexOf(rest[at], at + 1);
                if (close < 0)
                    return false;
                // Qt holds its own views on what an identifier may hold: only the usual ones here.
                for (const char c : rest.sliced(at + 1, close - at - 1)) {
                    if (!isNameChar(c) && c != ' ' && c != '/' && c != ':')
                        return false;
                }
                at = close + 1;
            }
            spaces();
        }
        if (at >= rest.size() || rest[at] != '>')
            return false;
        m_at += at + 1;
        return true;
    }
    if (rest.startsWith("<?")) {
        // Only the XML declaration, where it belongs; other instructions are Qt's.
        const qsizetype close = rest.indexOf("?>");
        const qsizetype start = QByteArrayView(m_data, m_size).startsWith("\xEF\xBB\xBF") ? 3 : 0;
        if (close < 0 || m_at != start || !rest.startsWith("<?xml") || close < 5)
            return false;
        if (!checkDeclaration(m_at + close))
            return false;
        m_at += close + 2;
        return true;
    }
    return false;
}

bool XmlScanner::scanEndTag(Token &token)
{
    qsizetype at = m_at + 2;
    while (at < m_size && isNameChar(m_data[at]))
        ++at;
    const QByteArrayView name(m_data + m_at + 2, at - m_at - 2);
    while (at < m_size && isSpace(m_data[at]))
        ++at;
    if (at >= m_size || m_data[at] != '>' || m_open.empty() || m_open.back() != name)
        return false;
    m_open.pop_back();
    m_name = name;
    m_at = at + 1;
    token = Token::End;
    return true;
}

bool XmlScanner::scanStartTag(Token &token)
{
    qsizetype at = m_at + 1;
    while (at < m_size && isNameChar(m_data[at]))
        ++at;
    const QByteArrayView name(m_data + m_at + 1, at - m_at - 1);
    if ((m_open.empty() && m_rootSeen) || m_open.size() >= kMaxXmlDepth)
        return false; // a second root, or nesting for the strict reader to refuse
    if (!scanAttributes(at))
        return false;
    m_rootSeen = true;
    m_open.push_back(name);
    m_name = name;
    m_at = at;
    token = Token::Start;
    return true;
}

XmlScanner::Token XmlScanner::next()
{
    if (m_gaveUp)
        return Token::GaveUp;
    if (m_closeNext) {
        m_closeNext = false;
        m_name = m_open.back();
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
        if (m_at >= m_size)
            return m_open.empty() && m_rootSeen ? Token::Done : giveUp();
        if (m_data[m_at] != '<') {
            const void *lt = std::memchr(m_data + m_at, '<', size_t(m_size - m_at));
            const qsizetype end = lt ? static_cast<const char *>(lt) - m_data : m_size;
            if (!scanText(end, !m_open.empty()))
                return giveUp();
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
            return giveUp();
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
        if (token == Token::GaveUp)
            return false;
    }
}

} // namespace listfiles
