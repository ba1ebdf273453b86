// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Word lists opened for editing and saved again: a KVTML file keeps everything it held but the
// texts edited (every list Debian installs, unchanged and with one text changed), entries and
// lessons added, removed and moved reach the file, CSV and TSV read back as they were written,
// and a save that fails leaves the file and the edits as they were.
#include "listediting/list_document.h"
#include "listfiles/list_reading.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

using namespace listediting;
using namespace Qt::Literals::StringLiterals;

namespace {

// The program runs as this user when started as root, so that a folder's permissions hold.
constexpr uid_t kNobody = 65534;

// Path of a test list in the folder the build passes in as PITRENKA_LISTFILES_DATA, with the name
// joined after a slash.
QString fixture(const QString &name)
{
    return QStringLiteral(PITRENKA_LISTFILES_DATA) + u'/' + name;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes rather than stopping the test, so
    // comparing it with the original bytes fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The XML as a reader sees it, one token a line: blank space between elements, the declaration,
// the order of attributes and the quotes around them make no difference.
QStringList canonical(const QByteArray &bytes)
{
    // Qualified names keep their prefix as written, so an element or attribute with a prefix is
    // compared with that prefix.
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    QStringList tokens;
    QString text;
    // Character data and entity references arriving in pieces are joined into one text token
    // before the next markup token. Text that is only blank space is dropped, so indentation and
    // line breaks between elements leave no token. Other text is kept as it stands, spaces
    // included.
    const auto flush = [&] {
        if (!text.trimmed().isEmpty())
            tokens.append(u"text "_s + text);
        text.clear();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            flush();
            QStringList attributes;
            for (const QXmlStreamAttribute &a : xml.attributes())
                attributes.append(a.qualifiedName().toString() + u'=' + a.value().toString());
            // Sorting makes the attribute order irrelevant: both <e b="1" a="2"> and <e a='2'
            // b='1'> give the token "<e a=2 b=1".
            attributes.sort();
            tokens.append(u"<"_s + xml.qualifiedName().toString() + u' ' + attributes.join(u' '));
            break;
        }
        case QXmlStreamReader::EndElement:
            flush();
            tokens.append(u"</"_s + xml.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            // An entity reference is joined with the text around it, so "&amp;" and a literal
            // character it stands for read alike.
            text += xml.text();
            break;
        case QXmlStreamReader::Comment:
            flush();
            tokens.append(u"comment "_s + xml.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            flush();
            tokens.append(u"pi "_s + xml.processingInstructionTarget().toString());
            break;
        // The XML declaration arrives as StartDocument, which falls to default and leaves no
        // token; only the doctype's name and identifiers count.
        case QXmlStreamReader::DTD:
            tokens.append(u"doctype "_s + xml.dtdName().toString() + u' ' + xml.dtdPublicId().toString() + u' '
                          + xml.dtdSystemId().toString());
            break;
        default:
            break;
        }
    }
    // A parse error is the last token, so a file the reader cannot finish never matches one it
    // can.
    if (xml.hasError())
        tokens.append(u"error "_s + xml.errorString());
    return tokens;
}

// The lines where two token lists differ, when they are as long; every line otherwise.
QStringList differences(const QStringList &before, const QStringList &after)
{
    // With different lengths, only one line is given, naming the first index where they part.
    // value() gives an empty string past the end. Example: 10 tokens becoming 11 through a token
    // inserted at index 4 gives "10 tokens became 11, from t4 -> inserted", where t4 is the old
    // token at index 4.
    if (before.size() != after.size()) {
        qsizetype first = 0;
        while (first < before.size() && first < after.size() && before[first] == after[first])
            ++first;
        return {u"%1 tokens became %2, from %3 -> %4"_s.arg(before.size()).arg(after.size())
                    .arg(before.value(first), after.value(first))};
    }
    QStringList out;
    // Tokens of equal lists are paired by index, so one edited text gives one line: "text old ->
    // text new".
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] != after[i])
            out.append(before[i] + u" -> "_s + after[i]);
    }
    return out;
}

// Debian's lists and a vocabulary trainer's examples, where they are installed.
QStringList installedLists()
{
    QStringList folders = {u"/usr/share/apps/kvtml"_s, u"/usr/share/kwordquiz/examples"_s};
    // Further folders can be given in this variable, separated by colons; empty parts are skipped.
    // A folder that does not exist adds no files.
    folders += qEnvironmentVariable("PITRENKA_KVTML_EXAMPLES").split(u':', Qt::SkipEmptyParts);
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {u"*.kvtml"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // Sorted so that the data rows keep one order from run to run.
    files.sort();
    return files;
}

// One line per entry, its five fields joined by '|'. The lesson is given by name, or "-" when its
// index is negative. Example: "kutya|dog||Animals|pictures/dog.png" is an entry with no comment
// and a picture.
QStringList entryTexts(const ListContents &contents)
{
    QStringList out;
    for (const ListEntry &e : contents.entries) {
        const QString lesson = e.lesson >= 0 ? contents.lessons[e.lesson].name : u"-"_s;
        out.append(u"%1|%2|%3|%4|%5"_s.arg(e.hungarian, e.other, e.comment, lesson, e.picture));
    }
    return out;
}

// Without the optional arguments the entry has no comment, no lesson (-1) and no picture.
ListEntry entry(const QString &hungarian, const QString &other, const QString &comment = {}, int lesson = -1,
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

class ListDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installedListsKeepAllButTheEditedText_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = installedLists();
        // With no lists found the test is skipped rather than passing with no rows.
        if (files.isEmpty())
            QSKIP("No KVTML lists are installed (kdeedu-kvtml-data).");
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void installedListsKeepAllButTheEditedText()
    {
        QFETCH(QString, path);
        // Each installed list is copied into a temporary folder, so saving never writes to the
        // installed file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(u"list.kvtml"_s);
        QVERIFY(QFile::copy(path, copy));
        const QByteArray original = bytesOf(copy);

        OpenedDocument opened = openDocument(copy);
        // The drill's reader is the reference. A file it refuses must be refused by the editor
        // with the same problem text; in that case nothing more is checked.
        const listfiles::ReadOutcome drilled = listfiles::readWordList(copy);
        if (!drilled.list) { // refused alike by the drill and the editor
            QCOMPARE(opened.problem, drilled.problem);
            return;
        }
        QVERIFY2(opened.document, qPrintable(opened.problem));
        ListDocument document = *std::move(opened.document);
        QCOMPARE(document.format(), FileFormat::Kvtml);
        // A KVTML 1.0 file is not overwritten. It can only be saved under another name as 2.0, and
        // the copy's bytes must stay as they were.
        if (drilled.list->format == u"KVTML 1.0"_s) {
            // Written as KVTML 2.0 under a name of its own, with the same contents.
            QVERIFY(!document.savesInPlace());
            const QString newer = dir.filePath(u"newer.kvtml"_s);
            QCOMPARE(document.save(newer, FileFormat::Kvtml), QString());
            QCOMPARE(entryTexts(*openDocument(newer).document), entryTexts(document));
            QCOMPARE(bytesOf(copy), original);
            return;
        }
        QVERIFY(document.savesInPlace());
        QCOMPARE(document.save(copy, FileFormat::Kvtml), QString());
        // Saving with no edits must give the same canonical token list as the file before the
        // save.
        const QStringList unchanged = differences(canonical(original), canonical(bytesOf(copy)));
        QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(u'\n')));

        // One text changed: that text alone differs.
        const auto edited = std::find_if(document.entries.begin(), document.entries.end(),
                                         [](const ListEntry &e) { return !e.hungarian.isEmpty(); });
        // Appending " (javítva)" to the first non-empty Hungarian text must change exactly one
        // token, and that token's new text ends in the edited word.
        QVERIFY(edited != document.entries.end());
        const QString was = edited->hungarian;
        edited->hungarian += u" (javítva)"_s;
        QCOMPARE(document.save(copy, FileFormat::Kvtml), QString());
        const QStringList changed = differences(canonical(original), canonical(bytesOf(copy)));
        QVERIFY2(changed.size() == 1, qPrintable(changed.join(u'\n')));
        QVERIFY2(changed.first().endsWith(was + u" (javítva)"_s), qPrintable(changed.first()));
    }

    void unknownContentSurvivesEdits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"parley.kvtml"_s);
        QVERIFY(QFile::copy(fixture(u"parley.kvtml"_s), path));
        // QFile::copy gives the copy the source's permissions; setting read and write for the
        // owner lets the save replace it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QStringList before = canonical(bytesOf(path));
        ListDocument document = *openDocument(path).document;
        QCOMPARE(document.title, u"Igék és állatok"_s);
        QCOMPARE(document.hungarian, (Side{u"Hungarian"_s, u"hu"_s}));
        QCOMPARE(document.other, (Side{u"English"_s, u"en"_s}));
        QCOMPARE(entryTexts(document),
                 QStringList({u"olvas|to read|-ok/-ol|Verbs|"_s, u"kutya|dog||Animals|pictures/dog.png"_s,
                              u"macska|cat|<animal> & pet|Animals|"_s, u"eb|hound||Animals|"_s}));

        // Three edits: a text changed, a comment added where there was none, and a comment
        // emptied.
        document.entries[0].other = u"to read (a book)"_s;
        document.entries[1].comment = u"háziállat"_s;
        document.entries[2].comment.clear();
        QCOMPARE(document.save(path, FileFormat::Kvtml), QString());
        // One text changed, one comment element added and one removed: two tokens more, two fewer.
        QCOMPARE(canonical(bytesOf(path)).size(), before.size());
        // The grade, conjugation, choices, pronunciation, unknown element, comment and synonym pair stay.
        const QString saved = QString::fromUtf8(bytesOf(path));
        for (const QString &kept : {u"<currentgrade>3</currentgrade>"_s, u"<conjugation>"_s, u"<choice>lát</choice>"_s,
                                    u"ˈkuc͡ɒ"_s, u"<futureelement answer=\"42\">"_s, u"<!-- kept by every save -->"_s,
                                    u"<personalpronouns>"_s, u"<inpractice>true</inpractice>"_s, u"<synonyms>"_s})
            QVERIFY2(saved.contains(kept), qPrintable(kept));
        const ListDocument reopened = *openDocument(path).document;
        QCOMPARE(entryTexts(reopened),
                 QStringList({u"olvas|to read (a book)|-ok/-ol|Verbs|"_s,
                              u"kutya|dog|háziállat|Animals|pictures/dog.png"_s, u"macska|cat||Animals|"_s,
                              u"eb|hound||Animals|"_s}));
        // The drill reads the comment from the Hungarian side, where it was written.
        const listfiles::ReadOutcome drilled = listfiles::readWordList(path);
        QVERIFY(drilled.list);
        // In this file the Hungarian text is the second translation, index 1, so the comment
        // written from the editor is looked for there.
        QCOMPARE(drilled.list->entries[1].translations[1].comment(), u"háziállat"_s);
    }

    void entriesAndLessonsAddedRemovedAndMoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"parley.kvtml"_s);
        QVERIFY(QFile::copy(fixture(u"parley.kvtml"_s), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ListDocument document = *openDocument(path).document;
        // After removing eb, the entries are olvas 0, kutya 1, macska 2. ír and ló are then
        // appended as 3 and 4, and ló is in the new lesson at index 2.
        document.entries.erase(document.entries.begin() + 3); // eb, in a synonym pair
        document.entries[2].lesson = 0;                       // macska to Verbs
        document.lessons[1].name = u"Állatok"_s;
        document.lessons.push_back({u"Új szavak"_s, -1});
        document.entries.push_back(entry(u"ír"_s, u"to write"_s, {}, 0));
        document.entries.push_back(entry(u"ló"_s, u"horse"_s, u"nagy"_s, 2, u"pictures/horse.png"_s));
        document.title = u"Szavak"_s;
        // The contents are copied before saving, so the file read back is compared with the edits
        // rather than with whatever the save leaves in the document.
        const ListContents expected = document;
        QCOMPARE(document.save(path, FileFormat::Kvtml), QString());

        const QString saved = QString::fromUtf8(bytesOf(path));
        // Removing eb must also remove the synonym pair it was part of, while the unknown element
        // is kept.
        QVERIFY(!saved.contains(u"<pair>"_s));
        QVERIFY(!saved.contains(u"id=\"6\""_s));
        QVERIFY(saved.contains(u"<futureelement"_s));
        ListDocument reopened = *openDocument(path).document;
        QCOMPARE(reopened.title, u"Szavak"_s);
        QCOMPARE(entryTexts(reopened), entryTexts(expected));
        QCOMPARE(reopened.lessons.size(), 3u);
        // The drill finds the lessons and entries as the editor left them.
        const listfiles::ReadOutcome drilled = listfiles::readWordList(path);
        QVERIFY(drilled.list);
        QCOMPARE(drilled.list->lessons.size(), 3u);
        QCOMPARE(drilled.list->lessons[0].name, u"Verbs"_s);
        // Verbs must hold olvas 0, macska 2 (moved there) and ír 3, by their positions after the
        // edits.
        QCOMPARE(drilled.list->lessons[0].entries, (std::vector<int>{0, 2, 3}));
        QCOMPARE(drilled.list->lessons[2].name, u"Új szavak"_s);
        QCOMPARE(drilled.list->entries[4].translations[1].text, u"ló"_s);

        // Rows put in another order are written in it.
        std::swap(reopened.entries[0], reopened.entries[1]);
        // The swapped order is taken before saving; both the reopened file and the document must
        // keep it.
        const QStringList order = entryTexts(reopened);
        QCOMPARE(reopened.save(path, FileFormat::Kvtml), QString());
        QCOMPARE(entryTexts(*openDocument(path).document), order);
        // The save must not reorder the document it was called on.
        QCOMPARE(entryTexts(reopened), order);
    }

    void newListSavedAndOpenedAgain()
    {
        QTemporaryDir dir;
        // An empty picture file is made, so the entry's relative picture path names a file that
        // exists.
        QVERIFY(QDir(dir.path()).mkpath(u"pictures"_s));
        QFile picture(dir.filePath(u"pictures/alma.png"_s));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        ListDocument document(u"Gyümölcs"_s, {u"Hungarian"_s, u"hu"_s}, {u"German"_s, u"de"_s});
        // A new document has no file yet, so it cannot save in place. After its first save it
        // saves in place, and path() becomes the file written.
        QVERIFY(!document.savesInPlace());
        document.lessons = {{u"Egy"_s, -1}, {u"Kettő"_s, -1}};
        document.entries = {entry(u"alma"_s, u"Apfel"_s, u"piros"_s, 0, u"pictures/alma.png"_s),
                            entry(u"körte"_s, u"Birne"_s, {}, 1), entry(u"szilva"_s, u"Pflaume"_s)};
        const QString path = dir.filePath(u"új lista.kvtml"_s);
        QCOMPARE(document.save(path, FileFormat::Kvtml), QString());
        QVERIFY(document.savesInPlace());
        QCOMPARE(document.path(), path);

        const ListDocument reopened = *openDocument(path).document;
        QCOMPARE(reopened.title, u"Gyümölcs"_s);
        QCOMPARE(reopened.hungarian, document.hungarian);
        QCOMPARE(reopened.other, document.other);
        QCOMPARE(entryTexts(reopened), entryTexts(document));
        const listfiles::ReadOutcome drilled = listfiles::readWordList(path);
        QVERIFY(drilled.list);
        QCOMPARE(drilled.list->hungarian, 0);
        // The picture path written as "pictures/alma.png" is read back by the drill as a path
        // inside the list's folder.
        QCOMPARE(drilled.list->entries[0].translations[0].image(), dir.filePath(u"pictures/alma.png"_s));
    }

    void delimitedTextReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << u"list.csv"_s;
        QTest::newRow("tsv") << u"list.tsv"_s;
    }

    void delimitedTextReadsBack()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        ListDocument document(u"x"_s, {u"Hungarian"_s, u"hu"_s}, {u"Polish"_s, u"pl"_s});
        // The texts hold a comma, quotes, a semicolon, a leading '#', a tab, a line break and a
        // non-ASCII letter. Each must be quoted well enough to read back unchanged in both CSV and
        // TSV.
        document.entries = {entry(u"ház, lakás"_s, u"dom"_s, u"\"otthon\"; ház"_s),
                            entry(u"#első"_s, u"pierwszy\tznak"_s), entry(u"két\nsor"_s, u"dwa"_s),
                            entry(u"ő"_s, u"on"_s)};
        const QString path = dir.filePath(name);
        // Both .csv and .tsv names map to FileFormat::Csv; the name alone tells the two apart.
        QCOMPARE(formatForName(path), FileFormat::Csv);
        QCOMPARE(document.save(path, FileFormat::Csv), QString());
        // A note is empty when everything in the document fits the format.
        QCOMPARE(document.lastSaveNote(), QString());
        const listfiles::ReadOutcome read = listfiles::readWordList(path);
        QVERIFY2(read.list, qPrintable(read.problem));
        QCOMPARE(read.list->hungarian, 0);
        QCOMPARE(read.list->languages[1].name, u"Polish"_s);
        QCOMPARE(read.list->entries.size(), document.entries.size());
        for (std::size_t i = 0; i < document.entries.size(); ++i) {
            QCOMPARE(read.list->entries[i].translations[0].text, document.entries[i].hungarian);
            QCOMPARE(read.list->entries[i].translations[1].text, document.entries[i].other);
            QCOMPARE(read.list->entries[i].translations[0].comment(), document.entries[i].comment);
        }
        const ListDocument reopened = *openDocument(path).document;
        QCOMPARE(reopened.format(), FileFormat::Csv);
        QCOMPARE(entryTexts(reopened), entryTexts(document));

        // What CSV cannot hold is said.
        document.lessons = {{u"Egy"_s, -1}};
        // A lesson and an entry with an empty side cannot be held in CSV. The save still succeeds
        // and returns no problem, but the note names both.
        document.entries[0].lesson = 0;
        document.entries.push_back(entry(u"fél"_s, {}));
        QCOMPARE(document.save(path, FileFormat::Csv), QString());
        QVERIFY(document.lastSaveNote().contains(u"lessons"_s));
        QVERIFY(document.lastSaveNote().contains(u"1 entry with an empty side"_s));
    }

    void csvSavedAsKvtmlAndOlderKvtmlAsksForAName()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"words.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first row names the two languages; the checks below expect it not to become an
        // entry.
        file.write("Hungarian,English\nalma,apple\nkörte,pear\n");
        file.close();
        ListDocument document = *openDocument(csv).document;
        QCOMPARE(entryTexts(document), QStringList({u"alma|apple||-|"_s, u"körte|pear||-|"_s}));
        const QString kvtml = dir.filePath(u"words.kvtml"_s);
        QCOMPARE(document.save(kvtml, FileFormat::Kvtml), QString());
        // After being saved as KVTML, the document's format follows the new file.
        QCOMPARE(document.format(), FileFormat::Kvtml);
        QCOMPARE(entryTexts(*openDocument(kvtml).document), entryTexts(document));

        const QString older = dir.filePath(u"older.kvtml"_s);
        // A version 1 KVTML file opens for editing, but it must be saved under a new name.
        QVERIFY(QFile::copy(QStringLiteral(PITRENKA_WORDLIST_DATA) + u"/version1.kvtml"_s, older));
        const ListDocument version1 = *openDocument(older).document;
        QVERIFY(!version1.savesInPlace());
        QCOMPARE(version1.format(), FileFormat::Kvtml);
    }

    void failedSaveLeavesFileAndEdits()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"parley.kvtml"_s);
        QVERIFY(QFile::copy(fixture(u"parley.kvtml"_s), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray original = bytesOf(path);
        ListDocument document = *openDocument(path).document;
        document.entries[0].hungarian = u"ír"_s;
        const ListContents edited = document;

        // A folder without write permission stops the save from writing in it, which is why main
        // drops root first. Permissions are restored at once, before any check can return early,
        // so the temporary folder can still be removed.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        const QString problem = document.save(path, FileFormat::Kvtml);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY2(problem.startsWith(u"“parley.kvtml” could not be saved: "_s), qPrintable(problem));
        // A failed save leaves the original bytes, leaves no other file in the folder, keeps the
        // edits in the document and keeps its path.
        QCOMPARE(bytesOf(path), original);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"parley.kvtml"_s}));
        QCOMPARE(entryTexts(document), entryTexts(edited));
        QCOMPARE(document.path(), path);

        // Once the folder may be written in, the same edits are saved.
        QCOMPARE(document.save(path, FileFormat::Kvtml), QString());
        QCOMPARE(openDocument(path).document->entries[0].hungarian, u"ír"_s);

        // A folder that is not there, and a path that is a folder.
        QVERIFY(!document.save(dir.filePath(u"missing/list.kvtml"_s), FileFormat::Kvtml).isEmpty());
        // Saving to a missing folder, or to a path that is a folder, returns a problem and leaves
        // path() on the last file saved.
        QVERIFY(!document.save(dir.path(), FileFormat::Kvtml).isEmpty());
        QCOMPARE(document.path(), path);
    }
};

// A main of its own is written so that privileges can be dropped before any test runs. The group
// is set before the user, because once the user is nobody, changing the group is no longer
// allowed. If either change fails the program exits with 3 instead of running as root.
int main(int argc, char **argv)
{
    // Root may write in any folder: the test of a read-only one runs as nobody.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        return 3;
    // The application is made only after the user has changed, so every test runs as that user.
    QCoreApplication app(argc, argv);
    ListDocumentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "list_document_test.moc"
