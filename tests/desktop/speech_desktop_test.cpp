// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real voice on a desktop without a sound output, as on the test machine: the speech items
// stay switches and say why, one message tells the learner so, and the window never waits for the
// engine.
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
        if (!x11::available())
            QSKIP("needs the X session that ./test starts");
    }

    void withoutSoundTheLearnerIsToldOnceAndNothingWaits()
    {
        TestSession session({0.0}); // "szoba"
        speech::setSpeech(nullptr); // the real voice
        session.settings.setFlag(speech::kSayAloudKey, true);
        widgets::Form *w = shell::openExercise(1);
        QVERIFY(w && w->isVisible());

        // While the engine loads on its own thread the learner goes on: Start and a right answer.
        w->findChild<QPushButton *>(u"Command1"_s)->click();
        auto *box = w->findChild<widgets::TextBox *>(u"Text2"_s);
        QTest::keyClicks(box, u"a"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!w->findChild<QLabel *>(u"Label3"_s)->text().isEmpty());

        speech::Speech &speech = speech::speech();
        QTRY_VERIFY_WITH_TIMEOUT(speech.availability() != speech::SpeechAvailability::Unknown, 20000);
        if (speech.availability() == speech::SpeechAvailability::Available)
            QSKIP("this computer has a sound output");
        QVERIFY2(speech.unavailableReason().contains(u"sound"_s), qPrintable(speech.unavailableReason()));
        for (const QString &name : {u"mnuSayAloud"_s, u"mnuSpeakSlowly"_s, u"mnuSayAgain"_s}) {
            auto *item = w->findChild<QAction *>(name);
            QVERIFY(item && item->isEnabled());
            QCOMPARE(item->toolTip(), speech.unavailableReason());
        }
        QTRY_COMPARE_WITH_TIMEOUT(session.messages.count(), 1, 20000);
        QVERIFY(session.messages.last().text.contains(speech.unavailableReason()));

        // Every later word asks for the server again, without a second message; the program ends
        // cleanly with the worker still there.
        int notHeard = 0;
        connect(&speech, &speech::Speech::notHeard, this, [&notHeard] { ++notHeard; });
        QTest::keyClick(w, Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(notHeard, 1, 20000);
        QCOMPARE(session.messages.count(), 1);
        speech.stop();
        speech::setSpeech(&session.speech);
    }
};

QTEST_MAIN(SpeechDesktopTest)
#include "speech_desktop_test.moc"
