// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/clock.h"

namespace progress {

namespace {

Clock &installed()
{
    static Clock clock;
    return clock;
}

} // namespace

QDateTime now()
{
    return installed() ? installed()() : QDateTime::currentDateTime();
}

void setClock(Clock clock)
{
    installed() = std::move(clock);
}

} // namespace progress
