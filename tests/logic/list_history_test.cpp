// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a word list's items follows edits made in Pitrenka: an entry whose text is
// changed keeps its answers and memory state under its new text (two entries whose texts are
// swapped swap them), a deleted entry's answers stay in the record and out of review, and the
// list edited is still the list the record knew, with its items reviewed.
#include "listediting/history_moves.h"
#include "listediting/list_document.h"
#include "progress/record.h"
#include "progress/record_keeper.h"
#include "progress/record_writer.h"
#include "review/review_questions.h"
#include "wordlists/drill_questions.h"
#include "wordlists/entry_keys.h"
#include "listfiles/list_reading.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using listediting::ListDocument;
using listediting::ListEntry;
using wordlists::Direction;

namespace {

ListEntry entry(const QString &hungarian, const QString &other)
{
    ListEntry e;
    e.hungarian = hungarian;
    e.other = other;
    return e;
}

// The list as the drill reads it from its file.
listfiles::WordList drilled(const QString &path)
{
    listfiles::ReadOutcome read = listfiles::readWordList(path);
    return read.list ? *std::move(read.list) : listfiles::WordList{};
}

// A wrong answer to the entry in the direction, as the drill records it; the item is then due.
void answerWrongly(int exercise, const listfiles::WordList &list, int entry, Direction direction)
{
    const wordlists::EntrySides sides = wordlists::entrySides(list, direction, entry);
    const QDateTime at = QDateTime::currentDateTimeUtc().addDays(-3);
    const qint64 run = progress::keeper().startRun(exercise, 0, at);
    progress::keeper().addAnswer(run, {exercise, 0, entry, sides.item, u"rossz"_s, progress::AnswerVerdict::Wrong,
                                       true, at, false, sides.other, int(direction)});
    progress::keeper().completeRun(run, 1, 1000, at);
}

int missedCount(const progress::Record &record, int exercise, qint64 key)
{
    for (const progress::MissedItem &item : record.mostMissed(exercise, 100)) {
        if (item.key == key)
            return item.count;
    }
    return 0;
}

} // namespace

class ListHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_record = std::make_unique<progress::MemoryRecord>();
        progress::setRecord(m_record.get());
        ListDocument document(u"Gyümölcs"_s, {u"Hungarian"_s, u"hu"_s}, {u"English"_s, u"en"_s});
        document.entries = {entry(u"alma"_s, u"apple"_s), entry(u"körte"_s, u"pear"_s), entry(u"szilva"_s, u"plum"_s)};
        m_path = m_dir.filePath(u"gyümölcs.kvtml"_s);
        QCOMPARE(document.save(m_path, listediting::FileFormat::Kvtml), QString());
        m_document = std::make_unique<ListDocument>(*listediting::openDocument(m_path).document);
        // The record knows the list by the hash the drill works out.
        const listfiles::WordList list = drilled(m_path);
        QCOMPARE(m_document->contentHash(), listfiles::contentHash(list));
        m_exercise = progress::keeper().listExercise({m_path, m_document->contentHash(), list.title});
        for (int e = 0; e < 3; ++e)
            answerWrongly(m_exercise, list, e, e == 1 ? Direction::FromHungarian : Direction::ToHungarian);
    }
    void cleanup()
    {
        progress::setRecord(nullptr);
        m_record.reset();
    }

    void editedTextKeepsItsHistoryAndDeletedEntryLeavesReview()
    {
        const listfiles::WordList before = drilled(m_path);
        m_document->entries[0].hungarian = u"almák"_s;
        m_document->entries.erase(m_document->entries.begin() + 2); // szilva
        QCOMPARE(m_document->save(m_path, listediting::FileFormat::Kvtml), QString());
        const auto &change = m_document->lastHistoryChange();
        QVERIFY(change);
        // alma's three keys (both directions and the older one) move; körte's stay.
        QCOMPARE(change->moves.size(), 3u);
        progress::keeper().listEdited(change->before, change->after,
                                      std::make_shared<const std::vector<progress::KeyMove>>(change->moves));

        const listfiles::WordList after = drilled(m_path);
        const qint64 wasAlma = wordlists::entryKey(before, Direction::ToHungarian, 0);
        const qint64 almak = wordlists::entryKey(after, Direction::ToHungarian, 0);
        const qint64 szilva = wordlists::entryKey(before, Direction::ToHungarian, 2);
        QCOMPARE(missedCount(*m_record, m_exercise, almak), 1);
        QCOMPARE(missedCount(*m_record, m_exercise, wasAlma), 0);
        QVERIFY(m_record->memoryState(m_exercise, almak));
        QVERIFY(!m_record->memoryState(m_exercise, wasAlma));
        QCOMPARE(missedCount(*m_record, m_exercise, szilva), 1); // its answers stay

        // The edited list is the same list to the record, known by its new content.
        QCOMPARE(progress::keeper().listExercise({m_path, listfiles::contentHash(after), after.title}), m_exercise);
        const std::vector<progress::ListInfo> lists = progress::keeper().lists();
        QCOMPARE(lists.size(), 1u);
        QCOMPARE(lists.front().hash, listfiles::contentHash(after));

        // The review asks almák and körte; szilva, due as well, is no longer in the list.
        const std::vector<progress::DueItem> due = progress::keeper().dueItems(QDateTime::currentDateTime().addYears(1));
        QCOMPARE(due.size(), 3u);
        const review::ReviewSet set = review::makeReview(due, lists, 10);
        QCOMPARE(set.notes, QStringList());
        QStringList asked;
        for (const review::ReviewQuestion &question : set.questions)
            asked.append(question.prompt);
        asked.sort();
        QCOMPARE(asked, QStringList({u"apple"_s, u"körte"_s}));
    }

    void swappedTextsSwapHistories()
    {
        const listfiles::WordList before = drilled(m_path);
        std::swap(m_document->entries[0].hungarian, m_document->entries[2].hungarian);
        std::swap(m_document->entries[0].other, m_document->entries[2].other);
        QCOMPARE(m_document->save(m_path, listediting::FileFormat::Kvtml), QString());
        const auto &change = m_document->lastHistoryChange();
        QVERIFY(change);
        progress::keeper().listEdited(change->before, change->after,
                                      std::make_shared<const std::vector<progress::KeyMove>>(change->moves));
        // The two histories are moved at once: neither key takes both, and neither state is lost.
        const qint64 alma = wordlists::entryKey(before, Direction::ToHungarian, 0);
        const qint64 szilva = wordlists::entryKey(before, Direction::ToHungarian, 2);
        QCOMPARE(missedCount(*m_record, m_exercise, alma), 1);
        QCOMPARE(missedCount(*m_record, m_exercise, szilva), 1);
        QVERIFY(m_record->memoryState(m_exercise, alma));
        QVERIFY(m_record->memoryState(m_exercise, szilva));
    }

    void saveElsewhereOrUnknownListMovesNothing()
    {
        m_document->entries[1].other = u"pears"_s;
        QCOMPARE(m_document->save(m_dir.filePath(u"copy.kvtml"_s), listediting::FileFormat::Kvtml), QString());
        QVERIFY(!m_document->lastHistoryChange());

        // A list the record never met: nothing is made for it.
        progress::keeper().listEdited({u"/nowhere.kvtml"_s, "00", u"x"_s}, {u"/nowhere.kvtml"_s, "01", u"x"_s},
                                      std::make_shared<const std::vector<progress::KeyMove>>());
        QCOMPARE(progress::keeper().lists().size(), 1u);
    }

    // Through the writer thread, as the program records: the edited item is due under its new key,
    // and the record file knows the list by its new content after a restart.
    void historyMovesThroughTheWriter()
    {
        progress::setRecord(nullptr);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.sqlite"_s);
        const progress::ListIdentity before{u"/lists/a.kvtml"_s, "A", u"Állatok"_s};
        const progress::ListIdentity after{u"/lists/a.kvtml"_s, "B", u"Állatok"_s};
        const qint64 kutya = progress::listItemKey(0, u"kutya"_s, u"dog"_s);
        const qint64 kutyak = progress::listItemKey(0, u"kutyák"_s, u"dogs"_s);
        int list = 0;
        {
            std::unique_ptr<progress::RecordKeeper> keeper = progress::startRecordWriter(path);
            list = keeper->listExercise(before);
            const QDateTime at = QDateTime::currentDateTimeUtc().addDays(-10);
            keeper->addAnswer(0, {list, 0, 0, u"kutya"_s, u"x"_s, progress::AnswerVerdict::Wrong, true, at, false,
                                  u"dog"_s, 0});
            const QDateTime now = QDateTime::currentDateTime();
            QTRY_COMPARE_WITH_TIMEOUT(keeper->dueItems(now).size(), std::size_t(1), 8000);
            keeper->listEdited(before, after,
                               std::make_shared<const std::vector<progress::KeyMove>>(
                                   std::vector<progress::KeyMove>{{kutya, kutyak}}));
            QTRY_COMPARE_WITH_TIMEOUT(keeper->dueItems(now).front().key, kutyak, 8000);
            QCOMPARE(keeper->lists().front().hash, QByteArray("B"));
        }
        std::unique_ptr<progress::RecordKeeper> again = progress::startRecordWriter(path);
        QCOMPARE(again->listExercise(after), list);
        QTRY_COMPARE_WITH_TIMEOUT(again->dueItems(QDateTime::currentDateTime()).size(), std::size_t(1), 8000);
        QCOMPARE(again->dueItems(QDateTime::currentDateTime()).front().key, kutyak);
    }

    void movesOnlyWhatChanged()
    {
        listediting::ListContents before;
        before.hungarian = {u"Hungarian"_s, u"hu"_s};
        before.other = {u"English"_s, u"en"_s};
        before.entries = {entry(u"ház"_s, u"house"_s), entry(u"kert"_s, u"garden"_s)};
        listediting::ListContents after = before;
        for (int i = 0; i < 2; ++i)
            after.entries[i].origin = i;
        after.entries[1].comment = u"a comment is no text the record knows"_s;
        QCOMPARE(listediting::historyMoves(before, after).size(), 0u);
        after.entries[0].other = u"home"_s; // the directions and the older key of the Hungarian alone
        QCOMPARE(listediting::historyMoves(before, after).size(), 2u);
        after.entries.push_back(entry(u"új"_s, u"new"_s)); // added: no history to move
        QCOMPARE(listediting::historyMoves(before, after).size(), 2u);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<progress::Record> m_record;
    std::unique_ptr<ListDocument> m_document;
    QString m_path;
    int m_exercise = 0;
};

QTEST_GUILESS_MAIN(ListHistoryTest)
#include "list_history_test.moc"
