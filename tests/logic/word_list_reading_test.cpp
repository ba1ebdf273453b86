// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Word lists as learners bring them: KVTML 2.0 and 1.0, CSV and TSV in their dialects, the lists
// Debian installs, and files that are damaged, hostile or no word list at all. Then the questions
// made from them in each direction.
#include "listfiles/delimited_reader.h"
#include "wordlists/drill_questions.h"
#include "listfiles/kvtml_reader.h"
#include "listfiles/list_finder.h"
#include "listfiles/list_reading.h"
#include "listfiles/reading_aside.h"
#include "listfiles/reading_helpers.h"
#include "listfiles/xml_scanner.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <future>
#include <thread>

#include <sys/stat.h>

using namespace listfiles;
using namespace wordlists;
using namespace Qt::Literals::StringLiterals;

// Lets QTest::addColumn<Direction> and QFETCH(Direction, ...) in questions_data and questions keep
// the enum in a QVariant; without this registration those two lines do not compile.
Q_DECLARE_METATYPE(wordlists::Direction)

namespace {

// Joins the data folder fixed at build time with a relative name. The result is not checked for
// existence, so refuses can name missing.kvtml and the pictures folder through it.
QString fixture(const QString &name)
{
    return QStringLiteral(PITRENKA_WORDLIST_DATA) + u'/' + name;
}

// Everything a reader makes of a file, in one text: two readings compare as a whole.
QString summary(const std::optional<ReadOutcome> &read)
{
    // Every caller passes a ReadOutcome, which converts to an engaged optional. So "not read" only
    // appears if an empty optional is passed in, and it never equals a refusal's summary.
    if (!read)
        return u"not read"_s;
    // A refused reading comes down to its whole message, so two refusals compare equal only when
    // their sentences match character for character.
    if (!read->list)
        return u"problem: "_s + read->problem;
    const WordList &list = *read->list;
    // The header goes first: the title, the format, the Hungarian side's index as a number, and
    // the notes joined by |. A change to any of these shows up even when the entries agree.
    QStringList lines = {list.title, list.format, QString::number(list.hungarian), list.notes.join(u'|')};
    for (const Language &language : list.languages)
        lines.append(language.name + u'/' + language.locale);
    for (const Entry &entry : list.entries) {
        // Each translation becomes one bracket with text, comment, comma-joined synonyms, image
        // and sound. This lets the two-halves tests catch a difference in any of the five fields.
        QString line = entry.key + (entry.inactive ? u" inactive"_s : QString());
        for (const Translation &t : entry.translations)
            line += u" [%1|%2|%3|%4|%5]"_s.arg(t.text, t.comment(), t.synonyms().join(u','), t.image(), t.sound());
        lines.append(line);
    }
    // Lessons are written as their name followed by entry indices in stored order. Two readings
    // that put the same entries in another order therefore differ.
    for (const Lesson &lesson : list.lessons) {
        QString line = lesson.name + u':';
        for (const int entry : lesson.entries)
            line += u' ' + QString::number(entry);
        lines.append(line);
    }
    return lines.join(u'\n');
}

// Reads a list that a test depends on. On failure qFatal ends the whole test program with the path
// and the reader's sentence, not just the current test function.
WordList mustRead(const QString &path)
{
    const ReadOutcome outcome = readWordList(path);
    if (!outcome.list)
        qFatal("%s: %s", qPrintable(path), qPrintable(outcome.problem));
    return *outcome.list;
}

// Gives the lesson names joined by |. A list without lessons gives an empty string, which matches
// the QString() rows in opens_data.
QString lessonNames(const WordList &list)
{
    QStringList names;
    for (const Lesson &lesson : list.lessons)
        names.append(lesson.name);
    return names.join(u'|');
}

// Collects the installed Hungarian KVTML files, sorted by name. If the folder is absent, entryList
// gives nothing, and debianLists_data turns that into one row with an empty path.
QStringList systemHungarianLists()
{
    QStringList paths;
    const QDir folder(u"/usr/share/apps/kvtml/hu"_s);
    for (const QString &name : folder.entryList({u"*.kvtml"_s}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

// Returns true only if the file opened and write reported every byte. The QFile closes when it
// goes out of scope, so the bytes are on disk before any reader opens the path.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A KVTML list of one Hungarian word, with what the file begins with and the word's <text> as given.
QByteArray oneWordKvtml(const QByteArray &prolog, const QByteArray &text, const QByteArray &rootAttributes = {})
{
    return prolog + "<kvtml version=\"2.0\"" + rootAttributes
        + "><identifiers><identifier id=\"0\"><locale>hu</locale></identifier></identifiers>"
          "<entries><entry id=\"0\"><translation id=\"0\"><text>"
        + text + "</text></translation></entry></entries></kvtml>\n";
}

// Builds depth opening tags, the letter ő, and depth closing tags. For example, nested("b", 2)
// gives "<b><b>ő</b></b>". The letter is in UTF-8 here, so the ISO-8859-2 row swaps it for a
// single byte.
QByteArray nested(const QByteArray &name, int depth)
{
    return QByteArray("<" + name + ">").repeated(depth) + "ő" + QByteArray("</" + name + ">").repeated(depth);
}

// Decodes the UTF-8 input and re-encodes it as UTF-16 with a byte order mark, little-endian unless
// another order is passed. Any encoding named in the XML declaration is left exactly as written.
QByteArray utf16WithMark(const QByteArray &utf8, QStringEncoder::Encoding order = QStringEncoder::Utf16LE)
{
    QStringEncoder encoder(order, QStringEncoder::Flag::WriteBom);
    return encoder(QString::fromUtf8(utf8));
}

// Whether f returns within a few seconds; one that does not is left waiting on its own thread.
bool returnsSoon(std::function<void()> f)
{
    // The promise lives in a shared_ptr copied into the thread. set_value still has an object to
    // reach after this function has returned false and its future is gone.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    // The thread is detached, not joined. A call that blocks forever, such as opening a pipe with
    // no writer, cannot hold up the test beyond the five-second wait.
    std::thread([f = std::move(f), done] {
        f();
        done->set_value();
    }).detach();
    // Five seconds is the whole budget. Anything still running then counts as waited on, and the
    // pipe test fails on its QVERIFY.
    return finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

// A list of four entries whose third names a language by the translation id, and whose lesson names
// an entry by the lesson id; lesson tells which of the two is id, the other is plain.
ReadOutcome idsList(const QString &id, bool lesson)
{
    // Exactly one of the two ids takes the row's spelling. The other stays at a value known to
    // resolve: lesson entry "1", or language "2" on the third entry's second translation.
    const QString lessonId = lesson ? id : u"1"_s;
    const QString translationId = lesson ? u"2"_s : id;
    QString entries;
    for (int i = 0; i < 4; ++i) {
        // Only entry 2 (the third) uses translationId for its second side. Entries 0, 1 and 3
        // always use language 1, so a misread id can change one entry only.
        const QString second = i == 2 ? translationId : u"1"_s;
        entries += u"<entry id=\"%1\"><translation id=\"0\"><text>ablak%1</text></translation>"
                   u"<translation id=\"%2\"><text>window%1</text></translation></entry>"_s.arg(i).arg(second);
    }
    // The third identifier takes translationId as its id and has a name but no locale. The lesson
    // container lists lessonId first, then entry 0, so the lesson's contents show how lessonId
    // resolved.
    const QByteArray bytes =
        (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
         u"<identifier id=\"0\"><name>Hungarian</name><locale>hu</locale></identifier>"
         u"<identifier id=\"1\"><name>English</name><locale>en</locale></identifier>"
         u"<identifier id=\"%1\"><name>Other</name></identifier></identifiers><entries>"_s.arg(translationId)
         + entries + u"</entries><lessons><container><name>One</name><entry id=\"%1\"/><entry id=\"0\"/>"
                     u"</container></lessons></kvtml>\n"_s.arg(lessonId))
            .toUtf8();
    // The bytes are read directly. The fixture path only gives the list a file name and folder,
    // and no ids.kvtml needs to exist.
    return readKvtml(bytes, fixture(u"ids.kvtml"_s));
}

} // namespace

// Runs without a GUI (QTEST_GUILESS_MAIN below). Each private slot is a test, and each *_data slot
// supplies the rows for the slot of the same name.
class WordListReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opens_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("languages");
        QTest::addColumn<int>("hungarian");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("lessons");
        QTest::addColumn<QString>("notes");
        // The hungarian column is the Hungarian language's index in languages. In this row,
        // English|Magyar puts it at 1. For CSV files it comes from the text's letters, so
        // comma.csv (by ő) gets 0 and tabs.tsv gets 1.
        QTest::addRow("bilingual KVTML") << u"bilingual.kvtml"_s << u"KVTML 2.0"_s << u"Otthon - At home"_s
                                         << u"English|Magyar"_s << 1 << 8
                                         << u"Rooms|Rooms / Doors and windows|Fruit"_s << QString();
        QTest::addRow("fill in the blank") << u"gaps.kvtml"_s << u"KVTML 2.0"_s << u"Hol van?"_s
                                           << u"Hungarian|English"_s << 0 << 4 << QString() << QString();
        QTest::addRow("monolingual, locale only") << u"definitions.kvtml"_s << u"KVTML 2.0"_s << u"Gyümölcsök"_s
                                                  << u"Hungarian"_s << 0 << 5 << QString() << QString();
        QTest::addRow("KVTML 1.0") << u"version1.kvtml"_s << u"KVTML 1.0"_s << u"Régi lista"_s
                                   << u"English|Hungarian"_s << 1 << 3 << u"Első lecke"_s << QString();
        QTest::addRow("comma, quoted separator, Hungarian by ő")
            << u"comma.csv"_s << u"CSV"_s << u"comma"_s << u"First column|Second column"_s << 0 << 4 << QString()
            << QString();
        // The notes column holds the reader's own sentences. Lines with an empty side are dropped
        // and counted, not kept as half entries.
        QTest::addRow("semicolon with a header, empty sides, ragged")
            << u"semicolon.csv"_s << u"CSV"_s << u"semicolon"_s << u"Hungarian|English"_s << 0 << 3 << QString()
            << u"2 lines with an empty side were left out."_s;
        QTest::addRow("tabs, Hungarian by other accents")
            << u"tabs.tsv"_s << u"TSV"_s << u"tabs"_s << u"First column|Second column"_s << 1 << 3 << QString()
            << QString();
        QTest::addRow("Anki headers") << u"anki.txt"_s << u"CSV"_s << u"anki"_s << u"English|Hungarian"_s << 1 << 2
                                      << QString() << QString();
        QTest::addRow("quoted line breaks, unclosed quote")
            << u"quoted.csv"_s << u"CSV"_s << u"quoted"_s << u"First column|Second column"_s << 0 << 2 << QString()
            << u"1 line with an empty side was left out."_s;
        QTest::addRow("byte order mark") << u"bom.csv"_s << u"CSV"_s << u"bom"_s << u"First column|Second column"_s
                                         << 0 << 2 << QString() << QString();
        // A file that is not UTF-8 still opens, and the note names the fallback encoding together
        // with the file name in curly quotes.
        QTest::addRow("Windows-1250") << u"windows_1250.csv"_s << u"CSV"_s << u"windows_1250"_s
                                      << u"First column|Second column"_s << 0 << 3 << QString()
                                      << u"“windows_1250.csv” is not in UTF-8; it was read as Windows-1250 "
                                         u"(Central European)."_s;
        QTest::addRow("NUL bytes, ragged rows") << u"nul_ragged.csv"_s << u"CSV"_s << u"nul_ragged"_s
                                                << u"First column|Second column"_s << 0 << 2 << QString()
                                                << u"1 line with an empty side was left out."_s;
    }
    void opens()
    {
        QFETCH(QString, file);
        const WordList list = mustRead(fixture(file));
        // The stored path is the absolute one, even though fixture() may give a path relative to
        // the build setting.
        QCOMPARE(list.path, QFileInfo(fixture(file)).absoluteFilePath());
        QTEST(list.format, "format");
        QTEST(list.title, "title");
        QStringList languages;
        for (const Language &language : list.languages)
            languages.append(language.name);
        QTEST(languages.join(u'|'), "languages");
        QTEST(list.hungarian, "hungarian");
        QTEST(int(list.entries.size()), "entries");
        QTEST(lessonNames(list), "lessons");
        QTEST(list.notes.join(u' '), "notes");
        // Ragged CSV rows and KVTML entries missing a side still carry one translation per
        // language. Code that indexes translations by language can rely on this.
        for (const Entry &entry : list.entries)
            QCOMPARE(entry.translations.size(), list.languages.size());
    }

    void kvtmlFields()
    {
        const WordList list = mustRead(fixture(u"bilingual.kvtml"_s));
        const auto &e = list.entries;
        // The indexes follow bilingual.kvtml's entry order. The second translation is Magyar, per
        // opens_data, so translations[1] is the Hungarian side.
        QCOMPARE(e[0].translations[0].comment(), u"a room"_s);
        QCOMPARE(e[0].translations[1].synonyms(), QStringList{u"fürdő"_s});
        QCOMPARE(e[5].translations[1].text, u"ablak"_s);
        // The fourth entry is marked inactive and kept in the list with that flag. The questions
        // code, not the reader, decides what to do with it.
        QVERIFY(e[3].inactive);
        QVERIFY(!e[0].inactive);
        // The pair in <synonyms> makes each side an answer for the other.
        QCOMPARE(e[4].translations[0].synonyms(), QStringList{u"window"_s});
        QCOMPARE(e[5].translations[0].synonyms(), QStringList{u"door"_s});
        // A reference to an entry that is not there is dropped.
        QCOMPARE(list.lessons[2].entries, (std::vector<int>{1, 2, 7}));
        // The lesson called "Rooms / Doors and windows" in opens_data keeps entries 4 and 5, the
        // door and window pair.
        QCOMPARE(list.lessons[1].entries, (std::vector<int>{4, 5}));
        // The locale is kept as written in the file, with its region, not cut to the language
        // code.
        QCOMPARE(list.languages[1].locale, u"hu_HU"_s);
    }

    void media_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("image"); // else the sound
        QTest::addColumn<QString>("expected");
        // The expected path is canonical, so symlinks and ".." in the fixture path cannot make an
        // equal file compare unequal.
        const QString apple = QFileInfo(fixture(u"pictures/apple.svg"_s)).canonicalFilePath();
        QTest::addRow("inside the folder") << 1 << 0 << true << apple;
        // A sound reference is resolved like an image and not checked for its kind. Pointing a
        // sound at an SVG still yields the file.
        QTest::addRow("a sound inside") << 5 << 1 << false << apple;
        // Each of these rows expects an empty string. A reference that leaves the list's folder,
        // names a web address, points elsewhere on disk or names no file gives no media path.
        QTest::addRow("climbing out with ..") << 2 << 0 << true << QString();
        QTest::addRow("a web address") << 2 << 1 << true << QString();
        QTest::addRow("absolute, elsewhere") << 4 << 0 << true << QString();
        QTest::addRow("not there") << 5 << 0 << true << QString();
    }
    void media()
    {
        QFETCH(int, entry);
        QFETCH(int, side);
        QFETCH(bool, image);
        const WordList list = mustRead(fixture(u"bilingual.kvtml"_s));
        const Translation &t = list.entries[entry].translations[side];
        QTEST(image ? t.image() : t.sound(), "expected");
    }

    void mediaThroughLinks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Writes a real file inside the temporary folder, so in.png has a target to resolve to.
        QVERIFY(writeFile(dir.filePath(u"inside.png"_s), "png"));
        // Gives out.png a name inside the folder but a target outside it. A check on names alone
        // would accept it.
        QVERIFY(QFile::link(u"/etc/hostname"_s, dir.filePath(u"out.png"_s)));
        QVERIFY(QFile::link(dir.filePath(u"inside.png"_s), dir.filePath(u"in.png"_s)));
        const QByteArray kvtml = "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>hu</locale>"
                                 "</identifier></identifiers><entries>"
                                 "<entry id=\"0\"><translation id=\"0\"><text>a</text><image>out.png</image>"
                                 "<sound>file://" + dir.path().toUtf8() + "/in.png</sound></translation></entry>"
                                 "</entries></kvtml>";
        const QString path = dir.filePath(u"list.kvtml"_s);
        QVERIFY(writeFile(path, kvtml));
        const WordList list = mustRead(path);
        // The link's target lies outside the list's folder, so the image is dropped. Links are
        // therefore followed before the check is made.
        QCOMPARE(list.entries[0].translations[0].image(), QString());
        // The sound resolves to the link's target, inside.png, not to in.png itself.
        QCOMPARE(list.entries[0].translations[0].sound(), QFileInfo(dir.filePath(u"inside.png"_s)).canonicalFilePath());
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("problem"); // a part of the message
        // Each problem is only a part of the message. File names appear in curly quotes, so a row
        // can match the start of a longer sentence.
        QTest::addRow("malformed") << u"malformed.kvtml"_s
                                   << u"“malformed.kvtml” is not well-formed XML: "_s;
        QTest::addRow("billion laughs") << u"billion_laughs.kvtml"_s
                                        << u"“billion_laughs.kvtml” is refused: an entity in it expands"_s;
        QTest::addRow("other XML") << u"not_a_list.xml"_s << u"“not_a_list.xml” is not a word list"_s;
        QTest::addRow("no entries") << u"empty.kvtml"_s << u"“empty.kvtml” holds no words."_s;
        QTest::addRow("not there") << u"missing.kvtml"_s << u"“missing.kvtml” does not exist."_s;
        // A folder is turned away as "not a file", the same sentence the pipe test expects.
        QTest::addRow("a folder") << u"pictures"_s << u"“pictures” is not a file."_s;
    }
    void refuses()
    {
        QFETCH(QString, file);
        QFETCH(QString, problem);
        const ReadOutcome outcome = readWordList(fixture(file));
        QVERIFY(!outcome.list);
        // The whole message goes into the failure output, so a mismatch shows what the reader
        // said.
        QVERIFY2(outcome.problem.contains(problem), qPrintable(outcome.problem));
    }

    // What other programs may write besides the plain UTF-8 files most do: other encodings, the
    // document type's own entities, processing instructions, prefixes. problem: a part of the
    // message, "" when the list opens with title and the first word.
    void otherFormsOfXml_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("problem");
        // The path passed in otherFormsOfXml ends in other.kvtml. A list without a title of its
        // own is titled "other", as the title column of these rows expects.
        const QByteArray latin2 = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n";
        // Text bytes are in the declared single-byte encoding. The word column gives what they
        // must decode to.
        QTest::addRow("ISO-8859-2 declared") << oneWordKvtml(latin2, "k\xF6rte \xF5r") << u"other"_s << u"körte őr"_s << QString();
        // The declaration uses single quotes. The reader must accept both quote styles.
        QTest::addRow("windows-1250 declared, in single quotes")
            << oneWordKvtml("<?xml version='1.0' encoding='windows-1250'?>", "t\xFB\x9A") << u"other"_s << u"tűš"_s << QString();
        const QByteArray declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
        QTest::addRow("UTF-16 with its mark") << utf16WithMark(oneWordKvtml(declared, "körte")) << u"other"_s << u"körte"_s << QString();
        QTest::addRow("UTF-16 big-endian with its mark")
            << utf16WithMark(oneWordKvtml(declared, "körte"), QStringEncoder::Utf16BE) << u"other"_s << u"körte"_s << QString();
        // This row has no byte order mark. The reader has to spot UTF-16 from the bytes alone, and
        // its declaration only names UTF-16 without giving the byte order.
        QTest::addRow("UTF-16 without a mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(oneWordKvtml(declared, "ő")))) << u"other"_s << u"ő"_s
            << QString();
        QTest::addRow("a mark U+FEFF right after UTF-16's own")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(
                   QChar(0xFEFF) + QString::fromUtf8(oneWordKvtml({}, "a"))))
            << QString() << QString()
            << u"“other.kvtml” is not well-formed XML: text outside the root element (line 1, column 1)."_s;
        // Processing instructions and comments inside <text> disappear, and the text on both sides
        // of them joins into one word.
        QTest::addRow("processing instructions and comments")
            << oneWordKvtml("<?xml version=\"1.0\"?><?editor x?><!-- c -->", "al<?pi y?>m<!-- - -->a") << u"other"_s
            << u"alma"_s << QString();
        // Every element carries a prefix, and a child element from another namespace sits inside
        // <text>. Its text joins the word's, giving "almafa".
        QTest::addRow("prefixed elements")
            << QByteArray("<k:kvtml xmlns:k=\"urn:k\" version=\"2.0\"><k:identifiers><k:identifier id=\"0\"><k:locale>hu"
                          "</k:locale></k:identifier></k:identifiers><k:entries><k:entry id=\"0\"><k:translation id=\"0\">"
                          "<k:text>alma<x:b xmlns:x=\"urn:x\">fa</x:b></k:text></k:translation></k:entry></k:entries>"
                          "</k:kvtml>")
            << u"other"_s << u"almafa"_s << QString();
        // Only the unprefixed title attribute counts, so the title is "Yes" even though k:title
        // comes first.
        QTest::addRow("a prefixed title is not the title")
            << oneWordKvtml({}, "alma", " k:title=\"No\" title=\"Yes\"") << u"Yes"_s << u"alma"_s << QString();
        // Entities may use character references and other entities. &two; expands through &fruit;
        // twice around a literal ampersand.
        QTest::addRow("an entity of the document type")
            << oneWordKvtml("<!DOCTYPE kvtml [<!ENTITY fruit \"k&#246;rte\"><!ENTITY two \"&fruit;&amp;&fruit;\">]>", "&two;")
            << u"other"_s << u"körte&körte"_s << QString();
        // Attribute values are normalized as XML 1.0 requires. The literal tab from the entity
        // becomes a space, while &#10; stays a newline, giving "a b\nc".
        QTest::addRow("an entity in an attribute")
            << oneWordKvtml("<!DOCTYPE kvtml [<!ENTITY t \"a\tb\">]>", "alma", " title=\"&t;&#10;c\"") << u"a b\nc"_s
            << u"alma"_s << QString();
        // With only a public external document type, which is never read, an undeclared &unknown;
        // expands to nothing instead of being an error.
        QTest::addRow("a public document type, never fetched")
            << oneWordKvtml("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">", "alma&unknown;")
            << u"other"_s << u"alma"_s << QString();
        // The internal subset holds a ">" inside an attribute default and a "]>" inside a comment.
        // The reader must parse the declarations instead of searching for "]>". The SYSTEM entity
        // then expands to nothing.
        QTest::addRow("an external entity, never fetched")
            << oneWordKvtml("<!DOCTYPE kvtml [<!ENTITY secret SYSTEM \"file:///etc/hostname\"><!ATTLIST kvtml a CDATA \">\">"
                            "<!ELEMENT kvtml ANY><!-- ]> -->]>",
                            "al&secret;ma")
            << u"other"_s << u"alma"_s << QString();
        // CDATA keeps "<&>" literally. Hexadecimal and decimal references to the same letter and
        // &lt; decode, giving "<&>őő<".
        QTest::addRow("CDATA and references") << oneWordKvtml({}, "<![CDATA[<&>]]>&#x151;&#337;&lt;") << u"other"_s
                                              << u"<&>őő<"_s << QString();
        // An encoding without a decoder is refused with the position where its name stands.
        QTest::addRow("an encoding no one knows")
            << oneWordKvtml("<?xml version=\"1.0\" encoding=\"x-bogus\"?>", "alma") << QString() << QString()
            << u"“other.kvtml” is refused: its encoding “x-bogus” is not one Pitrenka can read (line 1, column 31)."_s;
        QTest::addRow("a byte its encoding lacks")
            << oneWordKvtml("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n", "al\x98\x81ma") << QString() << QString()
            << u"“other.kvtml” is not well-formed XML: a byte that is not Shift_JIS (line 2, column "_s;
        // Without a declaration the text is taken as UTF-8. A stray byte fails, with a position
        // counted after the newline in the text.
        QTest::addRow("a byte that is not UTF-8") << oneWordKvtml({}, "\nk\xF6rte") << QString() << QString()
                                                  << u"is not well-formed XML: a byte that is not UTF-8 (line 2, column 2)."_s;
        QTest::addRow("a mismatched end tag, in UTF-16")
            << utf16WithMark("<kvtml>\n  <entries>ő</entrie></kvtml>") << QString() << QString()
            << u"is not well-formed XML: the end tag </entrie> does not close <entries> (line 2, column 13)."_s;
        QTest::addRow("an entity not declared") << oneWordKvtml({}, "&nope;") << QString() << QString()
                                                << u"is not well-formed XML: the entity “nope” is not declared"_s;
        QTest::addRow("an entity that refers to itself")
            << oneWordKvtml("<!DOCTYPE kvtml [<!ENTITY a \"x&b;\"><!ENTITY b \"&a;\">]>", "&a;") << QString() << QString()
            << u"is not well-formed XML: the entity “a” refers to itself"_s;
        QTest::addRow("an entity holding markup")
            << oneWordKvtml("<!DOCTYPE kvtml [<!ENTITY m \"<b>x</b>\">]>", "&m;") << QString() << QString()
            << u"is refused: its entity “m” holds markup, which no word list needs"_s;
        // Nothing a document type declares may cost the reading more than a little time and memory.
        QByteArray chain = "<!DOCTYPE kvtml [";
        // Builds e20 to e1, each referring to the next lower one, with e0 the only plain value.
        // &e20; goes 20 levels deep, past the limit of 16 that the message names.
        for (int i = 20; i > 0; --i)
            chain += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i - 1) + ";\">";
        chain += "<!ENTITY e0 \"x\">]>";
        QTest::addRow("entities nested deep") << oneWordKvtml(chain, "&e20;") << QString() << QString()
                                              << u"is refused: its entity “e20” refers to entities more than 16 deep"_s;
        QByteArray many = "<!DOCTYPE kvtml [";
        // Declares 1,100 entities of 1,000 characters each, about 1.1 million in all. The text
        // uses only two of them, yet the row expects a refusal.
        for (int i = 0; i < 1100; ++i)
            many += "<!ENTITY a" + QByteArray::number(i) + " \"" + QByteArray(1000, 'x') + "\">";
        many += "]>";
        QTest::addRow("entities of more than a megabyte in all") << oneWordKvtml(many, "&a0;&a1099;") << QString()
                                                                 << QString() << u"is refused: an entity in it expands"_s;
        QByteArray attributes;
        // Forty attributes, a0 to a39, come before a5 appears again. The duplicate is far from its
        // first occurrence.
        for (int i = 0; i < 40; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        QTest::addRow("an attribute given twice among many")
            << oneWordKvtml({}, "<b" + attributes + " a5=\"\"/>") << QString() << QString()
            << u"is not well-formed XML: the attribute “a5” given twice"_s;
        // A single space before the declaration makes it no longer the document's start, which XML
        // forbids.
        QTest::addRow("a declaration not at the start") << oneWordKvtml(" <?xml version=\"1.0\"?>", "a") << QString()
                                                        << QString() << u"an XML declaration that is not at the document's start"_s;
        // Only XML 1.0 is read. The position points just past the version value.
        QTest::addRow("XML 1.1") << oneWordKvtml("<?xml version=\"1.1\"?>", "a") << QString() << QString()
                                 << u"XML version “1.1”, which is not 1.0 (line 1, column 16)."_s;
        // A name is allowed at most one prefix colon, so a:b:c is refused.
        QTest::addRow("two colons in a name") << oneWordKvtml({}, "<a:b:c/>") << QString() << QString()
                                              << u"a name with two colons"_s;
    }
    void otherFormsOfXml()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        // The path is never opened. It only names the list, which gives the "other" title and the
        // name in messages.
        const ReadOutcome outcome = readKvtml(bytes, u"/tmp/other.kvtml"_s);
        // A non-empty problem means the row expects a refusal, and then the title and word columns
        // are not checked.
        if (!problem.isEmpty()) {
            QVERIFY(!outcome.list);
            QVERIFY2(outcome.problem.contains(problem), qPrintable(outcome.problem));
            return;
        }
        QVERIFY2(outcome.list, qPrintable(outcome.problem));
        QTEST(outcome.list->title, "title");
        QTEST(outcome.list->entries.at(0).translations.at(0).text, "word");
    }

    // A large list's entries are read in two halves at once, the second from the first <entry> tag
    // past the middle. Whatever stands there, the list must be the one read in order.
    void entriesInTwoHalves_data()
    {
        QTest::addColumn<QString>("middle"); // put between the entries in the middle
        QTest::addColumn<QString>("entryOpening"); // how each entry's tag begins, %1 its number
        QTest::addColumn<QString>("after"); // put after </entries>
        QTest::addColumn<QString>("before"); // put before <entries>
        const QString entry = u"<entry id=\"%1\">"_s;
        // Twenty entries always come before middle, so the split point, the first <entry> past the
        // middle, moves through middle and the entries after it as the test adds entries.
        QTest::newRow("plain ids") << QString() << entry << QString() << QString();
        QTest::newRow("no ids") << QString() << u"<entry>"_s << QString() << QString();
        // Ids that are not numbers (x0, x1, ...) must still be matched to lesson references the
        // same way in both readings.
        QTest::newRow("ids not in order") << QString() << u"<entry id=\"x%1\">"_s << QString() << QString();
        // An <entry> inside a comment must not become the start of the second half.
        QTest::newRow("a comment holding an entry tag")
            << u"<!-- <entry id=\"99\"><translation id=\"0\"><text>no</text></translation></entry> -->"_s << entry
            << QString() << QString();
        // An <entry> inside CDATA is text, not a split point.
        QTest::newRow("CDATA holding an entry tag")
            << u"<entry id=\"c\"><translation id=\"0\"><text><![CDATA[ <entry id=\"98\"> ]]></text></translation></entry>"_s
            << entry << QString() << QString();
        // An entry nested in an entry: whatever the reader makes of it, the halves must make the
        // same.
        QTest::newRow("an entry inside an entry")
            << u"<entry id=\"n\"><entry id=\"m\"><translation id=\"0\"><text>nested</text></translation></entry></entry>"_s
            << entry << QString() << QString();
        // Language 7 is declared nowhere and first appears past the split. The second half must
        // handle it as the whole-file reading does.
        QTest::newRow("a language first used in the middle")
            << u"<entry id=\"l\"><translation id=\"7\"><text>új</text></translation></entry>"_s << entry << QString() << QString();
        QTest::newRow("empty entries") << u"<entry id=\"e\"/><entry id=\"f\" />"_s << entry << QString() << QString();
        // Four hundred references to entry 3 make the text after </entries> longer than the
        // entries. The middle of the file may then fall in the lessons.
        QTest::newRow("lessons longer than the entries")
            << QString() << entry
            << u"<lessons><container><name>All</name>%1</container></lessons>"_s.arg(
                   QString(u"<entry id=\"3\" />"_s).repeated(400)) << QString();
        // The last entry is left unclosed, so the file is malformed. Both readings must give the
        // same refusal, including its position.
        QTest::newRow("unclosed entries") << u"<entry id=\"u\"><translation id=\"0\"><text>u</text>"_s << entry
                                          << QString() << QString();
        // The lessons after the entries are read while the second half is: whatever follows, the
        // same lessons as read in order.
        const QString lessons = u"<lessons><container><name>A</name><entry id=\"0\"/><entry id=\"03\"/>"
                                u"<entry id=\"59\"/><entry id=\"60\"/><entry id=\"999999999\"/>"
                                u"<container><entry id=\"21\"/></container></container>"
                                u"<container><entry id=\"2\"/></container><other/></lessons>"_s;
        QTest::newRow("lessons") << QString() << entry << lessons << QString();
        QTest::newRow("lessons, ids not numbers") << QString() << u"<entry id=\"x%1\">"_s
                                                  << u"<lessons><container><entry id=\"x3\"/></container></lessons>"_s << QString();
        // Id 7 appears twice, once among the first twenty and once in middle. A lesson reference
        // to 7 must pick the same entry both ways.
        QTest::newRow("lessons, an id repeated in the middle")
            << u"<entry id=\"7\"><translation id=\"0\"><text>again</text></translation></entry>"_s << entry
            << u"<lessons><container><entry id=\"7\"/><entry id=\"8\"/></container></lessons>"_s << QString();
        // The lesson names entry 3 by a character reference. It must resolve as the plain "3"
        // would.
        QTest::newRow("lessons naming an entry by a reference")
            << QString() << entry << u"<lessons><container><entry id=\"&#51;\"/><entry id=\"4\"/></container></lessons>"_s << QString();
        QTest::newRow("lessons before and after the entries") << QString() << entry << lessons << lessons;
        QTest::newRow("skipped elements and lessons twice") << QString() << entry
                                                            << u"<skipped><x/></skipped>"_s + lessons + lessons << QString();
        QTest::newRow("synonyms after the entries")
            << QString() << entry
            << lessons + u"<synonyms><pair><entry id=\"1\"><translation id=\"0\"/></entry>"
                         u"<entry id=\"2\"><translation id=\"0\"/></entry></pair></synonyms>"_s << QString();
        QTest::newRow("identifiers after the entries")
            << QString() << entry << lessons + u"<identifiers><identifier id=\"1\"><name>Angol</name></identifier></identifiers>"_s << QString();
        QTest::newRow("information after the entries")
            << QString() << entry << lessons + u"<information><title>Late</title></information>"_s << QString();
        // A "</entries>" inside a comment after the entries must not end anything.
        QTest::newRow("an end of entries in a comment after them")
            << QString() << entry << lessons + u"<!-- </entries> -->"_s + lessons << QString();
        // A lesson entry is never closed before </lessons>, so the document is malformed. The
        // refusal must be identical both ways.
        QTest::newRow("malformed lessons") << QString() << entry << u"<lessons><container><entry id=\"1\"></lessons>"_s << QString();
    }
    void entriesInTwoHalves()
    {
        QFETCH(QString, middle);
        QFETCH(QString, entryOpening);
        QFETCH(QString, after);
        QFETCH(QString, before);
        // Builds entries from..to-1, each over two lines. QString::replace is used, not arg, so
        // openings without "%1" such as "<entry>" stay as they are.
        const auto entries = [&](int from, int to) {
            QString text;
            for (int i = from; i < to; ++i) {
                text += QString(entryOpening).replace(u"%1"_s, QString::number(i))
                    + u"\n<translation id=\"0\"><text>ablak%1</text></translation>"
                      u"<translation id=\"1\"><text>window%1</text><comment>c</comment></translation></entry>\n"_s.arg(i);
            }
            return text;
        };
        // As many entries after the middle's as move the split over every tag of the middle's.
        for (int following = 0; following <= 40; ++following) {
            const QString text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
                                 u"<identifier id=\"0\"><name>Hungarian</name><locale>hu</locale></identifier>"
                                 u"<identifier id=\"1\"><name>English</name><locale>en</locale></identifier>"
                                 u"</identifiers>"_s
                + before + u"<entries>\n"_s + entries(0, 20) + middle + entries(20, 20 + following) + u"</entries>"_s + after + u"</kvtml>\n"_s;
            const QByteArray bytes = text.toUtf8();
            const QString path = fixture(u"halves.kvtml"_s);
            // The switch forces the two-halves path whatever the size, and it is turned off before
            // the comparison. The QCOMPARE then reads in order, and a failing compare cannot leave
            // the switch on for later tests.
            setTwoHalvesAlways(true);
            const ReadOutcome halves = readKvtml(bytes, path);
            setTwoHalvesAlways(false);
            QCOMPARE(summary(halves), summary(readKvtml(bytes, path)));
        }
    }

    // Ids are looked up as the file spells them while they are plain; any other spelling must come
    // to what its value is, as when every character of it is a reference (which is never plain).
    // The translation's id is also a language's.
    void idsAsTheFileSpellsThem_data()
    {
        QTest::addColumn<QString>("lessonId");
        QTest::addColumn<QString>("translationId");
        QTest::addColumn<bool>("lesson"); // which of the two the row spells otherwise
        QTest::addColumn<QString>("value"); // what the attribute's value is
        // Each pair is the spelling as written in the attribute and the value after XML
        // normalization. A literal tab becomes a space ("1\t" gives "1 "), while "&#10;" stays a
        // newline. Spellings such as 01, +1, " 1 " and out-of-range numbers must still be looked
        // up as those exact strings.
        const std::pair<QString, QString> lessonIds[] = {
            {u"1"_s, u"1"_s}, {u"01"_s, u"01"_s}, {u"+1"_s, u"+1"_s}, {u" 1 "_s, u" 1 "_s}, {u"3"_s, u"3"_s},
            {u"4"_s, u"4"_s}, {u"99999999999"_s, u"99999999999"_s}, {u"-1"_s, u"-1"_s}, {u"x"_s, u"x"_s},
            {u"1&#10;"_s, u"1\n"_s}, {u"&#49;"_s, u"1"_s}, {u"1\t"_s, u"1 "_s}};
        for (const auto &[id, value] : lessonIds)
            QTest::addRow("lesson entry \"%s\"", qPrintable(id)) << id << u"1"_s << true << value;
        // Translation ids are language ids too, so "1&amp;" must name whatever language "1&"
        // names, and a literal newline counts as a space.
        const std::pair<QString, QString> translationIds[] = {
            {u"0"_s, u"0"_s}, {u" 1"_s, u" 1"_s}, {u"01"_s, u"01"_s}, {u"1&amp;"_s, u"1&"_s}, {u"1\t"_s, u"1 "_s},
            {u"1\n"_s, u"1 "_s}, {u"9"_s, u"9"_s}, {u"&#49;"_s, u"1"_s}};
        for (const auto &[id, value] : translationIds)
            QTest::addRow("translation \"%s\"", qPrintable(id)) << u"2"_s << id << false << value;
    }
    void idsAsTheFileSpellsThem()
    {
        QFETCH(QString, lessonId);
        QFETCH(QString, translationId);
        QFETCH(bool, lesson);
        QFETCH(QString, value);
        QString referenced;
        // Spells the value as one decimal reference per character. For example, "1 " becomes
        // "&#49;&#32;", a form that is never plain and must come to the same value.
        for (const QChar c : value)
            referenced += u"&#%1;"_s.arg(c.unicode());
        // The two lists are compared whole, refusals included. A spelling that resolves
        // differently from its value changes the third entry's language or the lesson's first
        // entry.
        QCOMPARE(summary(idsList(lesson ? lessonId : translationId, lesson)), summary(idsList(referenced, lesson)));
    }

    // A large file's UTF-8 is checked in two halves at once: whatever stands at the middle, the
    // verdict is the whole file's.
    void utf8CheckedInHalves_data()
    {
        // middleAt is the offset within around where the file's middle byte falls. The test puts
        // "around" so that size / 2 lands exactly there.
        QTest::addColumn<QByteArray>("around"); // the bytes the middle falls among
        QTest::addColumn<int>("middleAt");       // where in them it falls
        QTest::addColumn<bool>("plain");
        QTest::newRow("ASCII") << QByteArray("ab") << 1 << true;
        // Splits a two-byte letter after its lead byte. A half that started at a continuation byte
        // must not be judged invalid.
        QTest::newRow("in a two-byte letter") << QByteArray("\xC5\x91") << 1 << true;
        for (int at = 1; at <= 3; ++at)
            QTest::addRow("in a four-byte character at %d", at) << QByteArray("\xF0\x9F\x98\x80") << at << true;
        // Continuation bytes with no lead byte fail wherever the split falls among them.
        for (int at = 0; at <= 3; ++at)
            QTest::addRow("four continuation bytes, at %d", at) << QByteArray("\x80\x80\x80\x80") << at << false;
        // A lead byte followed by ASCII is invalid, and the split comes right after the lead byte.
        QTest::newRow("a letter cut short before") << QByteArray("\xC5" "a") << 1 << false;
        QTest::newRow("three bytes cut short before") << QByteArray("\xE2\x82" "a") << 2 << false;
        // A control character other than tab, newline or carriage return is not allowed in XML
        // 1.0, so the scan fails.
        QTest::newRow("a control character") << QByteArray("\x01") << 0 << false;
    }
    void utf8CheckedInHalves()
    {
        QFETCH(QByteArray, around);
        QFETCH(int, middleAt);
        // 4 × 1024 × 1024 + 1000 = 4,195,304 bytes, whose middle is 2,097,652. This test does not
        // use setTwoHalvesAlways; it relies on the size alone.
        const qsizetype size = 4 * 1024 * 1024 + 1000;
        // With middleAt 2 and a four-byte character, before is 2,097,650, so the middle falls on
        // that character's third byte.
        const qsizetype before = size / 2 - middleAt;
        const QByteArray bytes = QByteArray(before, 'a') + around + QByteArray(size - before - around.size(), 'a');
        QCOMPARE(bytes.size(), size);
        // The buffer is all 'a' apart from around and has no markup. failed() reports only the
        // encoding check, so plain means the whole buffer is valid.
        QTEST(!XmlScanner(bytes).failed(), "plain");
    }

    // The same for CSV, split after the first newline past the middle.
    void delimitedInTwoHalves_data()
    {
        QTest::addColumn<QString>("before"); // the file's first lines
        QTest::addColumn<QString>("middle"); // put between the lines in the middle
        QTest::addColumn<QString>("newline");
        QTest::newRow("plain") << QString() << QString() << u"\n"_s;
        QTest::newRow("CRLF") << QString() << QString() << u"\r\n"_s;
        QTest::newRow("names' line") << u"English,Hungarian\n"_s << QString() << u"\n"_s;
        // The quoted fields contain newlines and blank lines, so the first newline past the middle
        // may lie inside a field instead of ending a row.
        QTest::newRow("quoted newlines") << QString() << u"\"a\nlong\n\nfield\",\"b\n\nc\",x\n"_s << u"\n"_s;
        // Three thousand empty lines come first, and a line of language names appears among the
        // data in the middle, where it must be read the same in both halves.
        QTest::newRow("blank lines, then names")
            << QString(u"\n"_s).repeated(3000) << u"English,Hungarian\n"_s << u"\n"_s;
        QTest::newRow("empty sides and ragged rows")
            << QString() << u",csak\nonly,\n;;;\na,b,c,d,e\n"_s << u"\n"_s;
        // A quote that never closes runs to the end of the file. The split may fall inside it.
        QTest::newRow("unclosed quote") << QString() << u"\"never closed,x\n"_s << u"\n"_s;
    }
    void delimitedInTwoHalves()
    {
        QFETCH(QString, before);
        QFETCH(QString, middle);
        QFETCH(QString, newline);
        // Each row has three fields, the third quoted and holding a comma. The comment field is in
        // play too.
        const auto lines = [&](int from, int to) {
            QString text;
            for (int i = from; i < to; ++i)
                text += u"window%1,ablak%1,\"a, note\"%2"_s.arg(i).arg(newline);
            return text;
        };
        for (int following = 0; following <= 40; ++following) {
            // The same loop as for KVTML moves the split over every newline of middle as up to 40
            // more rows are added.
            const QByteArray bytes = (before + lines(0, 20) + middle + lines(20, 20 + following)).toUtf8();
            const QString path = fixture(u"halves.csv"_s);
            setTwoHalvesAlways(true);
            const ReadOutcome halves = readDelimited(bytes, path);
            setTwoHalvesAlways(false);
            QCOMPARE(summary(halves), summary(readDelimited(bytes, path)));
        }
    }

    // Whatever its encoding or form, elements nested in a word's text by the hundred thousand end
    // the reading with a sentence, not the reading thread's stack.
    void deepNestingIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line"); // where the sentence says the nesting went too deep
        // A hundred thousand levels is far past the limit. It would exhaust a thread's stack if
        // each level cost a recursive call.
        constexpr int kDeep = 100000;
        const QByteArray deep = nested("b", kDeep);
        QTest::addRow("plain UTF-8") << oneWordKvtml({}, deep) << u"(line 1, column "_s;
        QTest::addRow("ISO-8859-2 declared")
            << oneWordKvtml("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n", nested("b", kDeep).replace("ő", "\xF5"))
            << u"(line 2, column "_s;
        QTest::addRow("a processing instruction") << oneWordKvtml("<?xml version=\"1.0\"?><?editor x?>", deep)
                                                  << u"(line 1, column "_s;
        QTest::addRow("a namespace prefix")
            << oneWordKvtml({}, nested("x:b", kDeep), " xmlns:x=\"urn:x\"") << u"(line 1, column "_s;
        QTest::addRow("UTF-16 with its mark") << utf16WithMark(oneWordKvtml("<?xml version=\"1.0\"?>\n", deep))
                                              << u"(line 2, column "_s;
        // The nesting is placed directly inside <entries>. The limit holds outside word text as
        // well.
        QTest::addRow("outside the text, in the entries")
            << oneWordKvtml({}, "a").replace("<entries>", "<entries>" + nested("x", kDeep))
            << u"(line 1, column "_s;
        // kMaxXmlDepth levels inside <text> add to the five levels already above it, which puts
        // the word just past the limit.
        QTest::addRow("just too deep") << oneWordKvtml({}, nested("b", int(kMaxXmlDepth))) << u"(line 1, column "_s;
    }
    void deepNestingIsRefused()
    {
        QFETCH(QByteArray, bytes);
        // The bytes go through a real file so readWordList is tested, with its detection of the
        // format and its own wording of the message.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"deep.kvtml"_s);
        QVERIFY(writeFile(path, bytes));
        const ReadOutcome outcome = readWordList(path);
        QVERIFY(!outcome.list);
        // The message must start with the file name and the refusal and end with the position in
        // parentheses, for every encoding and form above.
        QVERIFY2(outcome.problem.startsWith(u"“deep.kvtml” is refused: its elements are nested more than 256 deep "_s),
                 qPrintable(outcome.problem));
        QFETCH(QString, line);
        QVERIFY2(outcome.problem.contains(line), qPrintable(outcome.problem));
        QVERIFY(outcome.problem.endsWith(u")."_s));
    }

    void deepButWithinTheLimitIsRead()
    {
        // The root, its three levels down to <text>, and the word's own elements.
        const QByteArray bytes = oneWordKvtml({}, nested("b", int(kMaxXmlDepth) - 5));
        // The b elements hold no text of their own, so the word is just the innermost letter.
        const ReadOutcome outcome = readKvtml(bytes, u"/tmp/deep.kvtml"_s);
        QVERIFY2(outcome.list, qPrintable(outcome.problem));
        QCOMPARE(outcome.list->entries.at(0).translations.at(0).text, u"ő"_s);
    }

    // A file in UTF-8 but for a few bytes keeps its accented words; only one with no character in
    // UTF-8 at all is Windows-1250. A byte order mark is no part of the first line either way.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("first"); // the first entry's two words, joined by |
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("note");
        const QString utf8ButFew = u"“odd.csv” is in UTF-8 but for a few bytes that are not; they were read as “\uFFFD”."_s;
        const QString windows1250 = u"“odd.csv” is not in UTF-8; it was read as Windows-1250 (Central European)."_s;
        const QString columns = u"First column|Second column"_s;
        // A single stray byte in otherwise valid UTF-8 keeps the accented words. The bad byte
        // becomes U+FFFD, and a note says so.
        QTest::addRow("UTF-8 but one byte") << QByteArray("körte,pear\nszilva,plum \xE9\n") << u"körte|pear"_s
                                             << columns << utf8ButFew;
        QTest::addRow("UTF-8 with its mark, but one byte")
            << QByteArray("\xEF\xBB\xBFHungarian,English\nkörte,pear\x81\n") << u"körte|pear\uFFFD"_s
            << u"Hungarian|English"_s << utf8ButFew;
        // The text after the UTF-8 mark is not UTF-8 at all, so the whole file is read as
        // Windows-1250. The mark must still not end up in the first language name.
        QTest::addRow("a mark on Windows-1250 before the names")
            << QByteArray("\xEF\xBB\xBFHungarian,English\n\xF5r,guard\n") << u"őr|guard"_s << u"Hungarian|English"_s
            << windows1250;
        // The mark comes before a "#separator:" header line. That line is still recognized, so the
        // pipe separates the fields.
        QTest::addRow("a mark on Windows-1250 before Anki's lines")
            << QByteArray("\xEF\xBB\xBF#separator:Pipe\nk\xF6rte|pear\n") << u"körte|pear"_s << columns << windows1250;
        // The bytes look like the start of UTF-8 sequences but never complete them. The file falls
        // back to Windows-1250 instead of counting as UTF-8 with a few bad bytes.
        QTest::addRow("Windows-1250 whose bytes could begin UTF-8")
            << QByteArray("t\xFB\xBE,needle\n") << u"tűľ|needle"_s << columns << windows1250;
        // Valid UTF-8 with a mark gets no note.
        QTest::addRow("all UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF" "English,Hungarian\npear,körte\n")
                                                 << u"pear|körte"_s << u"English|Hungarian"_s << QString();
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        // The path is never opened. It only names "odd.csv" in the notes.
        const ReadOutcome outcome = readDelimited(bytes, u"/tmp/odd.csv"_s);
        QVERIFY2(outcome.list, qPrintable(outcome.problem));
        const Entry &first = outcome.list->entries.front();
        QTEST(first.translations[0].text + u'|' + first.translations[1].text, "first");
        QStringList languages;
        for (const Language &language : outcome.list->languages)
            languages.append(language.name);
        QTEST(languages.join(u'|'), "languages");
        QTEST(outcome.list->notes.join(u' '), "note");
    }

    // The content tells the format, whatever the file's name says.
    void formatFromContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("format");
        const QByteArray kvtml = oneWordKvtml("<?xml version=\"1.0\"?>\n", "alma");
        QTest::addRow("UTF-16 KVTML with its mark, named .xml") << u"list.xml"_s << utf16WithMark(kvtml) << u"KVTML 2.0"_s;
        // sliced(2) drops the byte order mark, so the reader has to spot UTF-16 from the bytes
        // themselves. The .txt name points the other way.
        QTest::addRow("UTF-16 KVTML without a mark, named .txt")
            << u"list.txt"_s << utf16WithMark(kvtml).sliced(2) << u"KVTML 2.0"_s;
        QTest::addRow("UTF-16 big-endian KVTML with its mark")
            << u"list"_s << utf16WithMark(kvtml, QStringEncoder::Utf16BE) << u"KVTML 2.0"_s;
        // A UTF-8 mark and blank space before <kvtml> must not hide the KVTML from a file named
        // .csv.
        QTest::addRow("UTF-8 mark and blank space before <kvtml>, named .csv")
            << u"list.csv"_s << QByteArray("\xEF\xBB\xBF \r\n" + oneWordKvtml({}, "alma")) << u"KVTML 2.0"_s;
        // A CSV whose first field starts with a tag is still CSV, and the tag stays part of the
        // word.
        QTest::addRow("a CSV whose first word is in a tag") << u"tags.csv"_s
                                                           << QByteArray("<b>alma</b>,apple\nkörte,pear\n") << u"CSV"_s;
        // A .kvtml name does not make tab-separated text KVTML.
        QTest::addRow("a CSV named .kvtml") << u"list.kvtml"_s << QByteArray("alma\tapple\n") << u"TSV"_s;
    }
    void formatFromContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));
        const ReadOutcome outcome = readWordList(path);
        QVERIFY2(outcome.list, qPrintable(outcome.problem));
        QTEST(outcome.list->format, "format");
        // Only the tags.csv row keeps markup in its first word. Every other row's word is "alma".
        QCOMPARE(outcome.list->entries.front().translations.front().text, name == u"tags.csv"_s ? u"<b>alma</b>"_s : u"alma"_s);
    }

    // A pipe where a list is looked for is refused at once, never waited on for a writer: opened
    // by the learner, or listed among the installed lists by a link with a list's name.
    void pipesAreNeverWaitedFor()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(u"pipe.kvtml"_s);
        // A named pipe with read and write permission for the owner only. Opening it for reading
        // would wait until a writer appears, and none ever does.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString link = dir.filePath(u"link.kvtml"_s);
        // A link with a list's name pointing at the pipe. Following the link must give the same
        // refusal.
        QVERIFY(QFile::link(pipe, link));
        for (const QString &path : {pipe, link}) {
            ReadOutcome outcome;
            // The lambda captures outcome by reference and writes it on the detached thread. The
            // test reads it only after returnsSoon says the call finished.
            QVERIFY(returnsSoon([&outcome, path] { outcome = readWordList(path); }));
            QVERIFY(!outcome.list);
            QVERIFY2(outcome.problem.endsWith(u"” is not a file."_s), qPrintable(outcome.problem));
            QString title;
            // kvtmlTitle returns the base name when it cannot read a title, for both the pipe and
            // the link.
            QVERIFY(returnsSoon([&title, path] { title = kvtmlTitle(path); }));
            QCOMPARE(title, QFileInfo(path).completeBaseName());
        }
        const QString device = u"/dev/zero"_s;
        // /dev/zero never ends. kvtmlTitle must still come back, with the device's base name.
        QVERIFY(returnsSoon([device] { QCOMPARE(kvtmlTitle(device), u"zero"_s); }));
    }

    // A reading aside that runs over its time is given up: the caller hears so at once, a later
    // reading is not held up by it, and what it makes at last is dropped.
    void readingAsideGivenUp()
    {
        using namespace std::chrono_literals;
        QObject context;
        // The first reading blocks on this shared future until the test releases it. It must
        // outlive its 50 ms time limit.
        auto release = std::make_shared<std::promise<void>>();
        std::shared_future<void> released = release->get_future().share();
        int delivered = 0;
        int gaveUp = 0;
        // The arguments are the caller, the work run aside, the delivery of its result, the time
        // limit, and the call made on giving up, in that order.
        readAside<int>(&context, [released] { released.wait(); return 1; }, [&delivered](int v) { delivered += v; },
                       50ms, [&gaveUp] { ++gaveUp; });
        // QTRY_COMPARE runs the event loop until the give-up call arrives. It relies on the
        // QCoreApplication made by QTEST_GUILESS_MAIN.
        QTRY_COMPARE(gaveUp, 1);
        // The abandoned work is still blocked, so one reading is still aside.
        QVERIFY(readingsAside());
        // A second reading starts while the first is stuck. Its result of 10 must arrive, which
        // shows the first holds nothing up.
        readAside<int>(&context, [] { return 10; }, [&delivered](int v) { delivered += v; }, 10s, [&gaveUp] { ++gaveUp; });
        QTRY_COMPARE(delivered, 10);
        // Releasing the first lets it return 1. That 1 must never be added to delivered.
        release->set_value();
        QTRY_VERIFY(!readingsAside());
        // Runs any queued delivery from the released reading. The compare that follows then proves
        // the late 1 was dropped and not merely delayed.
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 10);
        QCOMPARE(gaveUp, 1);

        // Nothing comes to a caller that has gone.
        auto gone = std::make_unique<QObject>();
        auto late = std::make_shared<std::promise<void>>();
        readAside<int>(gone.get(), [f = late->get_future().share()] { f.wait(); return 1; },
                       [&delivered](int v) { delivered += v; }, 10s, [&gaveUp] { ++gaveUp; });
        // The caller object is destroyed while its reading is still blocked. Its delivery and
        // give-up calls then have nothing to reach.
        gone.reset();
        late->set_value();
        QTRY_VERIFY(!readingsAside());
        QCoreApplication::processEvents();
        // The count stays at 10 and the give-up count at 1, so neither callback ran for the
        // destroyed caller.
        QCOMPARE(delivered, 10);
        QCOMPARE(gaveUp, 1);
    }

    // The Windows-1250 fallback in the encodings and opens rows needs this codec in the Qt build.
    // An invalid decoder here explains failures there.
    void windows1250ComesWithQt() { QVERIFY(QStringDecoder("windows-1250").isValid()); }

    // U+FEFF inside a document is a character, kept where it stands, as its reference is.
    void markInsideTheText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // U+FEFF as raw UTF-8 bytes at a text's start must stay in the word and not be taken as a
        // mark.
        QTest::addRow("at a text's start") << oneWordKvtml({}, "\xEF\xBB\xBFszilva");
        QTest::addRow("after a reference") << oneWordKvtml({}, "a&amp;\xEF\xBB\xBF" "b");
        QTest::addRow("twice") << oneWordKvtml({}, "\xEF\xBB\xBF\xEF\xBB\xBF" "c");
        // The character is put at the start of the translation's id, so it becomes part of the id
        // value.
        QTest::addRow("at an id's start") << oneWordKvtml({}, "d").replace("translation id=\"0\"", "translation id=\"\xEF\xBB\xBF" "0\"");
    }
    void markInsideTheText()
    {
        QFETCH(QByteArray, bytes);
        const ReadOutcome read = readKvtml(bytes, u"/tmp/mark.kvtml"_s);
        QVERIFY2(read.list, qPrintable(read.problem));
        // Each raw U+FEFF is swapped for its reference. The two lists must agree whole, in text,
        // ids and languages.
        QCOMPARE(summary(read), summary(readKvtml(QByteArray(bytes).replace("\xEF\xBB\xBF", "&#xFEFF;"), u"/tmp/mark.kvtml"_s)));
    }

    void malformedNamesLineAndColumn()
    {
        const ReadOutcome outcome = readWordList(fixture(u"malformed.kvtml"_s));
        // The error is reported at the line of the fixture where the XML breaks, not at the file's
        // start or end.
        QVERIFY2(outcome.problem.contains(u"(line 5, column "_s), qPrintable(outcome.problem));
    }

    void externalEntitiesStayUnexpanded()
    {
        const ReadOutcome outcome = readWordList(fixture(u"external_entity.kvtml"_s));
        // Either refused or read without them; never the content of another file.
        if (outcome.list)
            QCOMPARE(outcome.list->entries.at(0).translations.at(0).text, u"alma"_s);
        else
            QVERIFY(outcome.problem.contains(u"external_entity.kvtml"_s));
    }

    void refusesTooLarge()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"huge.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing to one byte past kMaxListBytes makes a sparse file without writing anything.
        // The reader must refuse it by size alone.
        QVERIFY(file.resize(kMaxListBytes + 1)); // sparse: nothing is written
        file.close();
        const ReadOutcome outcome = readWordList(file.fileName());
        QVERIFY(!outcome.list);
        QVERIFY2(outcome.problem.contains(u"“huge.csv” is too large"_s), qPrintable(outcome.problem));
    }

    void delimitedOddities_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("first");  // the first entry's three fields, joined by |
        QTest::addRow("a line of a megabyte")
            << (QByteArray("alma,") + QByteArray(1024 * 1024, 'x') + "\nkörte,pear\n") << 2
            << u"alma|"_s + QString(1024 * 1024, u'x') + u"|"_s;
        QTest::addRow("doubled quotes and a line break")
            << QByteArray("\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n") << 1 << u"say \"hi\"|two\r\nlines|"_s;
        // Text after a closing quote is added to the field instead of starting a new one.
        QTest::addRow("text after a closing quote") << QByteArray("\"al\"ma,apple\n") << 1 << u"alma|apple|"_s;
        // Carriage returns alone end lines, giving two rows.
        QTest::addRow("CR line ends") << QByteArray("a,b\rc,d\r") << 2 << u"a|b|"_s;
        // A "#separator:Semicolon" header makes ";" the separator, so the comma stays inside
        // "a,b". The "#notetype" line is not read as a row.
        QTest::addRow("Anki's own separator") << QByteArray("#separator:Semicolon\n#notetype:Basic\na,b;c\n") << 1
                                              << u"a,b|c|"_s;
        // The separator can also be named by the character itself.
        QTest::addRow("a character as separator") << QByteArray("#separator:=\na=b\n") << 1 << u"a|b|"_s;
        // Only with "#html:true" is markup decoded. Tags are removed, known references decode,
        // <br/> becomes a space, and the unknown "&bogus;" stays as written in the third field,
        // the comment.
        QTest::addRow("HTML decoded when told") << QByteArray("#html:true\n<b>a&amp;b</b>\t&#337;<br/>x\t&bogus;\n")
                                                << 1 << u"a&b|ő x|&bogus;"_s;
        QTest::addRow("HTML kept otherwise") << QByteArray("<b>a</b>\tb\n") << 1 << u"<b>a</b>|b|"_s;
        // The explicit length of 8 keeps the NUL bytes, which would otherwise end the literal at
        // the first one.
        QTest::addRow("UTF-16 with its mark") << QByteArray("\xFF\xFE" "a\0,\0b\0", 8) << 1 << u"a|b|"_s;
        // Rows with a single column have no second side, so nothing is left and the file is
        // refused.
        QTest::addRow("only one column") << QByteArray("alma\nkörte\n") << 0 << QString();
        QTest::addRow("nothing") << QByteArray() << 0 << QString();
    }
    void delimitedOddities()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        const ReadOutcome outcome = readDelimited(bytes, u"/tmp/odd.csv"_s);
        // A refused reading counts as zero entries. A zero row therefore also checks that the
        // reading was refused.
        QCOMPARE(outcome.list ? int(outcome.list->entries.size()) : 0, entries);
        if (entries == 0) {
            QVERIFY(outcome.problem.startsWith(u"“odd.csv” holds no words"_s));
            return;
        }
        const Entry &first = outcome.list->entries.front();
        // The third CSV field becomes the second side's comment, which is why each row's "first"
        // ends in a third part.
        QTEST(first.translations[0].text + u'|' + first.translations[1].text + u'|' + first.translations[1].comment(),
              "first");
    }

    void debianLists_data()
    {
        QTest::addColumn<QString>("path");
        const QDir copies(fixture(u"debian"_s));
        // Checked-in copies of installed lists always give rows, so the test runs even on machines
        // without them.
        for (const QString &name : copies.entryList({u"*.kvtml"_s}, QDir::Files, QDir::Name))
            QTest::addRow("copy of %s", qPrintable(name)) << copies.filePath(name);
        const QStringList system = systemHungarianLists();
        if (system.isEmpty())
            QTest::addRow("installed lists") << QString();
        for (const QString &path : system)
            QTest::addRow("%s", qPrintable(QFileInfo(path).fileName())) << path;
    }
    void debianLists()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            QSKIP("kdeedu-kvtml-data is not installed");
        const WordList list = mustRead(path);
        // Every installed list has Hungarian as its first language and only definitions to turn
        // into words.
        QCOMPARE(list.hungarian, 0);
        QVERIFY(!list.title.isEmpty());
        const std::vector<Direction> directions = directionsOf(list);
        QCOMPARE(directions, std::vector<Direction>{Direction::DefinitionToWord});
        const QuestionSet set = makeQuestions(list, directions.front());
        // makeQuestions takes the whole list here by default. At least ten questions must come out
        // of each file.
        QVERIFY(set.size() >= 10);
        for (const Question &question : allQuestions(list, set)) {
            QVERIFY(!question.prompt.isEmpty());
            QVERIFY(!question.answers.isEmpty());
            QVERIFY(question.answerIsHungarian);
        }
    }

    void questions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QStringList>("questions"); // prompt = answers joined by |, [before|after] for a gap
        QTest::addColumn<QString>("note");
        // The notes count what was left out: here one entry without a Hungarian side and one
        // duplicate, which together account for the entries beyond the five questions.
        QTest::addRow("to Hungarian") << u"bilingual.kvtml"_s << Direction::ToHungarian << -1
                                      << QStringList{u"bathroom (a room) = fürdőszoba|fürdő"_s, u"apple = alma"_s,
                                                     u"pear = körte"_s, u"door = ajtó; kapu|ajtó|kapu"_s,
                                                     u"window = ablak"_s}
                                      << u"1 entry without a Hungarian side was left out. "
                                         u"1 duplicate entry was left out."_s;
        // In this direction the synonyms pair makes door and window answers for each other. On the
        // Hungarian side, "ajtó; kapu" is shown whole as the prompt.
        QTest::addRow("from Hungarian, synonyms") << u"bilingual.kvtml"_s << Direction::FromHungarian << -1
                                                  << QStringList{u"fürdőszoba = bathroom"_s, u"alma = apple"_s,
                                                                 u"körte = pear"_s, u"ajtó; kapu = door|window"_s,
                                                                 u"ablak = window|door"_s}
                                                  << u"1 entry without a Hungarian side was left out. "
                                                     u"1 duplicate entry was left out."_s;
        // Lesson 1 is "Rooms / Doors and windows", holding entries 4 and 5. Nothing is left out
        // within it, so the note is empty.
        QTest::addRow("one lesson") << u"bilingual.kvtml"_s << Direction::ToHungarian << 1
                                    << QStringList{u"door = ajtó; kapu|ajtó|kapu"_s, u"window = ablak"_s} << QString();
        // A gap question shows the sentence with "…", the other side as comment, and the text
        // before and after the gap. The answers are the gap's words, split at ";" after the whole.
        QTest::addRow("gaps in Hungarian")
            << u"gaps.kvtml"_s << Direction::ToHungarian << -1
            << QStringList{u"A macska … alszik. (The cat sleeps on the table.) [A macska | alszik.] = az asztalon"_s,
                           u"… lakom. (I live in Budapest.) [| lakom.] = Budapesten"_s,
                           u"Péter …. (a job) [Péter |.] = orvos; doktor|orvos|doktor"_s,
                           u"This is no gap. = Ez nem hézag."_s}
            << QString();
        QTest::addRow("gaps in English")
            << u"gaps.kvtml"_s << Direction::FromHungarian << -1
            << QStringList{u"A macska az asztalon alszik. = The cat sleeps on the table."_s,
                           u"I live in …. (Budapesten lakom.) [I live in |.] = Budapest"_s,
                           u"Ez nem hézag. = This is no gap."_s}
            << u"1 entry without an English side was left out."_s;
        QTest::addRow("definitions") << u"definitions.kvtml"_s << Direction::DefinitionToWord << -1
                                     << QStringList{u"Piros vagy zöld gyümölcs = alma"_s,
                                                    u"Sárga, édes gyümölcs = körte"_s}
                                     << u"1 entry without a Hungarian side was left out. "
                                        u"1 entry without a definition was left out. "
                                        u"1 duplicate entry was left out."_s;
        QTest::addRow("CSV comment shown with the prompt")
            << u"tabs.tsv"_s << Direction::FromHungarian << -1
            << QStringList{u"alma = apple"_s, u"körte = pear"_s, u"autó (okay) = car"_s} << QString();
        // Version1.kvtml has one lesson, so 7 is out of range, and all three entries become
        // questions.
        QTest::addRow("lesson out of range means all")
            << u"version1.kvtml"_s << Direction::ToHungarian << 7
            << QStringList{u"house = ház"_s, u"garden = kert"_s, u"street = utca"_s} << QString();
    }
    void questions()
    {
        QFETCH(QString, file);
        QFETCH(Direction, direction);
        QFETCH(int, lesson);
        const WordList list = mustRead(fixture(file));
        const QuestionSet set = makeQuestions(list, direction, lesson);
        QStringList shown;
        for (const Question &q : allQuestions(list, set)) {
            QString line = q.prompt;
            // The prompt's comment goes in parentheses and the gap's two sides in brackets, in the
            // format of the questions column.
            if (!q.promptComment.isEmpty())
                line += u" ("_s + q.promptComment + u')';
            if (!q.gapBefore.isEmpty() || !q.gapAfter.isEmpty())
                line += u" ["_s + q.gapBefore + u'|' + q.gapAfter + u']';
            shown.append(line + u" = "_s + q.answers.join(u'|'));
            // The solution is the answer side's text: the Hungarian index for ToHungarian and
            // definitions, the other side for FromHungarian. A negative index counts as 0, so with
            // bilingual's hungarian of 1, FromHungarian answers from side 0.
            QCOMPARE(q.solution, list.entries[q.entry].translations[direction == Direction::FromHungarian
                                                                        ? 1 - std::max(list.hungarian, 0)
                                                                        : std::max(list.hungarian, 0)].text);
        }
        QTEST(shown, "questions");
        QTEST(set.leftOutNote, "note");
    }

    // Most entries' questions are told apart without being made; an entry written otherwise that
    // asks the same must still count as a duplicate of one, and one that differs must not.
    void duplicatesWhateverTheirForm()
    {
        WordList list;
        list.languages = {{u"English"_s, u"en"_s}, {u"Hungarian"_s, u"hu"_s}};
        list.hungarian = 1;
        // Builds entries in memory, each keyed by its index, with English on side 0 and Hungarian
        // on side 1, plus an optional synonym on the Hungarian side.
        const auto add = [&list](const QString &english, const QString &hungarian, const QString &synonym = {}) {
            Entry entry;
            entry.key = QString::number(list.entries.size());
            entry.translations.resize(2);
            entry.translations[0].text = english;
            entry.translations[1].text = hungarian;
            if (!synonym.isEmpty())
                entry.translations[1].addSynonym(synonym);
            list.entries.push_back(entry);
        };
        add(u"window"_s, u"ablak"_s);
        add(u" window "_s, u"ablak  "_s);    // spaces
        add(u"window\t"_s, u"ablak"_s);      // a tab
        add(u"window"_s, u"ablak"_s, u"ablak"_s); // a synonym that is the word itself
        add(u"window"_s, u"ablak, ablak"_s); // two answers, the whole and its part
        add(u"window"_s, u"ablakok"_s);      // another answer
        add(u"Window"_s, u"ablak"_s);        // another prompt
        const QuestionSet set = makeQuestions(list, Direction::ToHungarian);
        // Entries 1 to 3 ask the same as entry 0 once spaces, tabs and a synonym equal to the word
        // are set aside, so they are the 3 duplicates. Entry 4 has more answers, entry 5 another
        // answer, and entry 6 a prompt differing only in case, so all three are kept.
        QCOMPARE(set.entries, (std::vector<int>{0, 4, 5, 6}));
        QCOMPARE(set.duplicates, 3);
    }

    void questionSpeechAndPictures()
    {
        const WordList list = mustRead(fixture(u"bilingual.kvtml"_s));
        const QuestionSet set = makeQuestions(list, Direction::FromHungarian);
        // questionAt takes an index into the set. Apple is question 1 in bilingual.kvtml's order.
        const Question apple = questionAt(list, set, 1);
        QVERIFY(!apple.answerIsHungarian);
        // When asking from Hungarian, the Hungarian prompt is spoken. When asking to Hungarian,
        // the answer fürdőszoba is spoken.
        QCOMPARE(apple.spoken, u"alma"_s);
        QCOMPARE(apple.picture, QFileInfo(fixture(u"pictures/apple.svg"_s)).canonicalFilePath());
        const Question window = questionAt(list, set, 4);
        // Question 4 is the window entry. Its sound is the one the media rows resolve for entry 5,
        // side 1.
        QCOMPARE(window.sound, QFileInfo(fixture(u"pictures/apple.svg"_s)).canonicalFilePath());
        // These counts match the note in the questions rows: one entry without a Hungarian side
        // and one duplicate.
        QCOMPARE(set.leftOut, 1);
        QCOMPARE(set.duplicates, 1);
        const Question first = questionAt(list, makeQuestions(list, Direction::ToHungarian), 0);
        QCOMPARE(first.answerIsHungarian, true);
        QCOMPARE(first.spoken, u"fürdőszoba"_s);
    }

    void directions()
    {
        QCOMPARE(directionsOf(mustRead(fixture(u"bilingual.kvtml"_s))),
                 (std::vector<Direction>{Direction::ToHungarian, Direction::FromHungarian}));
        QCOMPARE(directionsOf(mustRead(fixture(u"definitions.kvtml"_s))),
                 std::vector<Direction>{Direction::DefinitionToWord});
        // A list with no languages offers no direction.
        QCOMPARE(directionsOf(WordList()), std::vector<Direction>());
    }

    void contentHashFollowsTheWordsNotThePath()
    {
        QTemporaryDir dir;
        const QString moved = dir.filePath(u"moved.kvtml"_s);
        QVERIFY(QFile::copy(fixture(u"bilingual.kvtml"_s), moved));
        WordList list = mustRead(fixture(u"bilingual.kvtml"_s));
        const QByteArray hash = contentHash(list);
        // 64 characters, the length of a hex-written 32-byte digest.
        QCOMPARE(hash.size(), 64);
        // A copy at another path hashes the same, so the path is not part of what is hashed.
        QCOMPARE(contentHash(mustRead(moved)), hash);
        // Changing only a comment changes the hash, so comments are part of it.
        list.entries[0].translations[0].setComment(list.entries[0].translations[0].comment() + u'!');
        QVERIFY(contentHash(list) != hash);
        // A character moved from one field to the next is another list.
        WordList a = mustRead(fixture(u"bom.csv"_s));
        WordList b = a;
        a.entries[0].translations[0].text = u"ab"_s;
        a.entries[0].translations[1].text = u"c"_s;
        b.entries[0].translations[0].text = u"a"_s;
        b.entries[0].translations[1].text = u"bc"_s;
        // "ab|c" and "a|bc" must differ, so the hashed fields carry their boundaries and are not
        // just joined together.
        QVERIFY(contentHash(a) != contentHash(b));
    }

    // The record knows a list by this hash: the same words must keep giving the same hash from one
    // version of the program to the next, or a learner's lists would lose their history.
    void contentHashStaysTheSame_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("hash");
        // These are fixed expected values. Any change in how the hash is computed, or in how these
        // fixtures are read, fails here.
        QTest::newRow("KVTML with synonyms") << u"bilingual.kvtml"_s
                                             << "5e930aeb0b24cc9e4e88dd0efa0cad8bd8e60e7f1dfd21de8b98733b08f5fc6c"_ba;
        QTest::newRow("definitions") << u"definitions.kvtml"_s
                                     << "9993013629a3661680b167575c3ff4de1421a392fa26d09dabf729746c7e13c6"_ba;
        QTest::newRow("KVTML 1.0") << u"version1.kvtml"_s
                                   << "e7d37a9a4ae988e4d8b05fa9e86a9f5730e8671c64858821e4a60505863e944e"_ba;
        QTest::newRow("CSV") << u"bom.csv"_s << "71772492031f47000125382ea41697e4385bec9adf763e68b335c6361ad2566f"_ba;
        QTest::newRow("Debian list") << u"debian/computers.kvtml"_s
                                     << "bd37e830fe1fc1448e89d5113126f60ec6565265c18a6c098956448b1d58120a"_ba;
    }

    void contentHashStaysTheSame()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, hash);
        QCOMPARE(contentHash(mustRead(fixture(file))), hash);
    }

    // A reader copies one side's translation to the other to hold the pair's comment once: a change
    // to either copy must stay its own.
    void translationsAreValues()
    {
        Translation first;
        first.text = u"ablak"_s;
        first.setComment(u"a note"_s);
        // The copy starts with the same comment, and each later change must reach only the object
        // it is made on.
        Translation second = first;
        second.setComment(u"another"_s);
        second.addSynonym(u"window"_s);
        QCOMPARE(first.comment(), u"a note"_s);
        QVERIFY(first.synonyms().isEmpty());
        QCOMPARE(second.comment(), u"another"_s);
        first.setImage(u"/a.png"_s);
        // The image set on first after the copy must not appear on second.
        QCOMPARE(second.image(), QString());
        // A default Translation has an empty comment, not a null error.
        QCOMPARE(Translation().comment(), QString());
    }

    void installedLists()
    {
        QTemporaryDir one;
        QTemporaryDir two;
        // Both apps/kvtml/hu and kvtml/hu under a data folder are searched. apps/kvtml/en is made
        // to show that other languages are left out.
        QVERIFY(QDir(one.path()).mkpath(u"apps/kvtml/hu"_s));
        QVERIFY(QDir(two.path()).mkpath(u"kvtml/hu"_s));
        QVERIFY(QDir(two.path()).mkpath(u"apps/kvtml/en"_s));
        QVERIFY(QFile::copy(fixture(u"definitions.kvtml"_s), one.filePath(u"apps/kvtml/hu/fruit.kvtml"_s)));
        QVERIFY(QFile::copy(fixture(u"version1.kvtml"_s), two.filePath(u"kvtml/hu/old.kvtml"_s)));
        // A list without a title and without entries is still listed. Listing reads titles only
        // and falls back to the base name.
        QVERIFY(writeFile(two.filePath(u"kvtml/hu/untitled.kvtml"_s), "<kvtml version=\"2.0\"><entries/></kvtml>"));
        // A file that is not .kvtml is not listed, even inside the Hungarian folder.
        QVERIFY(writeFile(two.filePath(u"kvtml/hu/notes.txt"_s), "x"));
        QVERIFY(QFile::copy(fixture(u"bilingual.kvtml"_s), two.filePath(u"apps/kvtml/en/home.kvtml"_s)));
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        // The same folder twice lists its files once.
        qputenv("XDG_DATA_DIRS", (one.path() + u':' + two.path() + u':' + one.path()).toUtf8());
        const std::vector<InstalledList> lists = installedHungarianLists();
        QStringList titles;
        for (const InstalledList &list : lists)
            titles.append(list.title);
        // The first folder's list comes first, then the second folder's two in name order. The
        // English list and notes.txt are absent, and the repeated folder adds nothing.
        QCOMPARE(titles, (QStringList{u"Gyümölcsök"_s, u"Régi lista"_s, u"untitled"_s}));
        // The path is canonical.
        QCOMPARE(lists[0].path, QFileInfo(one.filePath(u"apps/kvtml/hu/fruit.kvtml"_s)).canonicalFilePath());
        // Both variables point at folders that do not exist, so nothing is found. The user's own
        // data folder is replaced as well, so the result does not depend on the machine.
        qputenv("XDG_DATA_DIRS", one.filePath(u"nothing-here"_s).toUtf8());
        const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", one.filePath(u"nothing-here-either"_s).toUtf8());
        QVERIFY(installedHungarianLists().empty());
        // The saved values are put back so later tests see the environment they started with.
        qputenv("XDG_DATA_DIRS", saved);
        qputenv("XDG_DATA_HOME", savedHome);
    }
};

// Creates a QCoreApplication without a GUI. The event loop that QTRY_COMPARE and processEvents
// drive in readingAsideGivenUp needs it.
QTEST_GUILESS_MAIN(WordListReadingTest)
#include "word_list_reading_test.moc"
