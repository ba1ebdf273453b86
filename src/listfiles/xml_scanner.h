// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A quick reader for the plain XML that vocabulary programs write: UTF-8, ASCII element names, the
// five predefined entities and character references, no DTD subset. It pulls elements the way
// QXmlStreamReader does and gives up at the first thing outside that plain form (or not
// well-formed), leaving such files to QXmlStreamReader, which says what is wrong with them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <vector>

namespace listfiles {

// Elements nested deeper than this are in no word list; a file that has them is refused (the quick
// reader gives up, and the strict one names where) before the nesting costs anything.
inline constexpr std::size_t kMaxXmlDepth = 256;

// QString::fromUtf8() drops a byte order mark that begins what it decodes; inside a document
// U+FEFF is a character like any other, and QXmlStreamReader keeps it.
QString fromUtf8KeepingMark(QByteArrayView raw);

class XmlScanner
{
public:
    explicit XmlScanner(const QByteArray &bytes);

    // As QXmlStreamReader's: true at the next child element, false at the end of the current one.
    bool readNextStartElement();
    QLatin1StringView name() const { return QLatin1StringView(m_name.data(), m_name.size()); }
    // The value of an attribute of the element just started, "" when absent.
    QString attribute(QLatin1StringView name) const;
    // The same, as the bytes stand in the file, when they are its value as they are (no reference,
    // no blank space that a value turns into spaces); nullopt otherwise, or when absent. Saves a
    // text for ids looked up by the ten thousand.
    std::optional<QByteArrayView> plainAttribute(QLatin1StringView name) const;
    // The text of the element just started and of all elements inside it; ends after its end tag.
    QString readElementText();
    void skipCurrentElement();
    // Reads what follows the root element; false when it gave up anywhere.
    bool finish();
    bool gaveUp() const { return m_gaveUp; }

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
    enum class Token { Start, End, Text, Done, GaveUp, Stopped };

    Token next();
    Token giveUp();
    bool scanText(qsizetype end, bool insideRoot);
    bool scanAttributes(qsizetype &at);
    bool scanMarkup(Token &token);
    bool scanStartTag(Token &token);
    bool scanEndTag(Token &token);
    bool checkDeclaration(qsizetype end);

    const char *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
    std::vector<QByteArrayView> m_open;
    QByteArrayView m_name;
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_attributes;
    QByteArrayView m_text;
    bool m_cdata = false;
    bool m_closeNext = false; // a <tag/> ends right after it starts
    bool m_rootSeen = false;
    bool m_doctypeSeen = false;
    bool m_gaveUp = false;
    qsizetype m_stop = -1;
    std::size_t m_stopDepth = 0;
    bool m_stopped = false;
};

} // namespace listfiles
