// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/xml_characters.h"

#include <cstring>
#include <thread>

namespace listfiles::xml {

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

namespace {

// Returns the offset of the first fault from data, or -1 when there is none. notUtf8 is written
// only when a fault is found, so after -1 it keeps whatever the caller put in it.
qsizetype firstFaultInOne(const char *data, qsizetype size, bool &notUtf8)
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
            // The first test means every byte is below 0x80. The second is nonzero only if some
            // byte is below 0x20. So "abcdefgh" is skipped whole, while a word holding a tab or a
            // newline falls through to the byte-by-byte path, which allows those three.
            if ((word & high) == 0 && ((word - 0x2020202020202020ULL) & ~word & high) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned c = *p;
        if (c < 0x80) {
            // A control byte is well-formed UTF-8 but not an XML character, hence notUtf8 false.
            if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) {
                notUtf8 = false;
                return p - begin;
            }
            ++p;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // 0xC0, 0xC1 (only overlong forms), 0xF5 and above (past U+10FFFF) and a stray
        // continuation byte 0x80–0xBF all leave length at 0.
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
        // Set before the checks, so each return up to the XML-character test reports a UTF-8
        // fault. A sequence cut off by the end of this range counts too.
        notUtf8 = true;
        if (length == 0 || end - p < length)
            return p - begin;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return p - begin;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Refuses overlong forms, surrogates and code points past U+10FFFF. For example, E0 80 80
        // decodes to 0, below 0x800, and F4 90 80 80 decodes to 0x110000.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF)
            || code > 0x10FFFF)
            return p - begin;
        // Well-formed UTF-8 whose character XML forbids, for example EF BF BE, which is U+FFFE.
        if (!isXmlChar(code)) {
            notUtf8 = false;
            return p - begin;
        }
        p += length;
    }
    return -1;
}

} // namespace

// A large file is checked in two halves at once, split where a character begins: more than three
// continuation bytes in a row are wrong anywhere, so a split among them finds them wrong too. The
// first fault in the file is the first half's, else the second's.
qsizetype firstFault(const char *data, qsizetype size, bool &notUtf8)
{
    constexpr qsizetype kHalvesFrom = 4 * 1024 * 1024;
    if (size < kHalvesFrom)
        return firstFaultInOne(data, size, notUtf8);
    qsizetype split = size / 2;
    for (int i = 0; i < 3 && (static_cast<unsigned char>(data[split]) & 0xC0) == 0x80; ++i)
        ++split;
    bool secondNotUtf8 = false;
    qsizetype secondFault = -1;
    // The thread reads and writes locals by reference, so join() must come before they are read
    // and before the function returns.
    std::thread second([&] { secondFault = firstFaultInOne(data + split, size - split, secondNotUtf8); });
    const qsizetype fault = firstFaultInOne(data, split, notUtf8);
    second.join();
    // A fault in the first half is earlier in the file, so it wins. With none in either half,
    // fault is -1. A second-half fault 100 bytes past a split at 5 MiB is reported at 5 MiB + 100.
    if (fault >= 0 || secondFault < 0)
        return fault;
    notUtf8 = secondNotUtf8;
    return split + secondFault;
}

// at is the offset of the '&'. For "&amp;" at 0, end stops at 4, the name is "amp" and length is
// 5.
Reference reference(QByteArrayView text, qsizetype at)
{
    Reference found;
    qsizetype end = at + 1;
    // The name may hold at most 64 bytes. A longer one, "&;" or a missing ';' leaves length at 0.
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
    // A name that is not predefined is only checked and returned, with character left at 0. What
    // it stands for is the caller's to find.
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
    // Only a lowercase 'x' marks hexadecimal, so "&#x41;" gives 'A' with length 6, while "&#X41;"
    // has the non-digit 'X' and is refused.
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
        // Checked after each digit, so the value never overflows char32_t, however many digits
        // there are.
        if (value > 0x10FFFF)
            return found;
    }
    // "&#0;" and "&#xD800;" are refused like a malformed reference.
    if (!isXmlChar(value))
        return found;
    found.character = value;
    found.length = end - at + 1;
    return found;
}

// Outside the Basic Multilingual Plane a surrogate pair is made. U+1F600 becomes D83D DE00.
QString textOf(char32_t character)
{
    if (character < 0x10000)
        return QString(QChar(char16_t(character)));
    const QChar pair[] = {QChar(QChar::highSurrogate(character)), QChar(QChar::lowSurrogate(character))};
    return QString(pair, 2);
}

} // namespace listfiles::xml
