// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech_bench.h"

#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/gap_fill_window.h"
#include "exercises/gap_fill/sentences.h"
#include "program/set_up.h"
#include "input/hungarian_keys.h"
#include "speech/espeak_speech.h"
#include "widgets/form.h"
#include "platform/settings.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "speech/spoken_word.h"
#include "shell/window_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

namespace {

// Nanoseconds on the steady clock. waitForSound subtracts these from the values held in ready, so
// both sides must come from the same clock.
qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// With an even count the two middle values are averaged: {3, 1, 4, 2} sorts to 1, 2, 3, 4 and
// gives 2.5. An empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Waits for the first samples after `since`; the milliseconds from then, or -1.
double waitForSound(const std::atomic<qint64> &ready, qint64 since)
{
    QElapsedTimer timer;
    timer.start();
    // ready holds the time of the latest samples, and a value before since belongs to an earlier
    // utterance. The event loop keeps turning in 1 ms slices while waiting, for at most 5 s.
    while (ready.load() < since && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // -1 marks a timeout, and callers leave such runs out of the median.
    return ready.load() < since ? -1.0 : double(ready.load() - since) / 1e6;
}

// Drops every window and registers fresh ones, with an empty end handler so that the program's end
// does nothing here.
void resetWindows()
{
    auto &registry = shell::WindowRegistry::instance();
    registry.clear();
    program::registerAllWindows(registry);
    registry.setOnEnd([] {});
}

// Opens the exercise, starts it, and times Enter on a right answer to the first samples.
std::vector<double> enterToSound(int exercise, int runs, const std::atomic<qint64> &ready)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        widgets::Form *window = shell::openExercise(exercise);
        if (!window)
            break;
        // Command1 starts the exercise, so a question is on screen before the answer is typed.
        window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        widgets::TextBox *box = nullptr;
        QString keys;
        if (exercise == 1) {
            box = window->findChild<widgets::TextBox *>(QStringLiteral("Text2"));
            const QString noun = window->findChild<widgets::TextBox *>(QStringLiteral("Text1"))->text();
            // Takes the article from the word-table entry whose noun matches the one shown in
            // Text1. If no entry matches, keys stays empty.
            for (const auto &word : exercises::articles::wordTable())
                keys = word.noun == noun ? word.article : keys;
        } else {
            box = window->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
            const auto *gapFill = qobject_cast<exercises::gap_fill::GapFillWindow *>(window);
            // The current sentence's answer, turned by keysForWord into the keys to type it.
            keys = input::keysForWord(
                exercises::gap_fill::sentences().at(std::size_t(gapFill->values().currentItem)).answer);
        }
        QTest::keyClicks(box, keys);
        // Time is taken after typing and just before Enter, so only Enter's handling and synthesis
        // are counted.
        const qint64 pressed = steadyNow();
        QTest::keyClick(box, Qt::Key_Return);
        const double ms = waitForSound(ready, pressed);
        if (ms >= 0)
            times.push_back(ms);
        // Each run starts on a freshly opened exercise window.
        resetWindows();
    }
    return times;
}

} // namespace

bool speechLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // True when libespeak-ng already appears among the process's mappings. It is printed before
    // speech is turned on, to show whether the library is loaded before it is needed.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libespeak-ng");
}

void benchSpeech(int runs)
{
    std::printf("\nSpeech (espeak-ng, sound synthesised and not played, %d runs, medians)\n", runs);
    std::printf("  speech library mapped before speech is turned on: %s\n", speechLibraryMapped() ? "YES" : "no");

    platform::MemorySettings settings; // the learner's file is never touched
    platform::setSettings(&settings);
    settings.setFlag(speech::kSayAloudKey, true);
    speech::EspeakSpeech speech(nullptr, speech::EspeakSpeech::Output::Discard);
    speech::setSpeech(&speech);
    std::atomic<qint64> ready{0};
    // A direct connection stores the time on whichever thread emits soundReady, so waitForSound
    // sees it without any queued delivery.
    QObject::connect(&speech, &speech::EspeakSpeech::soundReady, &speech,
                     [&ready](qint64 at) { ready.store(at); }, Qt::DirectConnection);

    QElapsedTimer timer;
    timer.start();
    // prepare starts loading the engine. The loop then waits up to 10 s for availability to leave
    // Unknown, and the measured time covers that loading.
    speech.prepare();
    while (speech.availability() == speech::SpeechAvailability::Unknown && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double loadMs = timer.nsecsElapsed() / 1e6;
    if (speech.availability() != speech::SpeechAvailability::Available) {
        std::printf("  no speech here: %s\n", qPrintable(speech.unavailableReason()));
    } else {
        std::printf("  %-52s %9.1f ms\n", "first load of the engine and voice (own thread)", loadMs);
        std::printf("  %-52s %9.1f ms   target <= 100 ms\n", "Exercise 3 right answer: Enter -> first sample",
                    median(enterToSound(3, runs, ready)));
        std::printf("  %-52s %9.1f ms   target <= 100 ms\n", "Exercise 1 right answer: Enter -> first sample",
                    median(enterToSound(1, runs, ready)));
        // A new utterance while one is being made: the old one is cut off at its next piece.
        std::vector<double> cut;
        for (int run = 0; run < runs; ++run) {
            // The slow sentence is still being made when the short word is asked for. The time
            // runs from the second say to the first samples that follow it.
            speech.say(QStringLiteral("Ez a fürdőszoba tiszta, az piszkos. Ez a templom magas, az alacsony."),
                       speech::SpeechRate::Slow);
            const qint64 said = steadyNow();
            speech.say(QStringLiteral("a kulcs"), speech::SpeechRate::Normal);
            const double ms = waitForSound(ready, said);
            if (ms >= 0)
                cut.push_back(ms);
            // Allows 20 ms of event processing between runs.
            QTest::qWait(20);
        }
        std::printf("  %-52s %9.1f ms\n", "while saying a sentence: a new word -> its first sample", median(cut));
    }
    // Speech and settings are unset here because both objects are locals that end with this
    // function.
    speech::setSpeech(nullptr);
    platform::setSettings(nullptr);
}

} // namespace bench
