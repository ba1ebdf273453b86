// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window as a screen reader reads it through the desktop's accessibility bus: no control a
// learner can reach is without a name, and every picture is an image with its description. The
// test runs itself inside a private session bus, so the learner's own desktop is never touched.
#include "desktop_required.h"
#include "learner_windows.h"
#include "test_session.h"
#include "x11_view.h"

#include "platform/form.h"
#include "platform/picture_box.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Node {
    QString role;
    QString name;
    bool focusable = false;
};

constexpr int kSkip = 77;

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
        if (reader.exitCode() != 0)
            qWarning("%s", reader.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() >= 3)
                nodes.push_back({fields[0], fields[1], fields[2] == u"1"_s});
        }
        return nodes;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DESKTOP(desktop::missingX11());
        if (qgetenv("PITRENKA_PRIVATE_BUS") != "1")
            REQUIRE_DESKTOP(u"dbus-run-session (package dbus), to start a private session bus"_s);
    }

    void everyWindowReadsWhole_data()
    {
        QTest::addColumn<int>("window");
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
        platform::Form *form = learnerWindow.open();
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
        for (auto *picture : form->findChildren<platform::PictureBox *>())
            pictures += picture->isVisible() && !picture->isEmpty();
        QCOMPARE(images, pictures);
        // The list a reviewer reads to hear the window as a screen reader user does.
        qInfo("%s:\n  %s", qPrintable(learnerWindow.label), qPrintable(names.join(u"\n  "_s)));
    }
};

// Runs again inside a private session bus with Qt's accessibility bridge on, unless it already is.
int main(int argc, char **argv)
{
    if (qgetenv("PITRENKA_PRIVATE_BUS") != "1" && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("PITRENKA_PRIVATE_BUS", "1");
        qputenv("QT_ACCESSIBILITY", "1");
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        std::vector<char *> args{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        for (int k = 0; k < argc; ++k)
            args.push_back(argv[k]);
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        qunsetenv("PITRENKA_PRIVATE_BUS"); // no dbus-run-session: the test skips
    }
    QApplication app(argc, argv);
    AccessibilityBusTest test;
    return desktop::exitCode(QTest::qExec(&test, argc, argv));
}

#include "accessibility_bus_test.moc"
