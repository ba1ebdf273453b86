// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/xml_scanner.h"

#include "listfiles/reading_helpers.h"
#include "listfiles/xml_characters.h"
#include "listfiles/xml_encoding.h"

#include <QSet>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace listfiles {

using namespace xml;

// Decodes raw as UTF-8 and, when it begins with a UTF-8 byte order mark, puts U+FEFF back in
// front, so a piece of text cut from inside a document keeps every character it holds.
QString fromUtf8KeepingMark(QByteArrayView raw)
{
    QString text = QString::fromUtf8(raw);
    if (raw.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar(0xFEFF));
    return text;
}

// m_entities starts as an empty set of declarations, so reference lookups work in a document
// without a document type. m_owned is replaced at once by what toUtf8() returns, and m_data and
// m_size are taken from it again.
XmlScanner::XmlScanner(const QByteArray &bytes, Extent extent)
    : m_owned(bytes), m_data(m_owned.constData()), m_size(m_owned.size()), m_entities(std::make_shared<const xml::Entities>())
{
    const Utf8Document document = toUtf8(bytes, extent == Extent::Prefix);
    m_owned = document.bytes;
    m_data = m_owned.constData();
    m_size = m_owned.size();
    m_start = m_at = document.start;
    // A decoding fault is recorded with m_size already set, so problem() can still count lines in
    // the decoded bytes. The character check is skipped, because the bytes are not a usable
    // document.
    if (!document.fault.isEmpty()) {
        failAt(document.faultAt, document.fault, document.refused ? Failure::Refused : Failure::Malformed);
        return;
    }
    // A prefix is cut after its last ">". For example, 4096 bytes whose last ">" is at offset 4000
    // leave m_size at 4001. A prefix with no ">" gets a size of -1 + 1 = 0. Any character cut
    // short at the end lies beyond that point, so checkCharacters() never sees it.
    if (extent == Extent::Prefix) {
        const QByteArrayView text(m_data, m_size);
        m_size = text.lastIndexOf('>') + 1;
    }
    checkCharacters();
}

bool XmlScanner::checkCharacters()
{
    bool notUtf8 = false;
    // firstFault() gives a negative offset when every byte passes, and otherwise says in notUtf8
    // which of the two faults it found.
    const qsizetype fault = firstFault(m_data, m_size, notUtf8);
    if (fault < 0)
        return true;
    return failAt(fault, notUtf8 ? u"a byte that is not UTF-8"_s : u"a character that XML does not allow"_s);
}

// The copy keeps the open elements, the entities, the root flag and the expansion count, then
// grows apart from this scanner. A pending "<tag/>" end and any stop are cleared, so the copy does
// not end an element or stop where only this scanner should.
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
    // The depth is recorded now, so next() reports the stop only when it is met at this same
    // depth, between two children of the element open now.
    m_stopDepth = m_open.size();
    m_stopped = false;
}

// Only the first failure is kept; later calls change nothing. Returning false lets the scanning
// steps write "return failAt(...)" and pass the failure up.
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
    // Counting starts after any byte order mark. A "\r" followed by "\n" is not counted itself, so
    // "\r\n" adds one line, at its "\n".
    qsizetype line = 1;
    qsizetype lineStart = m_start;
    for (qsizetype i = m_start; i < at; ++i) {
        if (m_data[i] == '\n' || (m_data[i] == '\r' && (i + 1 >= m_size || m_data[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character. For "é" (C3
    // A9) only C3 counts, so the column grows by one.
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
    // raw must already hold a "&" for this to do anything; callers test that first. Offsets are
    // reported as from + at, so they point into the whole document.
    for (qsizetype at = raw.indexOf('&'); at >= 0; at = raw.indexOf('&', at + 1)) {
        const Reference ref = reference(raw, at);
        // A length of 0 means no reference could be read at this "&". An empty name is the case
        // that decoded() expands as a character reference, and it needs no declaration.
        if (ref.length == 0)
            return failAt(from + at, u"an “&” that begins no reference"_s);
        if (ref.name.isEmpty())
            continue;
        const QString name = QString::fromUtf8(ref.name);
        const auto entity = m_entities->declared.constFind(ref.name.toByteArray());
        if (entity == m_entities->declared.cend()) {
            // When moreElsewhere is set, a name the document type does not declare is let through
            // rather than failed.
            if (m_entities->moreElsewhere)
                continue;
            return failAt(from + at, u"the entity “%1” is not declared"_s.arg(name));
        }
        switch (entity->state) {
        case Entity::State::Text:
            // m_expanded adds up over every reference in the whole document, not per value. The
            // limit therefore also catches many small entities used often.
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
    // Before the root element opens and after it closes, only blank space may stand between pieces
    // of markup.
    if (!insideRoot) {
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (!isSpace(raw[i]))
                return failAt(m_at + i, u"text outside the root element"_s);
        }
        return true;
    }
    // Looking for "]" first avoids the three-byte search in the common text that has none.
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
    // The first byte must be able to start a name; later bytes only need to be name characters.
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
    // A colon must be followed by a character that can start a name. For example, "a:" fails
    // because the colon is the last byte, and "a:1" fails because "1" cannot start a name. Both
    // are reported at the colon.
    if (colon == at - 1 || (colon >= 0 && !isNameStart(m_data[colon + 1])))
        return failAt(colon, u"a prefix without a name after it"_s);
    qualified = QByteArrayView(m_data + start, at - start);
    local = colon < 0 ? qualified : QByteArrayView(m_data + colon + 1, at - colon - 1);
    return true;
}

// After a start tag's name: its attributes, then ">" or "/>".
bool XmlScanner::scanAttributes(qsizetype &at)
{
    // m_attributes holds views into the document and is cleared on each start tag. What
    // attribute() and plainAttribute() see is always the last start tag's attributes.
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
        // at is still at before when no blank space was skipped. Right after the element's name,
        // this also makes "<a b='1'c='2'>" fail at "c".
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
        // The value ends at the first matching quote; the other quote may appear inside it.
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
        // Names are compared as written, prefix included. For up to 16 attributes a linear scan is
        // enough. At the 17th, the set is filled once with all names so far, and after that each
        // new name is checked and added in it.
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
        // at moves past the closing quote, so the next turn must find blank space, ">" or "/>".
        at = valueEnd + 1;
    }
}

// <?xml version="1.0" encoding="..." standalone="yes"?>, the parts in that order. The encoding was
// dealt with before the scanning.
bool XmlScanner::scanDeclaration(qsizetype end)
{
    // end is the offset of "?>". The 5 skips "<?xml", so inside is what lies between "<?xml" and
    // "?>".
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
        // Blank space alone may end the declaration, but only after at least one part. An empty
        // "<?xml?>" fails.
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
        // next only moves forward, so each part may appear once and only in the list's order. For
        // example, after "standalone" next is 3, so a later "encoding" fails, and a second
        // "version" also fails because the search starts after it.
        while (next < 3 && name != names[next])
            ++next;
        // The first part must be "version".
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
            // The encoding name is checked only for its form: an ASCII letter first, then ASCII
            // name characters without a colon. Its value has already been used by toUtf8().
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

bool XmlScanner::scanMarkup(Token &token)
{
    // Done here means the markup was read and gives the caller no token, as with a comment or a
    // declaration.
    token = Token::Done; // nothing for the caller: a comment, a declaration
    const QByteArrayView rest(m_data + m_at, m_size - m_at);
    const char second = rest.size() > 1 ? rest[1] : '\0';
    if (second == '/')
        return scanEndTag(token);
    if (second != '!' && second != '?')
        return scanStartTag(token);
    if (rest.startsWith("<!--")) {
        // The first "--" after "<!--" must be the comment's end. In "<!-- a -- b -->" the fault is
        // reported at the first "--".
        const qsizetype dashes = rest.indexOf("--", 4);
        if (dashes < 0)
            return failAt(m_at, u"a comment that is not closed"_s);
        if (dashes + 2 >= rest.size() || rest[dashes + 2] != '>')
            return failAt(m_at + dashes, u"“--” inside a comment"_s);
        m_at += dashes + 3;
        return true;
    }
    if (rest.startsWith("<![CDATA[")) {
        // m_open is empty both before and after the root element, so CDATA is refused in either
        // place.
        if (m_open.empty())
            return failAt(m_at, u"a CDATA section outside the root element"_s);
        const qsizetype close = rest.indexOf("]]>", 9);
        if (close < 0)
            return failAt(m_at, u"a CDATA section that is not closed"_s);
        m_text = rest.sliced(9, close - 9);
        // m_cdata makes readElementText() take the section's bytes without expanding references.
        m_cdata = true;
        m_at += close + 3;
        token = Token::Text;
        return true;
    }
    if (rest.startsWith("<!DOCTYPE")) {
        if (m_rootSeen)
            return failAt(m_at, u"a document type declaration after the root element"_s);
        if (m_doctypeSeen)
            return failAt(m_at, u"a second document type declaration"_s);
        m_doctypeSeen = true;
        qsizetype length = 0;
        Entities entities;
        DoctypeFault fault;
        if (!readDoctype(rest, length, entities, fault))
            return failAt(m_at + fault.at, fault.reason);
        // A new shared entity set replaces the empty one. Copies made by resumedAt() before this
        // point keep the old set.
        m_entities = std::make_shared<const Entities>(std::move(entities));
        m_at += length;
        return true;
    }
    if (second == '?') {
        const qsizetype close = rest.indexOf("?>");
        if (close < 0)
            return failAt(m_at, u"a processing instruction that is not closed"_s);
        qsizetype end = 2;
        while (end < close && isNameChar(rest[end]))
            ++end;
        const QByteArrayView target = rest.sliced(2, end - 2);
        // The target must be a name, followed either by blank space or directly by "?>".
        if (target.isEmpty() || !isNameStart(target[0]) || (end < close && !isSpace(rest[end])))
            return failAt(m_at, u"a malformed processing instruction"_s);
        // Any target that spells "xml" in any case is reserved. Only the exact lowercase "xml" at
        // the document's start is accepted, and it is read as the declaration.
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
    // Only name characters are read here. An empty or odd name then fails as a mismatch with the
    // innermost open element, which is compared by its qualified name.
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
    // The end tag's local part becomes the name, as a start tag's does.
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
    // The name is read first, so a bad name is reported before a second root. Depth is checked
    // before the attributes, so a nesting fault points at the tag's "<".
    if (m_open.empty() && m_rootSeen)
        return failAt(m_at, u"a second root element"_s);
    if (m_open.size() >= kMaxXmlDepth)
        return failAt(m_at, {}, Failure::TooDeep);
    if (!scanAttributes(at))
        return false;
    // The root counts as seen only once its whole start tag has been read.
    m_rootSeen = true;
    m_open.push_back(name);
    m_name = local;
    m_at = at;
    token = Token::Start;
    return true;
}

XmlScanner::Token XmlScanner::next()
{
    // A failure is final. Every later call returns Failed without reading on.
    if (failed())
        return Token::Failed;
    // For "<tag/>", scanAttributes() only set this flag. The end is given on the following call,
    // so the caller first sees Start with its attributes.
    if (m_closeNext) {
        m_closeNext = false;
        const QByteArrayView name = m_open.back();
        const qsizetype colon = name.indexOf(':');
        m_name = colon < 0 ? name : name.sliced(colon + 1);
        m_open.pop_back();
        return Token::End;
    }
    for (;;) {
        // The stop is checked before each piece of text or markup. If m_at jumps past the offset,
        // for example over a comment, or reaches it at another depth, the stop is dropped without
        // a Stopped token.
        if (m_stop >= 0 && m_at >= m_stop) {
            const bool between = m_at == m_stop && m_open.size() == m_stopDepth;
            m_stop = -1;
            if (between) {
                m_stopped = true;
                return Token::Stopped;
            }
        }
        // Running out of bytes is Done only after a root element has opened and closed.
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
            // Blank space outside the root was checked by scanText() and is skipped without a
            // token.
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
        // Text is passed over. End, Done, Failed and Stopped all end the search with false, so the
        // caller tells them apart with failed() and reachedStop().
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
    // Line ends are made "\n" before anything else. In an attribute, "\n" and "\t" then become
    // spaces, so "a\r\nb" turns into "a b". A character that a character reference yields is added
    // after this and kept as it is.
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
    // The text is turned back into UTF-8 so that reference() can work on byte offsets. The pieces
    // between references are decoded again one by one.
    const QByteArray utf8 = text.toUtf8();
    qsizetype from = 0;
    for (qsizetype at = utf8.indexOf('&'); at >= 0; at = utf8.indexOf('&', from)) {
        out += fromUtf8KeepingMark(QByteArrayView(utf8).sliced(from, at - from));
        const Reference ref = reference(utf8, at);
        if (ref.name.isEmpty()) {
            out += textOf(ref.character);
        } else if (const auto entity = m_entities->declared.constFind(ref.name.toByteArray());
                   entity != m_entities->declared.cend() && entity->state == Entity::State::Text) {
            // A declared text entity is decoded recursively with the same attribute rule. A name
            // that is not declared, or whose entity is not plain text, adds nothing.
            out += decoded(entity->text, true, attribute);
        }
        // Moving at least one byte keeps the loop going past a "&" that begins no reference.
        from = at + std::max<qsizetype>(ref.length, 1);
    }
    out += fromUtf8KeepingMark(QByteArrayView(utf8).sliced(from));
    return out;
}

QString XmlScanner::attribute(QLatin1StringView name) const
{
    for (const auto &[attribute, value] : m_attributes) {
        // The first attribute with that qualified name wins; scanAttributes() has already refused
        // repeated names.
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
            // These are the bytes that decoded() would change. A value without them is the same as
            // its decoded text, so the view is returned as it stands. It stays valid only until
            // the next start tag is read.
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
        // Done, Failed or Stopped return the text read so far; failed() tells whether it is the
        // element's whole text.
        default:
            return text;
        }
    }
}

void XmlScanner::skipCurrentElement()
{
    // A start tag must have just been read. For "<a/>", the pending end from next() brings depth
    // to 0 at once.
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
        // A Stopped token neither ends nor fails the loop. The stop has been dropped by then, so
        // reading goes on to the document's end.
        if (token == Token::Done)
            return true;
        if (token == Token::Failed)
            return false;
    }
}

} // namespace listfiles
