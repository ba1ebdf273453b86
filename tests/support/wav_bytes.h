// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// WAV files made in a test, sound or damaged on purpose, so that no recording is kept as a fixture.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace wav_bytes {

QByteArray le16(int value);
QByteArray le32(quint32 value);
// A chunk: its id, its size (the body's own unless a lie is wanted), the body and its pad byte.
QByteArray chunk(QByteArrayView id, const QByteArray &body, std::optional<quint32> size = {});
// A "fmt " chunk's body; the block alignment is worked out unless given.
QByteArray format(int tag, int channels, quint32 rate, int bits, std::optional<int> blockAlign = {});
// "RIFF", the size of what follows, "WAVE" and the chunks.
QByteArray riff(const QByteArray &chunks);
// The samples as 8-bit (0 to 255) or 16-bit values, interleaved when there are two channels.
QByteArray samples(int bits, const std::vector<int> &values);
// A whole PCM file.
QByteArray pcm(int channels, quint32 rate, int bits, const std::vector<int> &values);

// The formats other programs' lists carry their recordings in, made by libsndfile.
enum class Encoded { OggVorbis, Flac, Mp3, FloatWav };
// A short tone of a tenth of a second in that format, at rate with the channels given.
QByteArray encoded(Encoded kind, int channels = 1, int rate = 22050);

// Writes bytes as the file name in folder (a test's temporary folder) and gives its path.
QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes);

} // namespace wav_bytes
