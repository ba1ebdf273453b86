// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: help and version end the program at once with 0, anything it does
// not know ends it with 2 and a message, and Qt's own options let it start.
#include "platform/command_line.h"

#include <QTest>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

// The name appears in the usage line, the version line and the prefix of error messages, and the
// description follows the usage line in the help.
const ProgramInfo kProgram{u"pitrenka"_s, u"1.0.0"_s, u"Drills of Hungarian."_s};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // run tells whether the program goes on. When it is false, the program ends with exitCode.
    // output is a prefix of what is printed, and error is a part of the error text.
    void outcome_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::addRow("nothing") << QStringList{} << true << 0 << QString() << QString();
        // The usage line names the optional file, and the description comes on the next line.
        QTest::addRow("--help") << QStringList{u"--help"_s} << false << 0 << u"Usage: pitrenka [options] [file]\nDrills of Hungarian."_s << QString();
        QTest::addRow("-h") << QStringList{u"-h"_s} << false << 0 << u"Usage: pitrenka [options] [file]\n"_s << QString();
        QTest::addRow("--version") << QStringList{u"--version"_s} << false << 0 << u"pitrenka 1.0.0\n"_s << QString();
        QTest::addRow("-v") << QStringList{u"-v"_s} << false << 0 << u"pitrenka 1.0.0\n"_s << QString();
        // The error names the option without its dashes and points to --help.
        QTest::addRow("unknown long option") << QStringList{u"--bogus"_s} << false << 2 << QString()
                                             << u"pitrenka: Unknown option 'bogus'.\nTry 'pitrenka --help' for more information.\n"_s;
        QTest::addRow("unknown short option") << QStringList{u"-x"_s} << false << 2 << QString() << u"Unknown option 'x'."_s;
        QTest::addRow("a file") << QStringList{u"words.kvtml"_s} << true << 0 << QString() << QString();
        // Only one file is taken, and a second plain argument is an error.
        QTest::addRow("two files") << QStringList{u"words.kvtml"_s, u"lesson2"_s} << false << 2 << QString()
                                   << u"pitrenka: Unexpected argument 'lesson2'"_s;
        // An unknown option wins over --help: the program ends with 2, not with the help and 0.
        QTest::addRow("help with a wrong option") << QStringList{u"--help"_s, u"--bogus"_s} << false << 2 << QString() << u"Unknown option 'bogus'."_s;
        // Qt's -platform takes its value as the next word, and the program accepts both words and
        // goes on.
        QTest::addRow("Qt's platform option") << QStringList{u"-platform"_s, u"xcb"_s} << true << 0 << QString() << QString();
        QTest::addRow("Qt's style option with =") << QStringList{u"-style=fusion"_s} << true << 0 << QString() << QString();
        // Qt takes these only as two words: with "=" they would pass here and fail in Qt.
        QTest::addRow("--platform=NAME") << QStringList{u"--platform=offscreen"_s} << false << 2 << QString()
                                         << u"-platform offscreen"_s;
        // The error text shows the two-word form that Qt does accept.
        QTest::addRow("-platform=NAME") << QStringList{u"-platform=xcb"_s} << false << 2 << QString() << u"-platform xcb"_s;
        QTest::addRow("--platform NAME") << QStringList{u"--platform"_s, u"offscreen"_s} << true << 0 << QString() << QString();
        QTest::addRow("a file after Qt's option") << QStringList{u"-platform"_s, u"xcb"_s, u"a.csv"_s} << true << 0 << QString() << QString();
        QTest::addRow("Qt's flag option") << QStringList{u"-reverse"_s} << true << 0 << QString() << QString();
        // A Qt option that needs a value cannot stand last.
        QTest::addRow("Qt's option without its value") << QStringList{u"-platform"_s} << false << 2 << QString()
                                                       << u"Missing value after '-platform'."_s;
    }
    // A program path is prepended because the list is read with the program itself first, as Qt
    // gives it. An empty expected text demands empty actual text, and any other is matched by
    // prefix or by substring.
    void outcome()
    {
        QFETCH(QStringList, arguments);
        arguments.prepend(u"/usr/bin/pitrenka"_s);
        const CommandLineOutcome outcome = readCommandLine(arguments, kProgram);
        QTEST(outcome.run, "run");
        QTEST(outcome.exitCode, "exitCode");
        QFETCH(QString, output);
        QFETCH(QString, error);
        QVERIFY2(output.isEmpty() ? outcome.output.isEmpty() : outcome.output.startsWith(output), qPrintable(outcome.output));
        QVERIFY2(error.isEmpty() ? outcome.error.isEmpty() : outcome.error.contains(error), qPrintable(outcome.error));
    }

    // The value after a Qt option is never taken as the file to open.
    void fileToOpen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addRow("none") << QStringList{u"-platform"_s, u"xcb"_s} << QString();
        QTest::addRow("after Qt's option") << QStringList{u"-platform"_s, u"xcb"_s, u"a.csv"_s} << u"a.csv"_s;
        // After "--" an argument starting with a dash is a file name, not an option.
        QTest::addRow("a name like an option, after --") << QStringList{u"--"_s, u"-list.tsv"_s} << u"-list.tsv"_s;
    }
    void fileToOpen()
    {
        QFETCH(QStringList, arguments);
        arguments.prepend(u"pitrenka"_s);
        QTEST(readCommandLine(arguments, kProgram).file, "file");
    }

    // The display that Qt will open is checked before Qt reads its options.
    void qtOptionValue_data()
    {
        // The value is read from the raw argument array, with one or two dashes, anywhere on the
        // line.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addRow("none") << QStringList{u"a.csv"_s} << QString();
        QTest::addRow("one dash") << QStringList{u"-display"_s, u":1"_s} << u":1"_s;
        QTest::addRow("two dashes, after a file") << QStringList{u"a.csv"_s, u"--display"_s, u":1"_s} << u":1"_s;
        // When the option is given twice, the last value counts.
        QTest::addRow("the last one given") << QStringList{u"-display"_s, u":1"_s, u"-display"_s, u":2"_s} << u":2"_s;
        // A trailing option with no value yields an empty string.
        QTest::addRow("without its value") << QStringList{u"-display"_s} << QString();
        // Only the exact option name matches, not a name that merely starts with it.
        QTest::addRow("a longer name") << QStringList{u"-displays"_s, u":1"_s} << QString();
    }
    void qtOptionValue()
    {
        QFETCH(QStringList, arguments);
        arguments.prepend(u"pitrenka"_s);
        // All the encoded arguments are stored before any pointer is taken, and bytes outlives the
        // call, because argv points into their buffers.
        std::vector<QByteArray> bytes;
        std::vector<char *> argv;
        for (const QString &argument : std::as_const(arguments))
            bytes.push_back(argument.toLocal8Bit());
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        // The count and the char pointer array mimic what main receives.
        QTEST(platform::qtOptionValue(int(argv.size()), argv.data(), "display"), "display");
    }

    // Plain help hides Qt's options, while --help-all lists them, with a value placeholder where
    // one is needed.
    void helpListsOnlyTheProgramsOwnOptions()
    {
        const QString help = readCommandLine({u"pitrenka"_s, u"--help"_s}, kProgram).output;
        QVERIFY(help.contains(u"--version"_s));
        QVERIFY(!help.contains(u"platform"_s));
        QVERIFY(!help.contains(u"-style"_s));
        const QString all = readCommandLine({u"pitrenka"_s, u"--help-all"_s}, kProgram).output;
        QVERIFY(all.contains(u"-platform VALUE"_s));
        QVERIFY(all.contains(u"-reverse"_s));
    }
};

// A core application exists during the tests, but no GUI.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
