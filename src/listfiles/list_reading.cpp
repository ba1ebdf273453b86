// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/list_reading.h"

#include "platform/memory_hints.h"
#include "platform/regular_file.h"
#include "listfiles/delimited_reader.h"
#include "listfiles/kvtml_reader.h"
#include "listfiles/reading_helpers.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace listfiles {

namespace {

// Whether the text that bytes begin with, after a byte order mark and blank space, starts with
// what: ASCII, in UTF-8 or in UTF-16 of either order.
bool beginsWith(QByteArrayView bytes, QByteArrayView what)
{
    int width = 1;
    int low = 0; // where the ASCII byte of a UTF-16 character stands
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        width = 2;
        low = bytes.startsWith("\xFF\xFE") ? 0 : 1;
        bytes = bytes.sliced(2);
    } else if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
        // XML in UTF-16 may come without a mark: its "<" tells the order.
        width = 2;
        low = bytes[0] == '\0' ? 1 : 0;
    }
    const auto at = [&](qsizetype i) -> int {
        const qsizetype from = i * width;
        if (from + width > bytes.size())
            return -1;
        if (width == 2 && bytes[from + 1 - low] != '\0')
            return -2; // no ASCII character
        return static_cast<unsigned char>(bytes[from + low]);
    };
    qsizetype i = 0;
    constexpr qsizetype kBlankAtMost = 4096;
    while (i < kBlankAtMost && (at(i) == ' ' || at(i) == '\t' || at(i) == '\r' || at(i) == '\n'))
        ++i;
    for (qsizetype k = 0; k < what.size(); ++k) {
        if (at(i + k) != static_cast<unsigned char>(what[k]))
            return false;
    }
    return true;
}

} // namespace

// A list is XML when its text begins with an XML declaration or the <kvtml> root, whatever the
// file is called; anything else, a CSV whose first word begins with "<" too, is delimited text.
bool isXml(QByteArrayView bytes)
{
    return beginsWith(bytes, "<?xml") || beginsWith(bytes, "<kvtml");
}

ReadOutcome readWordList(const QString &path)
{
    return readWordList(path, nullptr);
}

ReadOutcome readWordList(const QString &path, QByteArray *kept)
{
    const QString name = quotedFileName(path);
    QFile file;
    const platform::OpenedFile opened = platform::openRegularFile(file, path);
    switch (opened.result) {
    case platform::FileOpening::Opened:
        break;
    case platform::FileOpening::Missing:
        // Said alike of a name that never was and of a list moved or deleted since it was opened.
        return {std::nullopt, u"%1 does not exist."_s.arg(name)};
    case platform::FileOpening::NotAFile:
        return {std::nullopt, u"%1 is not a file."_s.arg(name)};
    case platform::FileOpening::Failed:
        return {std::nullopt, u"%1 cannot be read: %2"_s.arg(name, opened.error)};
    }
    if (opened.size > kMaxListBytes)
        return {std::nullopt, u"%1 is too large for a word list (%2 MB; at most %3 MB are read)."_s.arg(
                                  name, QString::number(opened.size / (1024 * 1024)),
                                  QString::number(kMaxListBytes / (1024 * 1024)))};
    // The file may grow between the look at its size and the reading: one byte more than its size
    // tells, and the file is then read as it is now.
    const qsizetype expected = qsizetype(opened.size);
    platform::PrefaultedBuffer buffer(expected + 1);
    const qint64 got = file.read(buffer.data(), expected + 1);
    QByteArray bytes;
    if (got >= 0 && got <= expected)
        bytes = QByteArray::fromRawData(buffer.data(), qsizetype(got));
    if (got > expected && file.seek(0))
        bytes = file.read(kMaxListBytes + 1);
    if (bytes.size() > kMaxListBytes)
        return {std::nullopt, u"%1 is too large for a word list (more than %2 MB)."_s.arg(
                                  name, QString::number(kMaxListBytes / (1024 * 1024)))};
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, u"%1 cannot be read: %2"_s.arg(name, file.errorString())};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (kept)
        *kept = QByteArray(bytes.constData(), bytes.size());
    return isXml(bytes) ? readKvtml(bytes, absolute) : readDelimited(bytes, absolute);
}

} // namespace listfiles
