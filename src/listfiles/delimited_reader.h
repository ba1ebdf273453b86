// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a CSV or TSV word list: the separator, the header and the Hungarian column are told from
// the content, and text in no UTF-8 at all is taken for Windows-1250.
#pragma once

#include "listfiles/read_outcome.h"

#include <QByteArray>
#include <QString>

namespace listfiles {

// On bytes already read; path names the file in messages and anchors relative image paths.
ReadOutcome readDelimited(const QByteArray &bytes, const QString &path);

} // namespace listfiles
