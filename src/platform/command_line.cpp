// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// The options that QGuiApplication and QApplication take out of the command line themselves;
// the parser only has to let them through.
const char *const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name",
    "title", "visual", "ncols", "cmap", "im", "inputstyle",
};
const char *const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Exit code for a command line the program does not understand, as getopt-based tools use.
constexpr int kUsageError = 2;

QCommandLineOption hidden(const QString &name, const QString &valueName = {})
{
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList &arguments, const ProgramInfo &program)
{
    QCommandLineParser parser;
    // Qt's options come with one dash ("-platform xcb"), so single-dash words are whole names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A word list to open (KVTML, CSV or TSV)."), QStringLiteral("[file]"));
    for (const char *name : kQtValueOptions)
        parser.addOption(hidden(QString::fromLatin1(name), QStringLiteral("value")));
    for (const char *name : kQtFlagOptions)
        parser.addOption(hidden(QString::fromLatin1(name)));

    const auto usageError = [&](const QString &text) {
        return CommandLineOutcome{false, kUsageError, {},
                                  QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                                      .arg(program.name, text),
                                  {}};
    };
    // Qt reads its own options as two words, "-style=NAME" and "-stylesheet=FILE" aside:
    // "-platform=xcb" would pass the parser and then be ignored by Qt, or end the program.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1Char('-')) || equals < 0)
            continue;
        const QString name = argument.left(equals).remove(QRegularExpression(QStringLiteral("^--?")));
        if (name == QLatin1String("style") || name == QLatin1String("stylesheet"))
            continue;
        for (const char *qtOption : kQtValueOptions) {
            if (name == QLatin1String(qtOption))
                return usageError(QStringLiteral("Qt's option -%1 takes its value as the next word: -%1 %2")
                                      .arg(name, argument.mid(equals + 1)));
        }
    }
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("Unexpected argument '%1': one file at a time.").arg(files.at(1)));
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The parser names the program by the path it was started from, or, read before the
        // application object exists, not at all: the usage line names the command instead.
        const QString text = parser.helpText();
        const QString usage = QStringLiteral("Usage: %1 [options] [file]\n").arg(program.name);
        QString all = usage + text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        if (parser.isSet(QStringLiteral("help-all"))) {
            all += QStringLiteral("\nQt's own options:\n ");
            for (const char *name : kQtValueOptions)
                all += QStringLiteral(" -%1 VALUE").arg(QLatin1String(name));
            for (const char *name : kQtFlagOptions)
                all += QStringLiteral(" -%1").arg(QLatin1String(name));
            all += QLatin1Char('\n');
        }
        return {false, 0, all, {}, {}};
    }
    if (parser.isSet(version))
        return {false, 0, QStringLiteral("%1 %2\n").arg(program.name, program.version), {}, {}};
    CommandLineOutcome outcome;
    if (!files.isEmpty())
        outcome.file = files.constFirst();
    return outcome;
}

QString qtOptionValue(int argc, char **argv, const char *name)
{
    QString value;
    for (int k = 1; k + 1 < argc; ++k) {
        const char *argument = argv[k];
        if (argument[0] != '-')
            continue;
        argument += argument[1] == '-' ? 2 : 1;
        if (std::strcmp(argument, name) == 0)
            value = QString::fromLocal8Bit(argv[++k]);
    }
    return value;
}

bool acceptCommandLine(int argc, char **argv, const ProgramInfo &program, int *exitCode, QString *file)
{
    if (argc < 2)
        return true; // nothing to read: the usual start costs no parser
    QStringList arguments;
    arguments.reserve(argc);
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    const CommandLineOutcome outcome = readCommandLine(arguments, program);
    std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.error.toLocal8Bit().constData(), stderr);
    *exitCode = outcome.exitCode;
    if (file)
        *file = outcome.file;
    return outcome.run;
}

} // namespace platform
