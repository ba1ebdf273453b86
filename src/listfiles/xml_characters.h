// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// XML's characters, names and references, as the scanner meets them in UTF-8.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>

namespace listfiles::xml {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ASCII letters and "_", and any character beyond ASCII: the names of word lists are ASCII, and a
// name's other characters are not worth a table of Unicode's letters.
constexpr bool nameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

inline constexpr auto kNameChars = [] {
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

bool isXmlChar(char32_t c);

// Where the first byte that is not UTF-8, or the first character XML does not allow, stands in
// data; -1 when there is none. notUtf8 tells which of the two it is. A large text is checked in two
// halves at once.
qsizetype firstFault(const char *data, qsizetype size, bool &notUtf8);

// A reference at an '&': a predefined entity or a character reference (its character), or the
// name of another entity. length is 0 when what follows the '&' is no reference at all.
struct Reference {
    qsizetype length = 0;
    char32_t character = 0;
    QByteArrayView name; // another entity's name, when not empty
};
Reference reference(QByteArrayView text, qsizetype at);

// The character as text; QString::fromUcs4() would drop U+FEFF, taking it for a byte order mark.
QString textOf(char32_t character);

} // namespace listfiles::xml
