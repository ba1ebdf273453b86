// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run-time failures and guarded handlers: a failure inside a guarded handler ends that handler
// and leaves the window as it is at that moment.
#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <string>
#include <utility>

namespace platform {

class RuntimeFailure : public std::exception {
public:
    explicit RuntimeFailure(std::string what) : m_what(std::move(what)) {}
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    std::string m_what;
};

// Notes on stderr that a handler ended early; what may be null for a failure of unknown kind.
void reportEndedHandler(const char *what) noexcept;
// How many handlers have ended early so far, and the last note: the random learner tells which of
// its steps led to one.
int endedHandlers() noexcept;
std::string lastEndedHandler();

// Runs f; a run-time failure (or any other exception) ends it, leaving the window as it is. The
// learner is told nothing; a developer reads the note on stderr.
template <typename F>
void guarded(F &&f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception &e) {
        reportEndedHandler(e.what());
    } catch (...) {
        reportEndedHandler(nullptr);
    }
}

// Giving the focus to a hidden or disabled control is a run-time failure, as learners' windows
// have always treated it.
void focusOrFail(QWidget *widget);

// Gives the focus only where it can go; for the steps that say "if it is visible".
bool focusIfPossible(QWidget *widget);

} // namespace platform
