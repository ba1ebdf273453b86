// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/xml_encoding.h"

#include "listfiles/xml_characters.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace listfiles::xml {

namespace {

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

} // namespace

Utf8Document toUtf8(const QByteArray &bytes, bool prefix)
{
    Utf8Document document{bytes, 0, {}, 0, false};
    const QByteArrayView view(bytes);
    std::optional<QStringDecoder> decoder;
    QByteArray name;
    if (view.startsWith("\xEF\xBB\xBF")) {
        // The mark tells UTF-8, whatever the declaration says.
        document.start = 3;
        return document;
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
            return document;
        name = encoding.toByteArray();
        decoder.emplace(name.constData());
        if (!decoder->isValid()) {
            document.fault = u"its encoding “%1” is not one Pitrenka can read"_s.arg(QString::fromLatin1(name));
            document.faultAt = at;
            document.refused = true;
            return document;
        }
    }
    const QString text = (*decoder)(view);
    document.bytes = text.toUtf8();
    if (decoder->hasError() && !prefix) {
        document.fault = u"a byte that is not %1"_s.arg(QString::fromLatin1(name));
        document.faultAt = std::max<qsizetype>(document.bytes.indexOf("\xEF\xBF\xBD"), 0);
    }
    return document;
}

} // namespace listfiles::xml
