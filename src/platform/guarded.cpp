// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/guarded.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {

// The count is atomic; the last note is a plain string.
std::atomic<int> g_ended{0};
std::string g_lastEnded;

} // namespace

int endedHandlers() noexcept
{
    return g_ended.load();
}

std::string lastEndedHandler()
{
    return g_lastEnded;
}

void reportEndedHandler(const char *what) noexcept
{
    ++g_ended;
    // Assigning the string can throw; the exception is swallowed, because an exception leaving a
    // noexcept function ends the program.
    try {
        g_lastEnded = what ? what : "";
    } catch (...) {
    }
    if (what)
        std::fprintf(stderr, "pitrenka: a handler ended early: %s\n", what);
    else
        std::fprintf(stderr, "pitrenka: a handler ended early\n");
}

// The RuntimeFailure names the control and is reported by guarded() or
// GuardedApplication::notify().
void focusOrFail(QWidget *widget)
{
    if (!widget)
        throw RuntimeFailure("focus given to a missing control");
    if (!widget->isVisible() || !widget->isEnabled())
        throw RuntimeFailure("focus given to a hidden or disabled control: "
                             + widget->objectName().toStdString());
    widget->setFocus(Qt::OtherFocusReason);
}

// Applies the same visibility and enabled test as focusOrFail(), but answers false instead of
// throwing.
bool focusIfPossible(QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace platform
