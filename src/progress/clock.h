// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The time the record stamps answers with and decides what is due by: the learner's local time,
// or a test's moved clock.
#pragma once

#include <QDateTime>

#include <functional>

namespace progress {

using Clock = std::function<QDateTime()>;

QDateTime now();
// An empty clock gives the computer's time back.
void setClock(Clock clock);

} // namespace progress
