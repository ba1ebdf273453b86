// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list's recording read from its file: plain PCM WAV by our own reader, and everything else
// lists use (Ogg Vorbis from Parley's lists, MP3 from Anki's exports, FLAC, compressed WAV) decoded
// by libsndfile. The library is opened at the first such recording, so a learner who never plays
// one never maps it.
#pragma once

#include "speech/wav_sound.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace speech {

// Decoded sound, longer than this, is not the recording of a word, and is not kept.
inline constexpr qsizetype kMaxDecodedBytes = 16 * 1024 * 1024;

// The sound in the file's bytes as 16-bit mono samples; nothing when libsndfile is missing, does
// not know the format, finds the file damaged, or the sound is out of the recording limits.
std::optional<WavSound> decodeCompressed(const QByteArray &bytes);
// The file read and decoded; nothing for a file that is not a regular file, is larger than
// kMaxRecordingBytes, cannot be read or holds no sound that can be played.
std::optional<WavSound> readRecording(const QString &path);

} // namespace speech
