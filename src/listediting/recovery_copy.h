// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy of a list being edited, written a few seconds after each change into a private folder of
// the learner's state, so that a crash or a kill loses no edit: the next start offers it back.
#pragma once

#include "listediting/list_document.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace listediting {

// $XDG_STATE_HOME/pitrenka/recovery (~/.local/state/... without it), made readable by the learner
// alone.
QString recoveryFolder();

struct RecoveryCopy {
    QString key;      // the editing session the copy is of
    QString listPath; // the list it belongs to, "" for a list never saved
    FileFormat format = FileFormat::Kvtml;
    QString title;
    QDateTime written;
};

// Writes the document's copy under key (any name of letters and digits), atomically; "" when
// written, else why not.
QString writeRecoveryCopy(const ListDocument &document, const QString &key);
void removeRecoveryCopy(const QString &key);

// The copies left, the newest first.
std::vector<RecoveryCopy> recoveryCopies();
// The list as its copy has it, belonging to its file again; nullopt (and why) when the copy
// cannot be read.
std::optional<ListDocument> openRecoveryCopy(const RecoveryCopy &copy, QString *problem);

} // namespace listediting
