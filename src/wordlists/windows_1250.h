// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Central European 8-bit text, the encoding older Hungarian files were saved in. Qt 6 without its
// compatibility module decodes only UTF and Latin-1, so the table is our own.
#pragma once

#include <QByteArray>
#include <QString>

namespace wordlists {

// Bytes with no character in the code page become U+FFFD.
QString fromWindows1250(const QByteArray &bytes);

} // namespace wordlists
