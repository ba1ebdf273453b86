// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listediting/list_document.h"

#include "listediting/atomic_save.h"
#include "listediting/csv_writing.h"
#include "listediting/history_moves.h"
#include "listediting/kvtml_tree.h"
#include "listfiles/delimited_reader.h"
#include "listfiles/kvtml_reader.h"
#include "listfiles/list_reading.h"
#include "listfiles/reading_helpers.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace listediting {

// ListDocument makes this struct a friend, so open can set the private path, tree, format, hash
// and saved copy that no public constructor reaches; fromWordList fills only the public contents.
struct DocumentOpening {
    static OpenedDocument open(const QString &path);
    static void fromWordList(ListDocument &document, const listfiles::WordList &list);
};

namespace {

// Whether two lists say the same, wherever their entries came from.
bool sameTexts(const ListContents &a, const ListContents &b)
{
    // Sizes are checked first, so both index loops below stay in range. Origins, the title and the
    // two sides are not compared: a list whose entries were only renumbered still counts as the
    // same.
    if (a.entries.size() != b.entries.size() || a.lessons.size() != b.lessons.size())
        return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const ListEntry &x = a.entries[i];
        const ListEntry &y = b.entries[i];
        if (x.hungarian != y.hungarian || x.other != y.other || x.comment != y.comment || x.picture != y.picture
            || x.lesson != y.lesson)
            return false;
    }
    for (std::size_t i = 0; i < a.lessons.size(); ++i) {
        if (a.lessons[i].name != b.lessons[i].name)
            return false;
    }
    return true;
}

} // namespace

// The path stays empty and the tree null, so savesInPlace is false and kvtmlBytes writes into a
// blank tree.
ListDocument::ListDocument(const QString &title_, const Side &hungarian_, const Side &other_)
{
    title = title_;
    hungarian = hungarian_;
    other = other_;
}

// Copies share the one const KvtmlTree through m_tree. The tree is never changed in place: save
// replaces the pointer instead.
ListDocument::ListDocument(const ListDocument &) = default;
ListDocument &ListDocument::operator=(const ListDocument &) = default;
ListDocument::ListDocument(ListDocument &&) noexcept = default;
ListDocument &ListDocument::operator=(ListDocument &&) noexcept = default;
ListDocument::~ListDocument() = default;

QByteArray ListDocument::kvtmlBytes() const
{
    // Without a tree of its own, the list is written into a blank one with every origin set to -1.
    // This makes written treat each entry and lesson as new. An entry read from CSV with origin 3
    // would otherwise name a fourth element of a tree that holds none.
    const std::shared_ptr<const KvtmlTree> base = m_tree ? m_tree : KvtmlTree::blank();
    ListContents contents = *this;
    if (!m_tree) {
        for (ListEntry &entry : contents.entries)
            entry.origin = -1;
        for (ListLesson &lesson : contents.lessons)
            lesson.origin = -1;
    }
    return base->written(contents, m_tree ? listfiles::titleFromPath(m_path) : QString());
}

void ListDocument::belongTo(const QString &path, FileFormat format)
{
    // An empty path stays empty, so the document is a new one again and savesInPlace is false.
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_format = format;
    m_olderKvtml = false;
    // Its history is that of the copy, which the record never knew.
    m_hash.clear();
    m_historyChange.reset();
}

QString ListDocument::save(const QString &path, FileFormat format)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // This snapshot is taken before the origins are renumbered below; historyMoves compares it
    // with m_saved.
    const ListContents edited = *this;
    QByteArray bytes;
    QString note;
    if (format == FileFormat::Kvtml) {
        // A list first read from another format, or new, is written into a tree of its own.
        bytes = kvtmlBytes();
    } else {
        // csvBytes may fill note with what CSV could not hold. The separator follows the file
        // name.
        bytes = csvBytes(*this, separatorForName(absolute), &note);
    }
    // A failed write returns before any member is touched, so the document stays as it was.
    if (const QString problem = writeAtomically(absolute, bytes); !problem.isEmpty())
        return problem;

    // The record knows the file by the hash of what the drill reads from it.
    const listfiles::ReadOutcome reread = format == FileFormat::Kvtml ? listfiles::readKvtml(bytes, absolute)
                                                                      : listfiles::readDelimited(bytes, absolute);
    const QByteArray hash = reread.list ? listfiles::contentHash(*reread.list) : QByteArray();
    // A history change is kept only for a save over the file the document already knows by a hash.
    // The hash is empty for a list never saved and after belongTo.
    if (absolute == m_path && !m_hash.isEmpty()) {
        m_historyChange = HistoryChange{{m_path, m_hash, m_saved.title}, {absolute, hash, title},
                                        historyMoves(m_saved, edited)};
    } else {
        m_historyChange.reset();
    }
    m_hash = hash;

    // What was written is the file the next save changes.
    if (format == FileFormat::Kvtml) {
        // The bytes are parsed again so that the next save edits the tree now on disk, not the one
        // it was read from.
        m_tree = KvtmlTree::parse(bytes);
        ListContents written = m_tree->contents(listfiles::titleFromPath(absolute));
        // When the file reads back with the same texts, the edited contents are kept and each
        // origin becomes its position. For example, entries with origins 0, -1, 1 become 0, 1, 2.
        // Otherwise the file's own contents replace them whole.
        if (sameTexts(written, *this)) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                entries[i].origin = int(i);
            for (std::size_t i = 0; i < lessons.size(); ++i)
                lessons[i].origin = int(i);
        } else {
            static_cast<ListContents &>(*this) = std::move(written);
        }
    } else {
        // CSV keeps no tree; positions become origins, matching the rows just written.
        m_tree.reset();
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].origin = int(i);
        for (std::size_t i = 0; i < lessons.size(); ++i)
            lessons[i].origin = int(i);
    }
    // The saved copy is taken after renumbering, so the next save compares against the same
    // origins.
    m_saved = *this;
    m_path = absolute;
    m_format = format;
    // The list is now KVTML 2.0 or CSV at its own path, so savesInPlace turns true.
    m_olderKvtml = false;
    m_saveNote = note;
    return {};
}

void DocumentOpening::fromWordList(ListDocument &document, const listfiles::WordList &list)
{
    // An unknown Hungarian column (-1) falls back to 0. The other side is the first language that
    // is not h. For example, three languages with Hungarian 1 give h=1 and o=0. With a single
    // language, o stays -1 and the other side keeps its default.
    const int h = list.hungarian >= 0 ? list.hungarian : 0;
    int o = -1;
    for (int i = 0; i < int(list.languages.size()) && o < 0; ++i) {
        if (i != h)
            o = i;
    }
    // This guards a list with no language at index h.
    if (h < int(list.languages.size()))
        document.hungarian = {list.languages[h].name, list.languages[h].locale};
    if (o >= 0)
        document.other = {list.languages[o].name, list.languages[o].locale};
    document.title = list.title;
    std::vector<int> lessonOf(list.entries.size(), -1);
    // Lessons are walked backwards and each is inserted at the front, so the document keeps the
    // file's order. An entry in several lessons ends up in the lowest-numbered one, because
    // earlier lessons overwrite later ones.
    for (int l = int(list.lessons.size()) - 1; l >= 0; --l) {
        for (const int e : list.lessons[l].entries)
            lessonOf[e] = l;
        document.lessons.insert(document.lessons.begin(), ListLesson{list.lessons[l].name, l});
    }
    // Pictures are kept relative to the list's folder, as ListEntry::picture expects.
    const QDir folder = QFileInfo(list.path).absoluteDir();
    document.entries.reserve(list.entries.size());
    for (std::size_t e = 0; e < list.entries.size(); ++e) {
        const listfiles::Entry &source = list.entries[e];
        const auto sideOf = [&source](int i) -> const listfiles::Translation * {
            return i >= 0 && i < int(source.translations.size()) ? &source.translations[i] : nullptr;
        };
        const listfiles::Translation *hu = sideOf(h);
        const listfiles::Translation *ot = sideOf(o);
        ListEntry entry;
        entry.hungarian = hu ? hu->text : QString();
        entry.other = ot ? ot->text : QString();
        // The comment and the picture come from the Hungarian side when it has one, else from the
        // other side.
        entry.comment = hu && !hu->comment().isEmpty() ? hu->comment() : ot ? ot->comment() : QString();
        const QString image = hu && !hu->image().isEmpty() ? hu->image() : ot ? ot->image() : QString();
        if (!image.isEmpty())
            entry.picture = folder.relativeFilePath(image);
        entry.lesson = lessonOf[e];
        entry.origin = int(e);
        document.entries.push_back(std::move(entry));
    }
}

OpenedDocument DocumentOpening::open(const QString &path)
{
    QByteArray bytes;
    // readWordList hands back the bytes it read, so the KVTML tree is parsed from the same bytes
    // that were checked, not from a second read.
    listfiles::ReadOutcome read = listfiles::readWordList(path, &bytes);
    if (!read.list)
        return {std::nullopt, read.problem, {}};
    const listfiles::WordList &list = *read.list;
    ListDocument document;
    document.m_path = list.path;
    if (list.format == u"KVTML 2.0"_s) {
        document.m_tree = KvtmlTree::parse(bytes);
        if (!document.m_tree)
            return {std::nullopt, u"%1 cannot be edited: its XML could not be read."_s.arg(listfiles::quotedFileName(path)), {}};
        // KVTML 2.0 contents come from the tree, not the WordList, so origins are places in the
        // file, which is what written expects.
        static_cast<ListContents &>(document) = document.m_tree->contents(listfiles::titleFromPath(list.path));
        document.m_format = FileFormat::Kvtml;
    } else {
        fromWordList(document, list);
        // KVTML 1.0 is read without a tree. Its format is KVTML, but savesInPlace is false until a
        // save under another name.
        document.m_olderKvtml = list.format == u"KVTML 1.0"_s;
        document.m_format = document.m_olderKvtml ? FileFormat::Kvtml : FileFormat::Csv;
    }
    // This is the same contentHash that save computes from its reread of the written bytes.
    document.m_hash = listfiles::contentHash(list);
    document.m_saved = document;
    return {std::move(document), QString(), list.notes};
}

OpenedDocument openDocument(const QString &path)
{
    return DocumentOpening::open(path);
}

FileFormat formatForName(const QString &path)
{
    const QString lower = path.toLower();
    // The match ignores case: "Words.TSV" gives Csv, while ".xml" or no extension gives Kvtml.
    return lower.endsWith(u".csv"_s) || lower.endsWith(u".tsv"_s) || lower.endsWith(u".txt"_s) ? FileFormat::Csv
                                                                                                 : FileFormat::Kvtml;
}

} // namespace listediting
