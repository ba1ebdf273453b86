// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading files on a thread of its own, whose result comes back to the window's thread. Nothing
// ever waits for such a thread: a file on a mount that stopped answering could keep it for good.
// One not finished within its time is abandoned (what it makes later is dropped, and the caller is
// told at once), and the program ends without waiting for any that still runs.
#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace listfiles {

namespace aside {
// Runs work on its own thread. The function that work returns is called on the thread of
// context, unless the time has run out (gaveUp is called then, once) or context is gone.
void start(QObject *context, std::function<std::function<void()>()> work, std::chrono::milliseconds limit,
           std::function<void()> gaveUp);
} // namespace aside

template <typename Result>
void readAside(QObject *context, std::function<Result()> work, std::function<void(Result)> done,
               std::chrono::milliseconds limit, std::function<void()> gaveUp)
{
    aside::start(
        context,
        [work = std::move(work), done = std::move(done)]() -> std::function<void()> {
            auto result = std::make_shared<Result>(work());
            return [done, result] { done(std::move(*result)); };
        },
        limit, std::move(gaveUp));
}

// Whether a reading aside still runs (finished, abandoned or not). The program's end does not wait
// for it: it ends without the destructors of static objects, which the reading may still be using.
bool readingsAside();

} // namespace listfiles
