// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The Hungarian text an exercise window hands on to be said aloud.
#pragma once

#include <QString>

namespace speech {

// The text with every run of white space made one space and none at either end; empty when it
// holds no letter, so that a blank item is never sent to be said.
QString spokenText(const QString &text);

} // namespace speech
