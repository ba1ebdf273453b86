// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh program for each test: recorded messages, a fixed draw sequence, every window
// registered anew (with fresh window values) and the shared values back at their start.
#pragma once

#include "platform/draw.h"
#include "widgets/messages.h"
#include "progress/record.h"
#include "platform/settings.h"
#include "speech/speech.h"

#include <QCoreApplication>
#include <QTest>
#include <QString>
#include <QWidget>

#include <source_location>
#include <type_traits>
#include <vector>

namespace widgets {
class Form;
}

class TestSession {
public:
    explicit TestSession(std::vector<double> draws = {0.0});
    ~TestSession();
    TestSession(const TestSession &) = delete;
    TestSession &operator=(const TestSession &) = delete;

    widgets::RecordingMessages messages;
    platform::SequenceDraw draw;
    platform::MemorySettings settings; // the learner's file is never touched by a test
    speech::RecordingSpeech speech;  // nothing is ever heard from a test
    progress::MemoryRecord record;
    int endRequests = 0; // how often the program was asked to end

    // The open window of that name, or null.
    static widgets::Form *window(const QString &name);
    // The names of the open windows, sorted.
    static QStringList openWindows();
    // Lets queued work (deferred deletes, zero timers) run.
    static void settle();
};

// Fails the running test function where it asked for a control the window lacks, naming it.
void reportMissingControl(const QWidget *window, const QString &name, const std::source_location &where);
// Deleted when the session ends.
void keepStandIn(QObject *standIn);

// A control of an open window by objectName. A missing window or control fails the test, naming
// it; the test then goes on against a blank stand-in, since an exception would end the whole
// test program and a null pointer would crash it.
template <typename T>
T *controlOf(QWidget *window, const QString &name, const std::source_location &where = std::source_location::current())
{
    if (T *control = window ? window->findChild<T *>(name) : nullptr)
        return control;
    reportMissingControl(window, name, where);
    T *standIn = nullptr;
    if constexpr (std::is_base_of_v<QWidget, T>)
        standIn = new T(nullptr);
    else
        standIn = new T(QCoreApplication::instance());
    keepStandIn(standIn);
    return standIn;
}

// Calls a helper that checks with QVERIFY/QCOMPARE and ends the calling test function when one of
// its checks failed, as a check written in place would.
#define CHECKED(call)                                                                                 \
    do {                                                                                              \
        call;                                                                                         \
        if (QTest::currentTestFailed())                                                               \
            return;                                                                                   \
    } while (false)

// Key by key, as a learner types: ASCII through its key, any other letter (ő, á) as a keyboard
// whose layout has it sends it, so that the window's key hook sees each press.
void typeKeys(QWidget *box, const QString &text);
