// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wav_bytes.h"

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wav_bytes {

// Keeps only the low 16 bits, low byte first, so 0x1234 gives the bytes 0x34, 0x12 and -1 gives
// 0xFF, 0xFF.
QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

// Writes the low half and then the high half, so the whole value comes out little-endian:
// 0x00010002 gives 02 00 01 00.
QByteArray le32(quint32 value)
{
    return le16(int(value & 0xFFFF)) + le16(int(value >> 16));
}

// An odd body gets a zero pad byte that the size field does not count: a 3-byte body is written
// with size 3 and 4 bytes after it.
QByteArray chunk(QByteArrayView id, const QByteArray &body, std::optional<quint32> size)
{
    QByteArray bytes = id.toByteArray() + le32(size.value_or(quint32(body.size()))) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// The byte rate is rate times the block alignment, so a given (possibly wrong) alignment changes
// both fields: 2 channels at 16 bits and 22050 Hz give an alignment of 4 and 88200 bytes a second.
QByteArray format(int tag, int channels, quint32 rate, int bits, std::optional<int> blockAlign)
{
    const int align = blockAlign.value_or(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * quint32(align)) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray &chunks)
{
    // The size counts "WAVE" and the chunks, but not "RIFF" or the size field itself.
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
    // Tag 1 marks plain PCM.
    return riff(chunk("fmt ", format(1, channels, rate, bits)) + chunk("data", samples(bits, values)));
}

QByteArray encoded(Encoded kind, int channels, int rate)
{
    int format = 0;
    switch (kind) {
    case Encoded::OggVorbis: format = SF_FORMAT_OGG | SF_FORMAT_VORBIS; break;
    case Encoded::Flac: format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16; break;
    case Encoded::Mp3: format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III; break;
    case Encoded::FloatWav: format = SF_FORMAT_WAV | SF_FORMAT_FLOAT; break;
    }
    // libsndfile writes to a real file, so the tone goes through a temporary folder that is
    // removed when this returns.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(u"tone"_s));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file)
        qFatal("libsndfile cannot write format %x: %s", format, sf_strerror(nullptr));
    // A tenth of a second is rate / 10 frames of channels samples each: 22050 Hz in stereo gives
    // 2205 frames, 4410 shorts.
    std::vector<short> tone(std::size_t(rate / 10 * channels));
    for (std::size_t k = 0; k < tone.size(); ++k)
        tone[k] = short(8000 * std::sin(double(k / std::size_t(channels)) * 440.0 * 2 * M_PI / rate));
    sf_writef_short(file, tone.data(), rate / 10);
    sf_close(file);
    QFile written(dir.filePath(u"tone"_s));
    if (!written.open(QIODevice::ReadOnly))
        qFatal("cannot read back the tone");
    return written.readAll();
}

QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    // A failed open or a short write ends the whole test program.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace wav_bytes
