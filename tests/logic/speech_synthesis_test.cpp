// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every Hungarian text the program can say goes through espeak-ng's Hungarian voice; the sound is
// kept rather than played, so no sound device is needed.
#include "exercises/articles/article_rules.h"
#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/gap_fill_rules.h"
#include "exercises/gap_fill/sentences.h"
#include "exercises/noun_pictures/noun_table.h"
#include "exercises/picture_questions/answer_rules.h"
#include "exercises/picture_questions/picture_table.h"
#include "speech/spoken_text.h"
#include "speech/espeak_engine.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;
using speech::EspeakEngine;
using speech::SpeechRate;

namespace {

// Collects every piece the engine hands over; ok holds what synthesize returned.
struct Sound {
    bool ok = false;
    std::vector<short> samples;
    // Seconds are samples over rate: 22050 samples at 22050 per second make 1.0.
    double seconds(int rate) const { return double(samples.size()) / rate; }
    int peak() const
    {
        int loudest = 0;
        // Each sample is widened to int before abs, so -32768 gives 32768 without overflow.
        for (short s : samples)
            loudest = std::max(loudest, std::abs(int(s)));
        return loudest;
    }
};

Sound synthesize(EspeakEngine &engine, const QString &text, SpeechRate rate = SpeechRate::Normal)
{
    Sound sound;
    // The sink appends each piece and returns true so the engine goes on to the end of the text.
    sound.ok = engine.synthesize(text, rate, [&sound](std::span<const short> piece) {
        sound.samples.insert(sound.samples.end(), piece.begin(), piece.end());
        return true;
    });
    return sound;
}

} // namespace

class SpeechSynthesisTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opens the one engine every test shares; a rate below 8000 samples per second fails here.
    void initTestCase()
    {
        QVERIFY2(m_engine.open(), qPrintable(m_engine.problem()));
        QVERIFY(m_engine.sampleRate() >= 8000);
    }

    void everyTextOfTheLesson_data()
    {
        QTest::addColumn<QString>("text");
        // Gathers the spoken form of each text the exercises hold.
        QStringList texts;
        for (const auto &word : exercises::articles::wordTable())
            texts << exercises::articles::spokenAnswer(word.article, word.noun);
        for (const auto &picture : exercises::picture_questions::pictureTable()) {
            texts << speech::spokenText(picture.question);
            texts << exercises::picture_questions::spokenAnswer(exercises::picture_questions::expectedAnswers(
                picture.reply, picture.subject, picture.pronoun, picture.predicate));
        }
        for (const auto &s : exercises::gap_fill::sentences())
            texts << exercises::gap_fill::spokenSentence(s.begin, s.answer, s.end);
        for (const auto &picture : exercises::noun_pictures::nounPictures())
            texts << speech::spokenText(picture.noun);
        // 24 words, 8 picture questions and 8 answers, 40 gap sentences and 20 nouns make 100
        // rows, so a table that grows or shrinks shows up here.
        QCOMPARE(texts.size(), 24 + 8 + 8 + 40 + 20);
        for (const QString &text : texts)
            QTest::newRow(qPrintable(text)) << text;
    }
    void everyTextOfTheLesson()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        const Sound sound = synthesize(m_engine, text);
        QVERIFY(sound.ok);
        const double seconds = sound.seconds(m_engine.sampleRate());
        // The shortest text is a word of one syllable after its article ("a híd").
        QVERIFY2(seconds > 0.3 && seconds < 10.0, qPrintable(u"%1 s"_s.arg(seconds)));
        // A peak above 2000 rules out a sound that is present but nearly silent.
        QVERIFY2(sound.peak() > 2000, qPrintable(u"peak %1"_s.arg(sound.peak())));
    }

    void slowSpeechTakesLonger()
    {
        const QString text = u"Ez a szálloda olcsó, az drága."_s;
        const Sound normal = synthesize(m_engine, text);
        const Sound slow = synthesize(m_engine, text, SpeechRate::Slow);
        QVERIFY(normal.ok && slow.ok);
        // Slow speech must exceed 1.25 times the normal sample count; in integer terms, 40000
        // normal samples need more than 50000 slow ones.
        QVERIFY2(slow.samples.size() > normal.samples.size() * 5 / 4,
                 qPrintable(u"%1 against %2"_s.arg(slow.samples.size()).arg(normal.samples.size())));
    }

    void aSinkThatStopsEndsTheSynthesis()
    {
        const QString text = u"Ez a templom magas, az alacsony."_s;
        const Sound whole = synthesize(m_engine, text);
        std::size_t heard = 0;
        // A sink returning false after its first piece stops the synthesis: synthesize returns
        // false and fewer than half the samples of the whole text arrive.
        const bool finished = m_engine.synthesize(text, SpeechRate::Normal, [&heard](std::span<const short> piece) {
            heard += piece.size();
            return false;
        });
        QVERIFY(!finished);
        QVERIFY(heard > 0);
        QVERIFY(heard < whole.samples.size() / 2);
        // The engine is ready for the next text at once.
        QVERIFY(synthesize(m_engine, u"a kulcs"_s).ok);
    }

private:
    // Opened once in initTestCase and used by every test.
    EspeakEngine m_engine;
};

// No GUI application is built, as the tests only gather sound.
QTEST_GUILESS_MAIN(SpeechSynthesisTest)
#include "speech_synthesis_test.moc"
