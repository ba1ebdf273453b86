// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// KVTML, 1.0 and 2.0, as KDE's vocabulary programs write it, read with the XML scanner.
#pragma once

#include "listfiles/read_outcome.h"

#include <QByteArray>
#include <QString>

namespace listfiles {

// On bytes already read; path names the file in messages and anchors relative image and sound
// paths.
ReadOutcome readKvtml(const QByteArray &bytes, const QString &path);

} // namespace listfiles
