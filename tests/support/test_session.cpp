// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_session.h"

#include "program/set_up.h"
#include "progress/progress_recorder.h"
#include "shell/shared_state.h"
#include "speech/spoken_word.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <QPointer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Every window name the tests expect, used both to check registration and as the set that
// openWindows reports from.
const QStringList kAllWindows{shell::kAbout,      shell::kMenu,     shell::kBackground, shell::kExercise1,
                              shell::kExercise2, shell::kGapFill,  shell::kExercise5};

// What stays installed between sessions: a timer that outlives its test finds these, never the
// learner's files or the real voice.
platform::Settings &settingsGuard()
{
    // Function-local statics, so each guard outlives every session and is made only when first
    // needed.
    static platform::MemorySettings guard;
    return guard;
}

speech::Speech &speechGuard()
{
    static speech::RecordingSpeech guard;
    return guard;
}

progress::Record &recordGuard()
{
    // Closed with the application, while the SQL driver is still there.
    static std::unique_ptr<progress::MemoryRecord> guard;
    // Made on first use and destroyed along with the application object; later calls return the
    // same record for as long as the application lives.
    if (!guard) {
        guard = std::make_unique<progress::MemoryRecord>();
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { guard.reset(); });
    }
    return *guard;
}

std::vector<QPointer<QObject>> &standIns()
{
    // Guarded pointers become null when something else deletes the object first, and deleting null
    // does nothing.
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

} // namespace

TestSession::TestSession(std::vector<double> draws) : draw(std::move(draws))
{
    program::setUpApplication();
    auto &registry = shell::WindowRegistry::instance();
    // The registry and shared state are cleared before registering, so nothing from an earlier
    // session's windows survives into this one.
    registry.clear();
    shell::shared() = shell::SharedState{};
    program::registerAllWindows(registry);
    // A window left out of the registration would make its tests pass by doing nothing.
    for (const QString &name : kAllWindows) {
        if (!registry.has(name))
            QTest::qFail(qPrintable(QStringLiteral("window not registered: %1").arg(name)), __FILE__, __LINE__);
    }
    // An end request is only counted, so a test can check it without the program shutting down.
    registry.setOnEnd([this] { ++endRequests; });
    widgets::setMessages(&messages);
    platform::setDraw(&draw);
    platform::setSettings(&settings);
    speech::setSpeech(&speech);
    speech::spokenWord().forget();
    progress::setRecord(&record);
    progress::startRecordingProgress();
}

TestSession::~TestSession()
{
    // The registry is cleared first, so that the closes below go to windows it no longer tracks.
    // Settling then runs their deferred deletions while this session's messages, draw and record
    // are still installed. Only after that are the guards put back.
    shell::WindowRegistry::instance().clear();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    settle();
    widgets::setMessages(nullptr);
    platform::setDraw(nullptr);
    platform::setSettings(&settingsGuard());
    speech::setSpeech(&speechGuard());
    progress::setRecord(&recordGuard());
    for (const QPointer<QObject> &standIn : standIns())
        delete standIn.data();
    standIns().clear();
}

widgets::Form *TestSession::window(const QString &name)
{
    return shell::WindowRegistry::instance().find(name);
}

QStringList TestSession::openWindows()
{
    QStringList names;
    for (const QString &name : kAllWindows) {
        if (window(name))
            names << name;
    }
    // Sorted, so a test can compare the result with a fixed list whatever the order of
    // kAllWindows.
    std::sort(names.begin(), names.end());
    return names;
}

void TestSession::settle()
{
    // processEvents by itself does not delete objects scheduled with deleteLater. The explicit
    // DeferredDelete pass deletes them, and the final pass handles anything their destruction
    // posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void reportMissingControl(const QWidget *window, const QString &name, const std::source_location &where)
{
    // A null window is reported as there being no window to search, not as a missing control.
    const QString what = window ? QStringLiteral("no control named %1 in %2").arg(name, window->objectName())
                                : QStringLiteral("no window to find %1 in").arg(name);
    // The failure is reported at the caller's source location, not at this helper.
    QTest::qFail(qPrintable(what), where.file_name(), int(where.line()));
}

void keepStandIn(QObject *standIn)
{
    standIns().emplace_back(standIn);
}

void typeKeys(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters go through keyClick, which derives the key from the character. Any
        // other character is sent as Key_unknown carrying only its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
