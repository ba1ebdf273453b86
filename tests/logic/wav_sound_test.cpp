// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list's recordings as the speech thread reads them: the PCM WAV files that play, the
// damaged and hostile ones that must not (nor crash, nor read past their end), the conversion to
// the output's rate, and damaged files by the thousand from a seed that replays them.
#include "speech/espeak_speech.h"
#include "speech/recording_file.h"
#include "speech/sound_output.h"
#include "speech/wav_sound.h"
#include "wav_bytes.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <random>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace wav_bytes;

namespace {

const QByteArray kMono16 = format(1, 1, 22050, 16);
const QByteArray kSamples16 = samples(16, {1000, -1000, 2000, -2000});

// Every sample of the sound at the output rate, in pieces of the size given.
std::vector<short> convert(const speech::WavSound &sound, int rate, std::size_t piece = 1000)
{
    speech::WavResampler resampler(sound, rate);
    std::vector<short> all;
    std::vector<short> buffer(piece);
    while (const std::size_t count = resampler.read(buffer))
        all.insert(all.end(), buffer.begin(), buffer.begin() + qsizetype(count));
    return all;
}

} // namespace

class WavSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("firstSample"); // the channels mixed

        QTest::addRow("mono 16-bit") << pcm(1, 22050, 16, {1000, -1000, 2000}) << true << 1 << 22050 << 16 << 3ll << 1000;
        QTest::addRow("stereo 16-bit") << pcm(2, 44100, 16, {1000, 3000, -4, -6}) << true << 2 << 44100 << 16 << 2ll << 2000;
        QTest::addRow("mono 8-bit") << pcm(1, 8000, 8, {192, 64, 128}) << true << 1 << 8000 << 8 << 3ll << 16384;
        QTest::addRow("stereo 8-bit") << pcm(2, 11025, 8, {0, 128, 255, 255}) << true << 2 << 11025 << 8 << 2ll << -16384;
        QByteArray extensible = format(0xFFFE, 1, 48000, 16) + le16(22) + le16(16) + le32(4)
                                + QByteArray::fromHex("0100000000001000800000aa00389b71");
        QTest::addRow("extensible PCM") << riff(chunk("fmt ", extensible) + chunk("data", kSamples16)) << true << 1
                                        << 48000 << 16 << 4ll << 1000;
        QTest::addRow("odd chunk with its pad before the data")
            << riff(chunk("fmt ", kMono16) + chunk("LIST", "abc") + chunk("data", kSamples16)) << true << 1 << 22050
            << 16 << 4ll << 1000;
        QTest::addRow("data before the format") << riff(chunk("data", kSamples16) + chunk("fmt ", kMono16)) << true
                                                << 1 << 22050 << 16 << 4ll << 1000;
        QTest::addRow("last frame cut in half")
            << riff(chunk("fmt ", format(1, 2, 16000, 16)) + chunk("data", samples(16, {7, 9, 1}))) << true << 2
            << 16000 << 16 << 1ll << 8;
        QByteArray riffSizeWrong = pcm(1, 22050, 16, {5});
        riffSizeWrong.replace(4, 4, le32(0xFFFFFFFF));
        QTest::addRow("RIFF size left unwritten") << riffSizeWrong << true << 1 << 22050 << 16 << 1ll << 5;

        const auto bad = [](const char *name, const QByteArray &bytes) {
            QTest::addRow("%s", name) << bytes << false << 0 << 0 << 0 << 0ll << 0;
        };
        bad("empty", {});
        bad("RIFF alone", "RIFF");
        bad("not WAVE", "RIFF" + le32(4) + "AVI " + chunk("fmt ", kMono16) + chunk("data", kSamples16));
        bad("no format", riff(chunk("data", kSamples16)));
        bad("data chunk missing", riff(chunk("fmt ", kMono16)));
        bad("data cut short", pcm(1, 22050, 16, {1, 2, 3, 4}).chopped(3));
        bad("data size beyond the file", riff(chunk("fmt ", kMono16) + chunk("data", kSamples16, 0x7FFFFFF0)));
        bad("chunk size beyond the file", riff(chunk("fmt ", kMono16) + chunk("LIST", "ab", 0xFFFFFFFF) + chunk("data", kSamples16)));
        bad("format size beyond the file", riff(chunk("fmt ", kMono16, 1000)));
        bad("format chunk short", riff(chunk("fmt ", kMono16.left(14)) + chunk("data", kSamples16)));
        bad("zero channels", riff(chunk("fmt ", format(1, 0, 22050, 16, 2)) + chunk("data", kSamples16)));
        bad("six channels", riff(chunk("fmt ", format(1, 6, 22050, 16)) + chunk("data", kSamples16)));
        bad("rate zero", riff(chunk("fmt ", format(1, 1, 0, 16)) + chunk("data", kSamples16)));
        bad("rate huge", riff(chunk("fmt ", format(1, 1, 0xFFFFFFFF, 16)) + chunk("data", kSamples16)));
        bad("rate a million", riff(chunk("fmt ", format(1, 1, 1000000, 16)) + chunk("data", kSamples16)));
        bad("24-bit", riff(chunk("fmt ", format(1, 1, 22050, 24)) + chunk("data", kSamples16)));
        bad("zero bits", riff(chunk("fmt ", format(1, 1, 22050, 0, 2)) + chunk("data", kSamples16)));
        bad("block alignment lies", riff(chunk("fmt ", format(1, 1, 22050, 16, 4000)) + chunk("data", kSamples16)));
        bad("floating point", riff(chunk("fmt ", format(3, 1, 22050, 16)) + chunk("data", kSamples16)));
        bad("extensible, not PCM",
            riff(chunk("fmt ", format(0xFFFE, 1, 22050, 16) + le16(22) + le16(16) + le32(4)
                                    + QByteArray::fromHex("0300000000001000800000aa00389b71"))
                 + chunk("data", kSamples16)));
        bad("extensible cut short", riff(chunk("fmt ", format(0xFFFE, 1, 22050, 16) + le16(0)) + chunk("data", kSamples16)));
        bad("no samples", riff(chunk("fmt ", kMono16) + chunk("data", {})));
        bad("less than a frame", riff(chunk("fmt ", kMono16) + chunk("data", "x")));
        bad("an MP3 file", QByteArray("ID3\x04\0\0\0\0\0\0", 10) + QByteArray(200, '\xFF'));
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        const std::optional<speech::WavSound> sound = speech::parseWav(bytes);
        QCOMPARE(sound.has_value(), playable);
        if (!sound)
            return;
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(qint64, frames);
        QFETCH(int, firstSample);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->bitsPerSample, bits);
        QCOMPARE(qint64(sound->frames), frames);
        QCOMPARE(int(sound->monoSample(0)), firstSample);
        QVERIFY(sound->dataOffset + sound->frames * channels * bits / 8 <= sound->bytes.size());
    }

    // What other programs' lists carry (Parley's Ogg, Anki's MP3, FLAC, a float WAV) is decoded to
    // one channel at the file's own rate; a damaged or foreign file is refused, never a crash.
    void otherFormatsAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rate"); // 0: refused
        using wav_bytes::Encoded;
        QTest::addRow("Ogg Vorbis") << wav_bytes::encoded(Encoded::OggVorbis) << 22050;
        QTest::addRow("Ogg Vorbis, stereo") << wav_bytes::encoded(Encoded::OggVorbis, 2, 44100) << 44100;
        QTest::addRow("FLAC") << wav_bytes::encoded(Encoded::Flac, 1, 16000) << 16000;
        QTest::addRow("MP3") << wav_bytes::encoded(Encoded::Mp3) << 22050;
        QTest::addRow("floating-point WAV") << wav_bytes::encoded(Encoded::FloatWav, 2, 8000) << 8000;
        QTest::addRow("Ogg cut to its header") << wav_bytes::encoded(Encoded::OggVorbis).left(60) << 0;
        QTest::addRow("FLAC header alone") << QByteArray("fLaC\0\0\0\x22", 8) << 0;
        QTest::addRow("a rate below a voice's") << wav_bytes::encoded(Encoded::Flac, 1, 2000) << 0;
        QTest::addRow("text") << QByteArray("kutya, dog\n") << 0;
    }
    void otherFormatsAreDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rate);
        QTemporaryDir dir;
        const std::optional<speech::WavSound> sound = speech::readRecording(wav_bytes::writeFile(dir.path(), u"kutya"_s, bytes));
        QCOMPARE(sound.has_value(), rate > 0);
        if (!sound)
            return;
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->channels, 1);
        // A tenth of a second; MP3 adds a frame's padding.
        QVERIFY2(sound->frames >= rate / 10 && sound->frames <= rate / 10 + 2400, qPrintable(QString::number(sound->frames)));
        int loudest = 0;
        for (qsizetype k = 0; k < sound->frames; ++k)
            loudest = std::max(loudest, std::abs(int(sound->monoSample(k))));
        QVERIFY(loudest > 4000);
    }

    // Seeded damage to each format's file: decoded or refused, nothing else.
    void damagedRecordingsNeverCrash()
    {
        using wav_bytes::Encoded;
        std::mt19937 random(20261214);
        for (const Encoded kind : {Encoded::OggVorbis, Encoded::Flac, Encoded::Mp3}) {
            const QByteArray sound = wav_bytes::encoded(kind);
            for (int round = 0; round < 300; ++round) {
                QByteArray bytes = sound;
                const int changes = 1 + int(random() % 8);
                for (int c = 0; c < changes; ++c)
                    bytes[qsizetype(random() % std::uint32_t(bytes.size()))] = char(random());
                if (random() % 4 == 0)
                    bytes.truncate(qsizetype(random() % std::uint32_t(bytes.size())));
                if (const std::optional<speech::WavSound> decoded = speech::decodeCompressed(bytes))
                    QVERIFY(decoded->frames * 2 == decoded->bytes.size());
            }
        }
    }

    void convertedToTheOutputsRate()
    {
        const std::optional<speech::WavSound> sound = speech::parseWav(pcm(1, 8000, 16, {0, 1000, -1000, 400}));
        QVERIFY(sound);
        QCOMPARE(convert(*sound, 8000), (std::vector<short>{0, 1000, -1000, 400}));
        // Twice the rate: a sample between each two, on the line from one to the next.
        QCOMPARE(convert(*sound, 16000), (std::vector<short>{0, 500, 1000, 0, -1000, -300, 400, 400}));
        QCOMPARE(convert(*sound, 16000, 3), convert(*sound, 16000)); // pieces change nothing
        QCOMPARE(convert(*sound, 4000), (std::vector<short>{0, -1000}));
        // The loudest of both channels mixed never overflows.
        const std::optional<speech::WavSound> loud = speech::parseWav(pcm(2, 44100, 16, {32767, 32767, -32768, -32768}));
        QVERIFY(loud);
        QCOMPARE(convert(*loud, 22050), (std::vector<short>{32767}));
    }

    void onlyRegularFilesOfSensibleSize()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(u"good.wav"_s);
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pcm(1, 22050, 16, {1, 2}));
        file.close();
        QVERIFY(speech::readRecording(good));

        // A valid start followed by far more than a word needs.
        const QString huge = dir.filePath(u"huge.wav"_s);
        QVERIFY(QFile::copy(good, huge));
        QVERIFY(QFile::resize(huge, speech::kMaxRecordingBytes + 1));
        QVERIFY(!speech::readRecording(huge));

        // A named pipe would hold the reader until someone writes to it.
        const QString pipe = dir.filePath(u"pipe.wav"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!speech::readRecording(pipe));
        QVERIFY(!speech::readRecording(dir.filePath(u"missing.wav"_s)));
        QVERIFY(!speech::readRecording(dir.path()));
    }

    // The speech thread reads and converts a recording, or says the word when the file is no
    // recording; every request ends in sound made or in the reason why nothing can be heard.
    void theSpeechThreadPlaysOrSpeaks()
    {
        QTemporaryDir dir;
        const auto write = [&dir](const QString &name, const QByteArray &bytes) {
            return wav_bytes::writeFile(dir.path(), name, bytes);
        };
        // A few seconds of stereo at a rate the output does not take.
        const QString good = write(u"good.wav"_s, pcm(2, 44100, 16, std::vector<int>(44100 * 2 * 3, 1000)));
        const QString damaged = write(u"damaged.wav"_s, pcm(1, 8000, 8, {1, 2, 3}).chopped(2));
        speech::EspeakSpeech voice(nullptr, speech::EspeakSpeech::Output::Discard);
        QSignalSpy made(&voice, &speech::EspeakSpeech::soundReady);
        QSignalSpy unheard(&voice, &speech::Speech::notHeard);
        const auto answered = [&] { return made.count() + unheard.count(); };
        voice.play(good, u"alma"_s, speech::SpeechRate::Normal);
        QTRY_COMPARE(made.count(), 1); // heard without the voice, were it missing
        voice.play(damaged, u"alma"_s, speech::SpeechRate::Slow);
        QTRY_COMPARE(answered(), 2);
        voice.play(dir.filePath(u"missing.wav"_s), u"alma"_s, speech::SpeechRate::Normal);
        QTRY_COMPARE(answered(), 3);
        // Cut off by the next request, and ended with the voice while still converting.
        voice.play(good, u"alma"_s, speech::SpeechRate::Normal);
        voice.play(good, u"alma"_s, speech::SpeechRate::Normal);
        QTRY_VERIFY(answered() >= 4);
    }

    // A sound server that does not answer is told in words a learner can act on, the technical
    // reason kept in brackets.
    void noSoundServerIsToldHowToMend()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        const auto restore = qScopeGuard([server] {
            if (server.isNull())
                qunsetenv("PULSE_SERVER");
            else
                qputenv("PULSE_SERVER", server);
        });
        QTemporaryDir dir;
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(u"no-server"_s)));
        speech::SoundOutput output;
        QVERIFY(!output.open(16000));
        const QString problem = output.problem();
        if (problem.contains(u"libpulse"_s)) {
            QVERIFY(problem.contains(u"libpulse0"_s));
            return;
        }
        QVERIFY2(problem.startsWith(u"No sound server is running on this computer ("_s), qPrintable(problem));
        QVERIFY(problem.contains(u"Start PulseAudio or PipeWire"_s));
        QVERIFY(problem.contains(u"sound settings"_s));
    }

    // Damaged files from good ones of every kind: sizes overwritten with lies, bytes flipped,
    // cut, inserted. Whatever parses must hold what it promises, and every sample it claims is
    // read (under the sanitizers, a read past the end fails at once).
    void damagedFilesNeverReadPastTheirEnd()
    {
        const quint64 seed = qEnvironmentVariableIsSet("FUZZ_SEED") ? qgetenv("FUZZ_SEED").toULongLong()
                                                                    : quint64(QDateTime::currentMSecsSinceEpoch());
        const int runs = qEnvironmentVariableIsSet("FUZZ_RUNS") ? qEnvironmentVariableIntValue("FUZZ_RUNS") : 20000;
        const std::vector<QByteArray> good{
            pcm(1, 22050, 16, {1000, -1000, 2000, -2000, 5, 6}),
            pcm(2, 8000, 8, {0, 255, 128, 7, 9, 200}),
            riff(chunk("fmt ", kMono16) + chunk("LIST", "abc") + chunk("data", kSamples16)),
            riff(chunk("fmt ", format(0xFFFE, 2, 48000, 16) + le16(22) + le16(16) + le32(3)
                                   + QByteArray::fromHex("0100000000001000800000aa00389b71"))
                 + chunk("data", kSamples16)),
        };
        const std::array<quint32, 8> lies{0, 1, 2, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 4000000};
        std::mt19937_64 random(seed);
        for (int run = 0; run < runs; ++run) {
            QByteArray bytes = good[random() % good.size()];
            const int changes = 1 + int(random() % 4);
            for (int c = 0; c < changes && !bytes.isEmpty(); ++c) {
                const qsizetype at = qsizetype(random() % quint64(bytes.size()));
                switch (random() % 5) {
                case 0:
                    bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
                    break;
                case 1: // a size or a rate (every field is 2 or 4 bytes long, at an even place)
                    bytes.replace(at & ~qsizetype(1), 4, le32(lies[random() % lies.size()]));
                    break;
                case 2:
                    bytes.truncate(at);
                    break;
                case 3:
                    bytes.insert(at, QByteArray(1 + int(random() % 9), char(random())));
                    break;
                default:
                    bytes.remove(at, 1 + qsizetype(random() % 8));
                    break;
                }
            }
            const std::optional<speech::WavSound> sound = speech::parseWav(bytes);
            if (!sound)
                continue;
            const QByteArray why = "seed " + QByteArray::number(seed) + ", run " + QByteArray::number(run)
                                   + " (FUZZ_SEED and FUZZ_RUNS replay it)";
            QVERIFY2(sound->channels == 1 || sound->channels == 2, why);
            QVERIFY2(sound->bitsPerSample == 8 || sound->bitsPerSample == 16, why);
            QVERIFY2(sound->sampleRate >= speech::kMinRecordingRate && sound->sampleRate <= speech::kMaxRecordingRate, why);
            QVERIFY2(sound->frames >= 1, why);
            QVERIFY2(sound->dataOffset + sound->frames * sound->channels * sound->bitsPerSample / 8 <= sound->bytes.size(), why);
            const std::vector<short> converted = convert(*sound, 22050, 97);
            QVERIFY2(qint64(converted.size()) == speech::WavResampler(*sound, 22050).length(), why);
        }
    }
};

QTEST_MAIN(WavSoundTest)
#include "wav_sound_test.moc"
