// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real voice on a desktop without a sound output, as on the test machine: the speech items
// turn disabled and say why, no message comes up, and the window never waits for the engine.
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

    void withoutSoundTheItemsAreDisabledAndNothingWaits()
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
            QVERIFY(item && !item->isEnabled());
            QCOMPARE(item->toolTip(), speech.unavailableReason());
        }
        QVERIFY(session.messages.isEmpty());

        // Saying more is a no-op now, and the program ends cleanly with the worker still there.
        speech.say(u"a ház"_s, speech::SpeechRate::Normal);
        speech.stop();
        speech::setSpeech(&session.speech);
    }
};

QTEST_MAIN(SpeechDesktopTest)
#include "speech_desktop_test.moc"
