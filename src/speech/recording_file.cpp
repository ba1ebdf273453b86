// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/recording_file.h"

#include "platform/library_symbol.h"
#include "platform/regular_file.h"

#include <sndfile.h>

#include <QFile>
#include <QLibrary>

#include <algorithm>
#include <array>

namespace speech {

namespace {

struct Api {
    decltype(&sf_open_virtual) openVirtual = nullptr;
    decltype(&sf_readf_short) readFrames = nullptr;
    decltype(&sf_command) command = nullptr;
    decltype(&sf_close) close = nullptr;
};

// Opened once, by whichever thread plays the first such recording.
const Api *api()
{
    static const Api *const opened = []() -> const Api * {
        static QLibrary library(QStringLiteral("sndfile"), 1);
        static Api loaded;
        if (!library.load())
            return nullptr;
        const bool all = platform::resolveSymbol(library, "sf_open_virtual", loaded.openVirtual)
                         && platform::resolveSymbol(library, "sf_readf_short", loaded.readFrames)
                         && platform::resolveSymbol(library, "sf_command", loaded.command)
                         && platform::resolveSymbol(library, "sf_close", loaded.close);
        return all ? &loaded : nullptr;
    }();
    return opened;
}

// The file's bytes, read by the library as if they were the file.
struct Memory {
    const QByteArray &bytes;
    sf_count_t at = 0;
};

sf_count_t length(void *data)
{
    return static_cast<Memory *>(data)->bytes.size();
}

sf_count_t seek(sf_count_t offset, int whence, void *data)
{
    auto *memory = static_cast<Memory *>(data);
    const sf_count_t size = memory->bytes.size();
    const sf_count_t base = whence == SEEK_CUR ? memory->at : whence == SEEK_END ? size : 0;
    if (offset > size || offset < -size)
        return -1;
    const sf_count_t to = base + offset;
    if (to < 0 || to > size)
        return -1;
    memory->at = to;
    return to;
}

sf_count_t read(void *into, sf_count_t count, void *data)
{
    auto *memory = static_cast<Memory *>(data);
    const sf_count_t left = memory->bytes.size() - memory->at;
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    std::copy_n(memory->bytes.constData() + memory->at, n, static_cast<char *>(into));
    memory->at += n;
    return n;
}

sf_count_t write(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t tell(void *data)
{
    return static_cast<Memory *>(data)->at;
}

} // namespace

std::optional<WavSound> decodeCompressed(const QByteArray &bytes)
{
    const Api *sndfile = api();
    if (!sndfile || bytes.isEmpty())
        return std::nullopt;
    SF_VIRTUAL_IO io{&length, &seek, &read, &write, &tell};
    Memory memory{bytes};
    SF_INFO info{};
    SNDFILE *file = sndfile->openVirtual(&io, SFM_READ, &info, &memory);
    if (!file)
        return std::nullopt;
    // The file's own promise of its length is not trusted: the sound is read until it ends or
    // passes the limit.
    constexpr int kMaxChannels = 8;
    WavSound sound;
    if (info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate >= kMinRecordingRate
        && info.samplerate <= kMaxRecordingRate) {
        // Floating-point files are scaled into 16 bits instead of clipped.
        sndfile->command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        constexpr sf_count_t kPieceFrames = 1024;
        std::array<short, kPieceFrames * kMaxChannels> piece{};
        bool tooLong = false;
        for (;;) {
            const sf_count_t frames = sndfile->readFrames(file, piece.data(), kPieceFrames);
            if (frames <= 0)
                break;
            if (sound.bytes.size() + frames * 2 > kMaxDecodedBytes) {
                tooLong = true;
                break;
            }
            // Mixed to one channel here, so that the sound takes half or less of its room.
            for (sf_count_t f = 0; f < frames; ++f) {
                int sum = 0;
                for (int c = 0; c < info.channels; ++c)
                    sum += piece[std::size_t(f * info.channels + c)];
                const auto mono = qint16(sum / info.channels);
                sound.bytes.append(char(mono & 0xFF)).append(char((mono >> 8) & 0xFF));
            }
        }
        if (tooLong)
            sound.bytes.clear();
    }
    sndfile->close(file);
    if (sound.bytes.isEmpty())
        return std::nullopt;
    sound.channels = 1;
    sound.sampleRate = info.samplerate;
    sound.bitsPerSample = 16;
    sound.frames = sound.bytes.size() / 2;
    return sound;
}

std::optional<WavSound> readRecording(const QString &path)
{
    // A named pipe or a device would never end, or never begin.
    QFile file;
    const platform::OpenedFile opened = platform::openRegularFile(file, path);
    if (opened.result != platform::FileOpening::Opened || opened.size > kMaxRecordingBytes)
        return std::nullopt;
    // The file may have grown since it was looked at.
    QByteArray bytes = file.read(kMaxRecordingBytes + 1);
    if (bytes.size() > kMaxRecordingBytes)
        return std::nullopt;
    if (std::optional<WavSound> wav = parseWav(bytes))
        return wav;
    return decodeCompressed(bytes);
}

} // namespace speech
