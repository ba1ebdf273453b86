// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/wav_sound.h"

#include <algorithm>

namespace speech {

namespace {

constexpr quint16 kPcm = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of a GUID further on.
constexpr quint16 kExtensible = 0xFFFE;
// The rest of the PCM subformat's GUID, after its two bytes of format code.
constexpr char kPcmGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

// Callers check that the bytes are there.
quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return quint32(le16(bytes, at)) | quint32(le16(bytes, at + 2)) << 16;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

std::optional<Format> readFormat(const QByteArray &bytes, qsizetype body, qsizetype size)
{
    if (size < 16)
        return std::nullopt;
    quint16 tag = le16(bytes, body);
    if (tag == kExtensible) {
        if (size < 40 || le16(bytes, body + 16) < 22
            || QByteArrayView(bytes).sliced(body + 26, 14) != QByteArrayView(kPcmGuidTail, 14))
            return std::nullopt;
        tag = le16(bytes, body + 24);
    }
    if (tag != kPcm)
        return std::nullopt;
    const quint32 rate = le32(bytes, body + 4);
    Format format{le16(bytes, body + 2), 0, le16(bytes, body + 14), le16(bytes, body + 12)};
    if (format.channels < 1 || format.channels > 2 || (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        || rate < quint32(kMinRecordingRate) || rate > quint32(kMaxRecordingRate)
        || format.blockAlign != format.channels * format.bitsPerSample / 8)
        return std::nullopt;
    format.sampleRate = int(rate);
    return format;
}

} // namespace

short WavSound::monoSample(qsizetype k) const
{
    const int width = bitsPerSample / 8;
    const qsizetype at = dataOffset + k * channels * width;
    int sum = 0;
    for (int c = 0; c < channels; ++c) {
        const qsizetype sample = at + c * width;
        sum += width == 1 ? (int(quint8(bytes[sample])) - 128) * 256 : int(qint16(le16(bytes, sample)));
    }
    return short(sum / channels);
}

std::optional<WavSound> parseWav(QByteArray bytes)
{
    const qsizetype end = bytes.size();
    // The RIFF header's own size is often wrong in files cut or written while recording; every
    // chunk is checked against the bytes that are really there instead.
    if (end < 12 || !bytes.startsWith("RIFF") || QByteArrayView(bytes).sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Format> format;
    qsizetype dataOffset = -1;
    qsizetype dataSize = 0;
    for (qsizetype at = 12; at + 8 <= end && (!format || dataOffset < 0);) {
        const QByteArrayView id = QByteArrayView(bytes).sliced(at, 4);
        const qsizetype size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (size > end - body)
            return std::nullopt; // a lying size, or a file cut short
        if (id == "fmt " && !format) {
            format = readFormat(bytes, body, size);
            if (!format)
                return std::nullopt;
        } else if (id == "data" && dataOffset < 0) {
            dataOffset = body;
            dataSize = size;
        }
        // Chunks keep an even alignment: an odd one is followed by a pad byte.
        at = body + size + (size & 1);
    }
    if (!format || dataOffset < 0)
        return std::nullopt;
    WavSound sound;
    sound.channels = format->channels;
    sound.sampleRate = format->sampleRate;
    sound.bitsPerSample = format->bitsPerSample;
    sound.dataOffset = dataOffset;
    // A last frame cut in half is dropped.
    sound.frames = dataSize / format->blockAlign;
    if (sound.frames < 1)
        return std::nullopt;
    sound.bytes = std::move(bytes);
    return sound;
}

WavResampler::WavResampler(const WavSound &sound, int outputRate)
    : m_sound(sound), m_outputRate(std::max(outputRate, 1)),
      m_length((sound.frames * m_outputRate + sound.sampleRate - 1) / std::max(sound.sampleRate, 1))
{
}

std::size_t WavResampler::read(std::span<short> out)
{
    std::size_t written = 0;
    const qint64 rate = m_sound.sampleRate;
    for (; written < out.size() && m_next < m_length; ++written, ++m_next) {
        // Between two frames of the recording, a straight line from one to the next.
        const qint64 position = m_next * rate;
        const qint64 frame = std::min<qint64>(position / m_outputRate, m_sound.frames - 1);
        const qint64 part = position % m_outputRate;
        const int from = m_sound.monoSample(frame);
        const int to = m_sound.monoSample(std::min<qint64>(frame + 1, m_sound.frames - 1));
        out[written] = short(from + (to - from) * part / m_outputRate);
    }
    return written;
}

} // namespace speech
