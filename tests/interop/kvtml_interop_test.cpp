// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Pitrenka and the vocabulary library of KDE's trainers read the same lists alike: the library
// finds in every file Pitrenka saves the title, languages, entries, comments, pictures and lessons
// Pitrenka finds, and Pitrenka finds in every file the library writes what the library finds.
#include "listediting/list_document.h"
#include "listfiles/list_reading.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using listediting::ListEntry;

namespace {

// What the tool built against the library says of a file, as comparable lines.
// The library keeps some of what it makes to the end of the program: the tool's leaks are its own.
QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    return environment;
}

int runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(toolEnvironment());
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(PITRENKA_KVTML_INTEROP), arguments);
    return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

QStringList libraryFacts(const QString &path, bool *ok)
{
    QProcess tool;
    tool.setProcessEnvironment(toolEnvironment());
    tool.start(QStringLiteral(PITRENKA_KVTML_INTEROP), {u"read"_s, path});
    *ok = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    QStringList facts;
    for (const QString &line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList fields = line.split(u'\t');
        // A language is compared by its locale: Pitrenka names one the file leaves unnamed.
        if (fields.first() == u"language"_s)
            fields.removeAt(2);
        // A lesson without entries is none to the drill.
        if (fields.first() == u"lesson"_s && fields.value(2).isEmpty())
            continue;
        facts.append(fields.join(u'\t'));
    }
    return facts;
}

// The same facts as Pitrenka's reader finds them, in the first languages: those the file declares.
// (The library writes translations of languages it declares nowhere, which Pitrenka reads as
// languages of their own and the library does not.)
QStringList pitrenkaFacts(const listfiles::WordList &list, std::size_t languages)
{
    const QDir folder = QFileInfo(list.path).absoluteDir();
    QStringList facts{u"title\t"_s + list.title};
    languages = std::min(languages, list.languages.size());
    for (std::size_t i = 0; i < languages; ++i)
        facts.append(u"language\t%1\t%2"_s.arg(i).arg(list.languages[i].locale));
    QStringList entries;
    for (const listfiles::Entry &entry : list.entries) {
        QStringList line{u"entry"_s};
        for (std::size_t i = 0; i < languages; ++i) {
            const listfiles::Translation &side = entry.translations[i];
            line << side.text << side.comment()
                 << (side.image().isEmpty() ? QString() : folder.relativeFilePath(side.image()));
        }
        entries.append(line.join(u'\t'));
    }
    entries.sort();
    facts += entries;
    for (const listfiles::Lesson &lesson : list.lessons) {
        QStringList texts;
        for (const int entry : lesson.entries)
            texts.append(list.entries[std::size_t(entry)].translations[0].text);
        texts.sort();
        facts.append(u"lesson\t%1\t%2"_s.arg(lesson.name, texts.join(u'|')));
    }
    return facts;
}

void compareReadings(const QString &path)
{
    bool ok = false;
    QStringList library = libraryFacts(path, &ok);
    QVERIFY2(ok, qPrintable(path));
    // Entries in no lesson are, to the library, in a lesson of its own that the file does not hold.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (!file.readAll().contains("<lessons>"))
        library.removeIf([](const QString &line) { return line.startsWith(u"lesson\t"_s); });
    const listfiles::ReadOutcome read = listfiles::readWordList(path);
    QVERIFY2(read.list, qPrintable(read.problem));
    const auto declared = std::count_if(library.cbegin(), library.cend(),
                                        [](const QString &line) { return line.startsWith(u"language\t"_s); });
    const QStringList pitrenka = pitrenkaFacts(*read.list, std::size_t(declared));
    QVERIFY2(pitrenka == library, qPrintable(u"Pitrenka:\n"_s + pitrenka.join(u'\n') + u"\nthe library:\n"_s
                                             + library.join(u'\n')));
}

ListEntry entry(const QString &hungarian, const QString &other, const QString &comment, int lesson,
                const QString &picture = {})
{
    ListEntry e;
    e.hungarian = hungarian;
    e.other = other;
    e.comment = comment;
    e.lesson = lesson;
    e.picture = picture;
    return e;
}

} // namespace

class KvtmlInteropTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void libraryReadsWhatPitrenkaSaves()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(u"pictures"_s));
        QFile picture(dir.filePath(u"pictures/ház.png"_s));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        listediting::ListDocument document(u"Otthon és kert"_s, {u"Hungarian"_s, u"hu"_s}, {u"German"_s, u"de"_s});
        document.lessons = {{u"Ház"_s, -1}, {u"Kert"_s, -1}};
        document.entries = {entry(u"ház"_s, u"Haus"_s, u"épület"_s, 0, u"pictures/ház.png"_s),
                            entry(u"ajtó"_s, u"Tür"_s, {}, 0), entry(u"fa"_s, u"Baum"_s, u"zöld & magas"_s, 1)};
        const QString path = dir.filePath(u"otthon.kvtml"_s);
        QCOMPARE(document.save(path, listediting::FileFormat::Kvtml), QString());
        compareReadings(path);
        if (QTest::currentTestFailed())
            return;

        // A list another program wrote, edited here: an entry changed, one added, one deleted.
        const QString edited = dir.filePath(u"parley.kvtml"_s);
        QVERIFY(QFile::copy(QStringLiteral(PITRENKA_LISTFILES_DATA) + u"/parley.kvtml"_s, edited));
        QFile::setPermissions(edited, QFile::ReadOwner | QFile::WriteOwner);
        QFile dog(dir.filePath(u"pictures/dog.png"_s));
        QVERIFY(dog.open(QIODevice::WriteOnly));
        dog.close();
        listediting::ListDocument parley = *listediting::openDocument(edited).document;
        parley.entries[0].hungarian = u"olvasni"_s;
        parley.entries.erase(parley.entries.begin() + 3);
        parley.entries.push_back(entry(u"ló"_s, u"horse"_s, u"nagy"_s, 1));
        QCOMPARE(parley.save(edited, listediting::FileFormat::Kvtml), QString());
        compareReadings(edited);
    }

    void pitrenkaReadsWhatTheLibraryWrites()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(u"pictures"_s));
        QFile picture(dir.filePath(u"pictures/kutya.png"_s));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        const QString path = dir.filePath(u"library.kvtml"_s);
        QCOMPARE(runTool({u"write"_s, path}), 0);
        compareReadings(path);
        if (QTest::currentTestFailed())
            return;
        // And the editor opens it as it is.
        const listediting::ListDocument document = *listediting::openDocument(path).document;
        QCOMPARE(document.title, u"Állatok és ételek"_s);
        QCOMPARE(document.hungarian.locale, u"hu"_s);
        QCOMPARE(document.lessons.size(), 2u);
        QCOMPARE(document.entries.front().comment, u"háziállat"_s);
        QCOMPARE(document.entries.front().picture, u"pictures/kutya.png"_s);
    }

    void pitrenkaReadsEveryListTheLibraryWritesAgain()
    {
        QStringList files;
        QDirIterator it(u"/usr/share/apps/kvtml"_s, {u"*.kvtml"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        if (files.isEmpty())
            QSKIP("No KVTML lists are installed (kdeedu-kvtml-data).");
        files.sort();
        QTemporaryDir dir;
        int compared = 0;
        for (const QString &file : files) {
            const QString copy = dir.filePath(u"copy.kvtml"_s);
            QFile::remove(copy);
            if (runTool({u"resave"_s, file, copy}) != 0)
                continue; // a file the library itself cannot read
            const listfiles::ReadOutcome original = listfiles::readWordList(file);
            if (!original.list)
                continue; // refused by Pitrenka in the first place (see the reading tests)
            compareReadings(copy);
            if (QTest::currentTestFailed()) {
                qWarning("written again from %s", qPrintable(file));
                return;
            }
            ++compared;
        }
        QVERIFY(compared > files.size() / 2);
    }
};

QTEST_GUILESS_MAIN(KvtmlInteropTest)
#include "kvtml_interop_test.moc"
