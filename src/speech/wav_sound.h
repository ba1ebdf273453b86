// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list's own recording of a word: a PCM WAV file, read with suspicion since it comes from
// outside the program, and handed to the sound output as 16-bit mono samples at the output's rate.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

namespace speech {

// A word said takes seconds; a file beyond this is not a recording of one, and is not read.
inline constexpr qsizetype kMaxRecordingBytes = 16 * 1024 * 1024;
inline constexpr int kMinRecordingRate = 4000;
inline constexpr int kMaxRecordingRate = 192000;

struct WavSound {
    int channels = 0;         // 1 or 2
    int sampleRate = 0;       // kMinRecordingRate to kMaxRecordingRate
    int bitsPerSample = 0;    // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray bytes;         // the whole file
    qsizetype dataOffset = 0; // where the first frame begins in bytes
    qsizetype frames = 0;     // whole frames in the data chunk, at least one

    // Frame k (0 to frames - 1) as one 16-bit sample, the channels mixed.
    short monoSample(qsizetype k) const;
};

// The sound in a WAV file's bytes; nothing when they are not a PCM WAV file that can be played
// (another format, a chunk that runs past the end, no samples, a channel count or rate out of range).
std::optional<WavSound> parseWav(QByteArray bytes);

// The sound at another rate, a piece at a time: a long recording never takes its converted
// length in memory. Keeps a reference to the sound, which must outlive it.
class WavResampler {
public:
    WavResampler(const WavSound &sound, int outputRate);
    // Fills out from its start; the count of samples written, 0 once the sound is over.
    std::size_t read(std::span<short> out);
    // How many samples the whole sound makes at the output rate.
    qint64 length() const { return m_length; }

private:
    const WavSound &m_sound;
    int m_outputRate;
    qint64 m_length;
    qint64 m_next = 0;
};

} // namespace speech
