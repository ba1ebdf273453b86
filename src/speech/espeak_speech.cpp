// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/espeak_speech.h"

#include "speech/espeak_engine.h"
#include "speech/sound_output.h"
#include "speech/recording_file.h"
#include "speech/wav_sound.h"

#include <QDeadlineTimer>

#include <array>
#include <chrono>
#include <vector>

namespace speech {

namespace {
// Longer than one piece of sound takes to be written; short enough to quit within a second.
constexpr int kQuitDeadlineMs = 500;
// The output's rate for recordings when the voice, which sets it otherwise, is missing.
constexpr int kRateWithoutVoice = 22050;
// Samples of a recording written at a time: a newer request cuts it off within one.
constexpr std::size_t kRecordingPiece = 1024;

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// Lives on the speech thread and owns the engine and the output there.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    SpeechWorker(const std::atomic<quint64> &latest, EspeakSpeech::Output output)
        : m_latest(latest), m_output(output)
    {
    }

    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        m_ready = m_engine.open();
        tell(m_ready && soundOpen());
    }

    void speak(const QString &text, SpeechRate rate, quint64 request)
    {
        if (request != m_latest.load())
            return; // a newer request is already waiting
        load();
        const bool heard = m_ready && soundOpen();
        tell(heard);
        if (!heard) {
            Q_EMIT unheard(problem());
            return;
        }
        const bool playing = m_output == EspeakSpeech::Output::Speakers;
        m_sound.discard();
        bool first = true;
        m_engine.synthesize(text, rate, [&](std::span<const short> samples) {
            if (!current(request))
                return false;
            if (first) {
                first = false;
                Q_EMIT soundReady(steadyNow());
            }
            return !playing || m_sound.write(samples);
        });
        if (playing)
            letOut(request);
    }

    // A list's recording in place of the voice; read here, so that a large file never holds up
    // a window. A file that cannot be played leaves the word to the voice, without a word to the
    // learner: the word is heard all the same.
    void play(const QString &path, const QString &text, SpeechRate rate, quint64 request)
    {
        if (!current(request))
            return;
        load();
        const std::optional<WavSound> recording = readRecording(path);
        if (!recording) {
            if (!text.trimmed().isEmpty())
                speak(text, rate, request);
            return;
        }
        if (!current(request))
            return;
        // Without the voice a recording may still be heard; whether speech is available stays
        // the voice's to tell.
        const bool heard = soundOpen();
        if (m_ready)
            tell(heard);
        if (!heard) {
            Q_EMIT unheard(m_sound.problem());
            return;
        }
        Q_EMIT soundReady(steadyNow());
        // Without speakers the recording is still converted, as the voice still synthesises.
        const bool playing = m_output == EspeakSpeech::Output::Speakers;
        if (playing)
            m_sound.discard();
        WavResampler samples(*recording, playing ? m_sound.sampleRate() : kRateWithoutVoice);
        std::array<short, kRecordingPiece> piece{};
        while (current(request)) {
            const std::size_t count = samples.read(piece);
            if (count == 0)
                break;
            if (playing && !m_sound.write(std::span<const short>(piece.data(), count)))
                return;
        }
        if (playing)
            letOut(request);
    }

    void silence() { m_sound.discard(); }

Q_SIGNALS:
    // Whether speech can be heard, at loading and whenever that changes.
    void loaded(bool available, const QString &reason);
    void unheard(const QString &reason);
    void soundReady(qint64 steadyNanoseconds);

private:
    bool current(quint64 request) const { return request == m_latest.load(); }

    // Silence as long as the buffer lets the end of the word out and starts a short word that
    // never filled it; written piece by piece, so a newer request still cuts it off.
    void letOut(quint64 request)
    {
        if (!current(request)) {
            m_sound.discard();
            return;
        }
        const std::vector<short> silence(std::size_t(m_sound.bufferedSamples() / 4), 0);
        for (int piece = 0; piece < 4 && current(request); ++piece) {
            if (!m_sound.write(silence))
                return;
        }
        if (!current(request))
            m_sound.discard();
    }

    // The engine loads once; the sound server is asked again for every word while it is missing
    // or has gone, so one that starts later is used without a restart.
    bool soundOpen()
    {
        return m_output != EspeakSpeech::Output::Speakers || m_sound.isOpen()
               || m_sound.open(m_ready ? m_engine.sampleRate() : kRateWithoutVoice);
    }

    QString problem() const { return m_ready ? m_sound.problem() : m_engine.problem(); }

    void tell(bool heard)
    {
        if (m_told && heard == m_heard)
            return;
        m_told = true;
        m_heard = heard;
        Q_EMIT loaded(heard, heard ? QString() : problem());
    }

    const std::atomic<quint64> &m_latest;
    const EspeakSpeech::Output m_output;
    EspeakEngine m_engine;
    SoundOutput m_sound;
    bool m_loaded = false;
    bool m_ready = false; // the engine and its voice
    bool m_told = false;
    bool m_heard = false;
};

EspeakSpeech::EspeakSpeech(QObject *parent, Output output)
    : Speech(parent), m_output(output), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("speech"));
}

EspeakSpeech::~EspeakSpeech()
{
    ++m_latest;
    m_thread->quit();
    // A sound server that accepts and never answers holds the worker in the client library,
    // which has no timeout of its own: the program ends without it rather than hang.
    if (!m_thread->wait(QDeadlineTimer(kQuitDeadlineMs)))
        (void)m_thread.release();
}

void EspeakSpeech::startWorker()
{
    if (m_worker)
        return;
    auto *worker = new SpeechWorker(m_latest, m_output);
    worker->moveToThread(m_thread.get());
    // Deleted on its own thread as that ends, so the engine and the output close where they ran,
    // even while the application itself is being torn down.
    connect(m_thread.get(), &QThread::finished, worker, [worker] { delete worker; }, Qt::DirectConnection);
    connect(worker, &SpeechWorker::loaded, this, &EspeakSpeech::onLoaded);
    connect(worker, &SpeechWorker::unheard, this, &Speech::notHeard);
    connect(worker, &SpeechWorker::soundReady, this, &EspeakSpeech::soundReady, Qt::DirectConnection);
    m_worker = worker;
    m_thread->start();
}

void EspeakSpeech::onLoaded(bool available, const QString &reason)
{
    m_availability = available ? SpeechAvailability::Available : SpeechAvailability::Unavailable;
    m_reason = reason;
    Q_EMIT availabilityChanged(m_availability);
}

void EspeakSpeech::say(const QString &text, SpeechRate rate)
{
    if (text.trimmed().isEmpty())
        return;
    startWorker();
    const quint64 request = ++m_latest;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker.data(), text, rate, request] {
        worker->speak(text, rate, request);
    }, Qt::QueuedConnection);
}

void EspeakSpeech::play(const QString &soundFile, const QString &text, SpeechRate rate)
{
    startWorker();
    const quint64 request = ++m_latest;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker.data(), soundFile, text, rate, request] {
        worker->play(soundFile, text, rate, request);
    }, Qt::QueuedConnection);
}

void EspeakSpeech::stop()
{
    if (!m_worker)
        return;
    ++m_latest;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker.data()] { worker->silence(); }, Qt::QueuedConnection);
}

void EspeakSpeech::prepare()
{
    if (m_availability != SpeechAvailability::Unknown)
        return;
    startWorker();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker.data()] { worker->load(); }, Qt::QueuedConnection);
}

} // namespace speech

#include "espeak_speech.moc"
