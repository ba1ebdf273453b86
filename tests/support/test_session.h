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

#include <QString>
#include <QWidget>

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

// Reports a control that a test needs and the window lacks, naming it, and ends the test function.
[[noreturn]] void failMissingControl(const QWidget *window, const QString &name);

// A control of an open window by objectName; a missing window or control fails the test.
template <typename T>
T *controlOf(QWidget *window, const QString &name)
{
    T *control = window ? window->findChild<T *>(name) : nullptr;
    if (!control)
        failMissingControl(window, name);
    return control;
}

// Key by key, as a learner types: ASCII through its key, any other letter (ő, á) as a keyboard
// whose layout has it sends it, so that the window's key hook sees each press.
void typeKeys(QWidget *box, const QString &text);
