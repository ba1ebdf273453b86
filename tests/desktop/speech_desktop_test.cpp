// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real voice on a desktop without a sound output: the speech items turn disabled and say why,
// no message comes up, and the window never waits for the engine. The sound server is pointed at a
// socket that is not there, so the test runs the same on a machine that has sound.
#include "test_session.h"
#include "desktop_required.h"
#include "x11_view.h"

#include "platform/form.h"
#include "platform/speech.h"
#include "platform/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/spoken_word.h"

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

    void withoutSoundTheItemsAreDisabledAndNothingWaits()
    {
        TestSession session({0.0}); // "szoba"
        platform::setSpeech(nullptr); // the real voice
        session.settings.setFlag(shell::kSayAloudKey, true);
        platform::Form *w = shell::openExercise(1);
        QVERIFY(w && w->isVisible());

        // While the engine loads on its own thread the learner goes on: Start and a right answer.
        controlOf<QPushButton>(w, u"Command1"_s)->click();
        auto *box = controlOf<platform::TextBox>(w, u"Text2"_s);
        QTest::keyClicks(box, u"a"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!controlOf<QLabel>(w, u"Label3"_s)->text().isEmpty());

        platform::Speech &speech = platform::speech();
        QTRY_VERIFY_WITH_TIMEOUT(speech.availability() != platform::SpeechAvailability::Unknown, 20000);
        QVERIFY2(speech.availability() == platform::SpeechAvailability::Unavailable,
                 "a sound server answered at a socket that does not exist");
        QVERIFY2(speech.unavailableReason().contains(u"sound"_s), qPrintable(speech.unavailableReason()));
        for (const QString &name : {u"mnuSayAloud"_s, u"mnuSpeakSlowly"_s, u"mnuSayAgain"_s}) {
            auto *item = controlOf<QAction>(w, name);
            QVERIFY(!item->isEnabled());
            QCOMPARE(item->toolTip(), speech.unavailableReason());
        }
        QVERIFY(session.messages.isEmpty());

        // Saying more is a no-op now, and the program ends cleanly with the worker still there.
        speech.say(u"a ház"_s, platform::SpeechRate::Normal);
        speech.stop();
        platform::setSpeech(&session.speech);
    }
};

DESKTOP_TEST_MAIN(SpeechDesktopTest)
#include "speech_desktop_test.moc"
