// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one XML reader of list files. It decodes a document of any encoding XML allows to UTF-8 first
// (a byte order mark or the declaration says which), then pulls elements the way QXmlStreamReader
// does, on the bytes themselves: comments and processing instructions are skipped, element names
// are matched by their local part (a prefix is kept only in the end tag it must match), the
// document type's own internal entities are expanded within a small limit, and nothing outside the
// file is ever fetched. The first thing that is not well-formed ends the reading with a sentence
// naming the line and column.
#pragma once

#include "listfiles/xml_doctype.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace listfiles {

// Elements nested deeper than this are in no word list; a file that has them is refused before the
// nesting costs anything.
inline constexpr std::size_t kMaxXmlDepth = 256;

// QString::fromUtf8() drops a byte order mark that begins what it decodes; inside a document
// U+FEFF is a character like any other, and is kept.
QString fromUtf8KeepingMark(QByteArrayView raw);

class XmlScanner
{
public:
    // A prefix of a document (its first kilobytes) is read up to its last complete tag; what the
    // cut leaves unfinished is no fault of the document.
    enum class Extent { Whole, Prefix };

    explicit XmlScanner(const QByteArray &bytes, Extent extent = Extent::Whole);

    // As QXmlStreamReader's: true at the next child element, false at the end of the current one.
    bool readNextStartElement();
    // The element's local name: "entry" for <entry> and for <k:entry>.
    QLatin1StringView name() const { return QLatin1StringView(m_name.data(), m_name.size()); }
    // The value of an attribute of the element just started, named as it is written ("id" is not
    // "k:id"); "" when absent.
    QString attribute(QLatin1StringView name) const;
    // The same, as the bytes stand in the file, when they are its value as they are (no reference,
    // no blank space that a value turns into spaces); nullopt otherwise, or when absent. Saves a
    // text for ids looked up by the ten thousand.
    std::optional<QByteArrayView> plainAttribute(QLatin1StringView name) const;
    // The text of the element just started and of all elements inside it; ends after its end tag.
    QString readElementText();
    void skipCurrentElement();
    // Reads what follows the root element; false when the document is not well-formed there.
    bool finish();
    bool failed() const { return m_failure != Failure::None; }
    // What is wrong, naming the file (path) and the line and column: one sentence.
    QString problem(const QString &path) const;

    // Reading a large element in two halves at once. resumedAt() is a copy of this scanner, standing
    // where this one stands (between two children of an element), that goes on from a later child's
    // start tag at the offset. stopAt() makes this one end there: readNextStartElement() is false at
    // the offset when it is reached between two children of the element open now, and reachedStop()
    // then true; reached anywhere else (inside a comment, deeper), the stop is dropped.
    qsizetype position() const { return m_at; }
    const char *data() const { return m_data; }
    qsizetype size() const { return m_size; }
    XmlScanner resumedAt(qsizetype at) const;
    void stopAt(qsizetype at);
    bool reachedStop() const { return m_stopped; }
    void dropStop() { m_stop = -1; }

private:
    enum class Token { Start, End, Text, Done, Failed, Stopped };
    enum class Failure { None, Malformed, TooDeep, EntityTooLarge, Refused };

    Token next();
    Token fail(qsizetype at, const QString &reason, Failure kind = Failure::Malformed);
    bool failAt(qsizetype at, const QString &reason, Failure kind = Failure::Malformed);
    bool checkCharacters();
    bool scanText(qsizetype end, bool insideRoot);
    bool checkReferences(QByteArrayView raw, qsizetype from);
    bool scanName(qsizetype &at, QByteArrayView &qualified, QByteArrayView &local);
    bool scanAttributes(qsizetype &at);
    bool scanMarkup(Token &token);
    bool scanStartTag(Token &token);
    bool scanEndTag(Token &token);
    bool scanDeclaration(qsizetype end);
    QString decoded(QByteArrayView raw, bool references, bool attribute) const;

    QByteArray m_owned; // the document, or what it decoded to in UTF-8
    const char *m_data;
    qsizetype m_size;
    qsizetype m_start = 0; // after a byte order mark
    qsizetype m_at = 0;
    std::vector<QByteArrayView> m_open; // qualified names
    QByteArrayView m_name;
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_attributes;
    QByteArrayView m_text;
    std::shared_ptr<const xml::Entities> m_entities;
    qsizetype m_expanded = 0; // bytes the document's references have expanded to so far
    bool m_cdata = false;
    bool m_closeNext = false; // a <tag/> ends right after it starts
    bool m_rootSeen = false;
    bool m_doctypeSeen = false;
    Failure m_failure = Failure::None;
    qsizetype m_failureAt = 0;
    QString m_reason;
    qsizetype m_stop = -1;
    std::size_t m_stopDepth = 0;
    bool m_stopped = false;
};

} // namespace listfiles
