// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window's "How to...": drilling a list, and writing a list of one's own in the forms
// the readers accept.
#pragma once

#include <QString>

namespace wordlists {

QString drillHowToText();

} // namespace wordlists
