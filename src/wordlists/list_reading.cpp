// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_reading.h"

#include "wordlists/reading_helpers.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace wordlists {

namespace {

// XML begins, after a byte order mark and blank space, with "<": no CSV line of words does.
bool looksLikeXml(const QByteArray &bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype end = std::min<qsizetype>(bytes.size(), 4096);
    while (i < end && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i < end && bytes[i] == '<';
}

} // namespace

ReadOutcome readWordList(const QString &path)
{
    const QFileInfo info(path);
    const QString name = quotedFileName(path);
    if (!info.exists())
        return {std::nullopt, u"%1 is not there any more."_s.arg(name)};
    // A pipe or a device would never end, or never begin.
    if (!info.isFile())
        return {std::nullopt, u"%1 is not a file."_s.arg(name)};
    if (info.size() > kMaxListBytes)
        return {std::nullopt, u"%1 is too large for a word list (%2 MB; at most %3 MB are read)."_s.arg(
                                  name, QString::number(info.size() / (1024 * 1024)),
                                  QString::number(kMaxListBytes / (1024 * 1024)))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, u"%1 cannot be read: %2"_s.arg(name, file.errorString())};
    // The file may grow between the look at its size and the reading.
    const QByteArray bytes = file.read(kMaxListBytes + 1);
    if (bytes.size() > kMaxListBytes)
        return {std::nullopt, u"%1 is too large for a word list (more than %2 MB)."_s.arg(
                                  name, QString::number(kMaxListBytes / (1024 * 1024)))};
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, u"%1 cannot be read: %2"_s.arg(name, file.errorString())};
    const QString absolute = info.absoluteFilePath();
    const bool xml = looksLikeXml(bytes) || info.suffix().compare(u"kvtml"_s, Qt::CaseInsensitive) == 0;
    return xml ? readKvtml(bytes, absolute) : readDelimited(bytes, absolute);
}

} // namespace wordlists
