// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real voice on a desktop without a sound output: the speech items stay switches and say why,
// one message tells the learner so, and the window never waits for the engine. The sound server is
// pointed at a socket that is not there, so the test runs the same on a machine that has sound.
#include "desktop_required.h"
#include "test_session.h"
#include "x11_view.h"

#include "widgets/form.h"
#include "speech/speech.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "speech/spoken_word.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class SpeechDesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DESKTOP(desktop::missingX11());
        qputenv("PULSE_SERVER", "unix:/nonexistent/pitrenka-test/native");
    }

    void withoutSoundTheLearnerIsToldOnceAndNothingWaits()
    {
        TestSession session({0.0}); // "szoba"
        speech::setSpeech(nullptr); // the real voice
        session.settings.setFlag(speech::kSayAloudKey, true);
        widgets::Form *w = shell::openExercise(1);
        QVERIFY(w && w->isVisible());

        // While the engine loads on its own thread the learner goes on: Start and a right answer.
        controlOf<QPushButton>(w, u"Command1"_s)->click();
        auto *box = controlOf<widgets::TextBox>(w, u"Text2"_s);
        QTest::keyClicks(box, u"a"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!controlOf<QLabel>(w, u"Label3"_s)->text().isEmpty());

        speech::Speech &speech = speech::speech();
        QTRY_VERIFY_WITH_TIMEOUT(speech.availability() != speech::SpeechAvailability::Unknown, 20000);
        QVERIFY2(speech.availability() == speech::SpeechAvailability::Unavailable,
                 "a sound server answered at a socket that does not exist");
        QVERIFY2(speech.unavailableReason().contains(u"sound"_s), qPrintable(speech.unavailableReason()));
        for (const QString &name : {u"mnuSayAloud"_s, u"mnuSpeakSlowly"_s, u"mnuSayAgain"_s}) {
            auto *item = controlOf<QAction>(w, name);
            QVERIFY(item->isEnabled());
            QCOMPARE(item->toolTip(), speech.unavailableReason());
        }
        QTRY_COMPARE_WITH_TIMEOUT(session.messages.count(), 1, 20000);
        QVERIFY(session.messages.last().text.contains(speech.unavailableReason()));

        // Every later word asks for the server again, without a second message; the program ends
        // cleanly with the worker still there.
        int notHeard = 0;
        connect(&speech, &speech::Speech::notHeard, this, [&notHeard] { ++notHeard; });
        // Say it again (F5), triggered directly: a key needs the window active, which the window
        // manager decides.
        controlOf<QAction>(w, u"mnuSayAgain"_s)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(notHeard, 1, 20000);
        QCOMPARE(session.messages.count(), 1);
        speech.stop();
        speech::setSpeech(&session.speech);
    }
};

DESKTOP_TEST_MAIN(SpeechDesktopTest)
#include "speech_desktop_test.moc"
