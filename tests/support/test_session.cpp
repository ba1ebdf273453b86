// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_session.h"

#include "program/set_up.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>

TestSession::TestSession(std::vector<double> draws) : draw(std::move(draws))
{
    program::setUpApplication();
    auto &registry = shell::WindowRegistry::instance();
    registry.clear();
    shell::shared() = shell::SharedState{};
    program::registerAllWindows(registry);
    registry.setOnEnd([this] { ++endRequests; });
    platform::setMessages(&messages);
    platform::setDraw(&draw);
    platform::setSettings(&settings);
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
