// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_session.h"

#include "exercises/register_windows.h"
#include "platform/style.h"
#include "shell/progress_recorder.h"
#include "shell/shared_state.h"
#include "shell/spoken_word.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>

TestSession::TestSession(std::vector<double> draws) : draw(std::move(draws))
{
    platform::installAppearance();
    auto &registry = shell::WindowRegistry::instance();
    registry.clear();
    shell::shared() = shell::SharedState{};
    exercises::registerWindows(registry);
    registry.setOnEnd([this] { ++endRequests; });
    platform::setMessages(&messages);
    platform::setDraw(&draw);
    platform::setSettings(&settings);
    platform::setSpeech(&speech);
    shell::spokenWord().forget();
    platform::setRecord(&record);
    shell::startRecordingProgress();
}

TestSession::~TestSession()
{
    shell::WindowRegistry::instance().clear();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    settle();
    platform::setMessages(nullptr);
    platform::setDraw(nullptr);
    platform::setSettings(nullptr);
    platform::setSpeech(nullptr);
    platform::setRecord(nullptr);
}

platform::Form *TestSession::window(const QString &name)
{
    return shell::WindowRegistry::instance().find(name);
}

QStringList TestSession::openWindows()
{
    QStringList names;
    for (const char *name : {"sobre", "alap", "hatter", "p01d1", "p01d2", "p01d3", "lex1"}) {
        if (window(QString::fromLatin1(name)))
            names << QString::fromLatin1(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void TestSession::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
