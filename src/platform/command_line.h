// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help and --version, read before any window system is opened so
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
};

// arguments as the program got them, its own path first.
CommandLineOutcome readCommandLine(const QStringList &arguments, const ProgramInfo &program);

// Reads argv, prints what the outcome says; true when the program is to start.
bool acceptCommandLine(int argc, char **argv, const ProgramInfo &program, int *exitCode);

} // namespace platform
