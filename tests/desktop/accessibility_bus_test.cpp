// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window as a screen reader reads it through the desktop's accessibility bus: no control a
// learner can reach is without a name, and every picture is an image with its description. The
// test runs itself inside a private session bus, so the learner's own desktop is never touched.
#include "desktop_required.h"
#include "learner_windows.h"
#include "test_session.h"
#include "x11_view.h"

#include "exercises/articles/word_table.h"
#include "exercises/gap_fill/gap_fill_window.h"
#include "exercises/gap_fill/sentences.h"
#include "input/hungarian_keys.h"
#include "widgets/form.h"
#include "widgets/picture_box.h"
#include "shell/navigation.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One accessible object as the reader prints it, one tab-separated line each: role, name, "1" when
// it takes focus, and description.
struct Node {
    QString role;
    QString name;
    bool focusable = false;
    QString description;
};

// The reader's exit code for "cannot read the bus here"; the tests take it to mean the pyatspi
// module is absent.
constexpr int kSkip = 77;

// The right answer to what the started exercise asks now, typed as the learner types it.
void answerRightly(widgets::Form *form, int exercise)
{
    // Exercise 1 shows a noun in Text1; the article of each word-table row with that noun is typed
    // into Text2 before Return.
    if (exercise == 1) {
        const QString noun = form->findChild<QTextEdit *>(u"Text1"_s)->toPlainText();
        for (const auto &word : exercises::articles::wordTable()) {
            if (word.noun == noun)
                QTest::keyClicks(form->findChild<QTextEdit *>(u"Text2"_s), word.article);
        }
        QTest::keyClick(form->findChild<QTextEdit *>(u"Text2"_s), Qt::Key_Return);
        return;
    }
    auto *gapFill = qobject_cast<exercises::gap_fill::GapFillWindow *>(form);
    // Any other exercise is taken as the gap fill: the current sentence's answer is typed as the
    // key presses that input::keysForWord gives for it.
    const QString answer = exercises::gap_fill::sentences().at(std::size_t(gapFill->values().currentItem)).answer;
    auto *box = form->findChild<QTextEdit *>(u"Text1"_s);
    QTest::keyClicks(box, input::keysForWord(answer));
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class AccessibilityBusTest : public QObject {
    Q_OBJECT

    // The reader runs while this program keeps answering the bus: its event loop must turn.
    std::vector<Node> readTree(const QString &title, bool &skipped)
    {
        QProcess reader;
        reader.start(QStringLiteral(PITRENKA_SYSTEM_PYTHON),
                     {QStringLiteral(PITRENKA_ATSPI_READER), QString::number(QCoreApplication::applicationPid()), title});
        std::vector<Node> nodes;
        if (!reader.waitForStarted(5000))
            return nodes;
        // QTest::qWait lets events run while polling, so this process keeps answering the reader's
        // bus calls; a reader still running after 60 seconds is killed and yields no nodes.
        QDeadlineTimer deadline(60000);
        while (reader.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(50);
        if (reader.state() != QProcess::NotRunning) {
            reader.kill();
            reader.waitForFinished();
            return nodes;
        }
        skipped = reader.exitCode() == kSkip;
        if (skipped)
            return nodes;
        // Another failing exit only warns with the reader's error output; whatever it printed is
        // still parsed.
        if (reader.exitCode() != 0)
            qWarning("%s", reader.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList fields = line.split(u'\t');
            // Lines with fewer than four fields are skipped.
            if (fields.size() >= 4)
                nodes.push_back({fields[0], fields[1], fields[2] == u"1"_s, fields[3]});
        }
        return nodes;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DESKTOP(desktop::missingX11());
        // The variable is set only by main's re-run under dbus-run-session; without it the test
        // would reach the learner's own bus, so it requires that tool instead.
        if (qgetenv("PITRENKA_PRIVATE_BUS") != "1")
            REQUIRE_DESKTOP(u"dbus-run-session (package dbus), to start a private session bus"_s);
    }

    void everyWindowReadsWhole_data()
    {
        QTest::addColumn<int>("window");
        // The session is open only while the window list is built; each row carries its index into
        // learnerWindows(), and the test opens that window again in its own session.
        TestSession session;
        const auto windows = learnerWindows();
        for (int k = 0; k < int(windows.size()); ++k)
            QTest::addRow("%s", qPrintable(windows[std::size_t(k)].label)) << k;
    }

    void everyWindowReadsWhole()
    {
        QFETCH(int, window);
        TestSession session;
        const LearnerWindow learnerWindow = learnerWindows()[std::size_t(window)];
        widgets::Form *form = learnerWindow.open();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));

        bool skipped = false;
        const std::vector<Node> nodes = readTree(form->windowTitle(), skipped);
        if (skipped)
            REQUIRE_DESKTOP(u"the Python module pyatspi (package python3-pyatspi)"_s);
        QVERIFY2(!nodes.empty(), "the window is not on the accessibility bus");

        int images = 0;
        QStringList names;
        for (const Node &node : nodes) {
            // Every control that takes focus must have a non-empty name, whatever its role.
            if (node.focusable)
                QVERIFY2(!node.name.trimmed().isEmpty(), qPrintable(u"a nameless "_s + node.role));
            if (node.role == u"image"_s) {
                ++images;
                QVERIFY2(!node.name.trimmed().isEmpty(), "a picture without its description");
            }
            if (node.focusable || node.role == u"image"_s)
                names << node.role + u": "_s + node.name;
        }
        int pictures = 0;
        for (auto *picture : form->findChildren<widgets::PictureBox *>())
            pictures += picture->isVisible() && !picture->isEmpty();
        // The number of image nodes must equal the number of visible PictureBoxes that hold a
        // picture, so a picture the reader cannot see, or an extra image, fails here.
        QCOMPARE(images, pictures);
        // The list a reviewer reads to hear the window as a screen reader user does.
        qInfo("%s:\n  %s", qPrintable(learnerWindow.label), qPrintable(names.join(u"\n  "_s)));
    }

    // What has been put in so far is read out, not only what the box is.
    void transcriptReadsItsContent_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("description");
        QTest::addRow("Exercise 1") << 1 << u"Articles put in so far"_s;
        QTest::addRow("Exercise 3") << 3 << u"Sentences completed so far"_s;
        QTest::addRow("Exercise 4") << 4 << u"Sentences completed so far"_s;
    }
    void transcriptReadsItsContent()
    {
        QFETCH(int, exercise);
        QFETCH(QString, description);
        TestSession session;
        widgets::Form *form = shell::openExercise(exercise);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Command1 starts the exercise, so a question is asked before answerRightly reads it.
        form->findChild<QPushButton *>(u"Command1"_s)->click();
        answerRightly(form, exercise);
        // Label3 is the transcript label; simplified() on both sides keeps line breaks and spacing
        // out of the comparison.
        const QString shown = form->findChild<QLabel *>(u"Label3"_s)->text().simplified();
        QVERIFY2(!shown.isEmpty(), "the answer was not taken");

        bool skipped = false;
        const std::vector<Node> nodes = readTree(form->windowTitle(), skipped);
        if (skipped)
            QSKIP("pyatspi is not installed");
        const auto transcript = std::find_if(nodes.begin(), nodes.end(),
                                             [&](const Node &node) { return node.description == description; });
        QVERIFY2(transcript != nodes.end(), "no node says what the transcript is");
        QCOMPARE(transcript->name.simplified(), shown);
    }
};

// Runs again inside a private session bus with Qt's accessibility bridge on, unless it already is.
int main(int argc, char **argv)
{
    // Without DISPLAY no re-run happens, and the test goes straight on to its X11 check.
    if (qgetenv("PITRENKA_PRIVATE_BUS") != "1" && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("PITRENKA_PRIVATE_BUS", "1");
        qputenv("QT_ACCESSIBILITY", "1");
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        // The new command line is dbus-run-session, then --, then this program's own arguments,
        // null-terminated as execvp needs.
        std::vector<char *> args{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        for (int k = 0; k < argc; ++k)
            args.push_back(argv[k]);
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        // execvp returns only when it fails; the flag is cleared so initTestCase skips with the
        // dbus-run-session message.
        qunsetenv("PITRENKA_PRIVATE_BUS"); // no dbus-run-session: the test skips
    }
    QApplication app(argc, argv);
    AccessibilityBusTest test;
    return desktop::exitCode(QTest::qExec(&test, argc, argv));
}

#include "accessibility_bus_test.moc"
