// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wav_bytes.h"

#include <QDir>
#include <QFile>

namespace wav_bytes {

QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

QByteArray le32(quint32 value)
{
    return le16(int(value & 0xFFFF)) + le16(int(value >> 16));
}

QByteArray chunk(QByteArrayView id, const QByteArray &body, std::optional<quint32> size)
{
    QByteArray bytes = id.toByteArray() + le32(size.value_or(quint32(body.size()))) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray format(int tag, int channels, quint32 rate, int bits, std::optional<int> blockAlign)
{
    const int align = blockAlign.value_or(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * quint32(align)) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray samples(int bits, const std::vector<int> &values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += bits == 8 ? QByteArray(1, char(value)) : le16(value);
    return bytes;
}

QByteArray pcm(int channels, quint32 rate, int bits, const std::vector<int> &values)
{
    return riff(chunk("fmt ", format(1, channels, rate, bits)) + chunk("data", samples(bits, values)));
}

QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace wav_bytes
