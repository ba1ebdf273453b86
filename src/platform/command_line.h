// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help, --version and one file to open, read before any window system is opened so
// that both work without a display; Qt's own options (-platform, -display, -style, ...) pass.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct ProgramInfo {
    QString name;        // as the learner types it: "pitrenka"
    QString version;     // "1.0.0"
    QString description; // one line for --help
};

// What the command line asks for: start the program, or print and end with exitCode.
struct CommandLineOutcome {
    bool run = true;
    int exitCode = 0;
    QString output; // for stdout
    QString error;  // for stderr
    QString file;   // a file to open once the program is up, "" when none was named
};

// arguments as the program got them, its own path first.
CommandLineOutcome readCommandLine(const QStringList &arguments, const ProgramInfo &program);

// The value of one of Qt's own options in argv ("display" for "-display :1"), as Qt reads it: one
// dash or two, the last one given; "" when it is not there.
QString qtOptionValue(int argc, char **argv, const char *name);

// Reads argv, prints what the outcome says; true when the program is to start, with the file
// named (if any) in *file.
bool acceptCommandLine(int argc, char **argv, const ProgramInfo &program, int *exitCode, QString *file = nullptr);

} // namespace platform
