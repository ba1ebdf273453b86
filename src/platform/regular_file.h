// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a file that the learner or a word list named (a list, a recording, a picture). Only a
// regular file is opened: a named pipe would wait for a writer and a device for anything, and
// either would hold the thread that reads it for ever. The path is looked at before it is opened,
// and what was opened is looked at again, since a pipe may be put in its place between the two.
#pragma once

#include <QFile>
#include <QString>

namespace platform {

enum class FileOpening { Opened, Missing, NotAFile, Failed };

struct OpenedFile {
    FileOpening result = FileOpening::Failed;
    qint64 size = 0;    // of the file opened
    QString error;      // the system's reason, when it failed
};

// Opens path for reading into file (which must not be open).
OpenedFile openRegularFile(QFile &file, const QString &path);

} // namespace platform
