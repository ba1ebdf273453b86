// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listediting/kvtml_tree.h"

#include "listfiles/reading_helpers.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace listediting {

namespace {

// As the list reader: deeper containers are left as they are, and are no lessons here.
constexpr int kMaxContainerDepth = 32;
// No entity of a word list needs more (the reader refuses a file whose entities expand further).
constexpr int kEntityExpansionLimit = 1024;

// Accepts a null parent, so chains such as firstChild(firstChild(root, "information"), "title")
// give a null element instead of failing when a level is missing.
QDomElement firstChild(const QDomElement &parent, const QString &name)
{
    return parent.isNull() ? QDomElement() : parent.firstChildElement(name);
}

// A null element reads as "", and surrounding white space is dropped, so text read through here
// never starts or ends with a line break.
QString textOf(const QDomElement &element)
{
    return element.isNull() ? QString() : element.text().trimmed();
}

// Every child goes, elements included, before the one text node is added; empty text leaves the
// element with no children at all.
void replaceText(QDomElement &element, const QString &text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    if (!text.isEmpty())
        element.appendChild(element.ownerDocument().createTextNode(text));
}

// Sets parent's child element name to text: made when missing (first when first is true), and
// removed when text is empty unless keepEmpty.
void setChildText(QDomElement &parent, const QString &name, const QString &text, bool first = false,
                  bool keepEmpty = false)
{
    // Only the first child of that name is changed or removed; any later ones stay as they are.
    QDomElement child = parent.firstChildElement(name);
    if (text.isEmpty() && !keepEmpty) {
        if (!child.isNull())
            parent.removeChild(child);
        return;
    }
    if (child.isNull()) {
        child = parent.ownerDocument().createElement(name);
        if (first)
            parent.insertBefore(child, parent.firstChild());
        else
            parent.appendChild(child);
    }
    replaceText(child, text);
}

// Unlike setChildText, the child is kept even when it ends up empty.
QDomElement ensureChild(QDomElement &parent, const QString &name, bool first = false)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        child = parent.ownerDocument().createElement(name);
        if (first)
            parent.insertBefore(child, parent.firstChild());
        else
            parent.appendChild(child);
    }
    return child;
}

// A declared name wins; otherwise the locale's language as QLocale names it, so "de" shows as
// "German"; a locale QLocale cannot place is shown as written; with neither, index 1 gives
// "Language 2".
QString languageName(const QString &name, const QString &locale, int index)
{
    if (!name.isEmpty())
        return name;
    if (!locale.isEmpty()) {
        const QLocale::Language language = QLocale(locale).language();
        if (language != QLocale::C && language != QLocale::AnyLanguage)
            return QLocale::languageToString(language);
        return locale;
    }
    return u"Language %1"_s.arg(index + 1);
}

// Where the comment and the picture of an entry were found: on the Hungarian side, or on the
// other when the Hungarian has none. They are written back where they were.
struct EntryPlaces {
    bool commentOnOther = false;
    bool pictureOnOther = false;
};

// The tree's elements that hold what a list's contents say, and the contents they hold.
struct Index {
    QDomElement root;
    QString hungarianId;
    QString otherId;
    // Whether the side came from an <identifier>; writeSide uses it to decide whether name and
    // locale must be written out.
    bool hungarianDeclared = false;
    bool otherDeclared = false;
    QString rawHungarianName; // as the identifiers give them, "" when they give none
    QString rawOtherName;
    std::vector<QDomElement> containers; // in document order, an outer one before those inside it
    // entries, places and contents.entries run in parallel: the n-th of each belongs to the same
    // <entry> element, and n is the origin that entry is given.
    std::vector<QDomElement> entries;
    std::vector<EntryPlaces> places;
    // One more than the largest numeric entry id; each entry added in the editor takes the current
    // value and raises it by one.
    qint64 nextId = 0;
    ListContents contents;
};

// The first translation whose id attribute matches; a null element when there is none, which
// firstChild and textOf then read as "".
QDomElement translationOf(const QDomElement &entry, const QString &id)
{
    for (QDomElement t = entry.firstChildElement(u"translation"_s); !t.isNull();
         t = t.nextSiblingElement(u"translation"_s)) {
        if (t.attribute(u"id"_s) == id)
            return t;
    }
    return {};
}

// Depth-first, each container numbered before the ones inside it, so a container's place in
// containers is both its lesson number and its origin. An unnamed one shows as "Lesson 3" when it
// is the third found.
void indexContainers(Index &index, const QDomElement &parent, int depth)
{
    if (depth >= kMaxContainerDepth)
        return;
    for (QDomElement c = parent.firstChildElement(u"container"_s); !c.isNull();
         c = c.nextSiblingElement(u"container"_s)) {
        const int number = int(index.containers.size());
        index.containers.push_back(c);
        const QString name = textOf(firstChild(c, u"name"_s));
        index.contents.lessons.push_back({name.isEmpty() ? u"Lesson %1"_s.arg(number + 1) : name, number});
        indexContainers(index, c, depth + 1);
    }
}

Index indexOf(const QDomDocument &document, const QString &fallbackTitle)
{
    Index index;
    index.root = document.documentElement();
    // The title is read from <information><title>, then from the root's title attribute, then
    // falls back to the caller's title.
    const QDomElement information = firstChild(index.root, u"information"_s);
    QString title = textOf(firstChild(information, u"title"_s));
    if (title.isEmpty())
        title = index.root.attribute(u"title"_s).trimmed();
    index.contents.title = title.isEmpty() ? fallbackTitle : title;

    struct Identifier {
        QString id;
        QString name;
        QString locale;
    };
    std::vector<Identifier> identifiers;
    const QDomElement declared = firstChild(index.root, u"identifiers"_s);
    for (QDomElement i = declared.firstChildElement(u"identifier"_s); !i.isNull();
         i = i.nextSiblingElement(u"identifier"_s))
        identifiers.push_back({i.attribute(u"id"_s), textOf(firstChild(i, u"name"_s)), textOf(firstChild(i, u"locale"_s))});
    int hungarian = -1;
    // The first identifier that namesHungarian accepts becomes the Hungarian side.
    for (int i = 0; i < int(identifiers.size()) && hungarian < 0; ++i) {
        if (listfiles::namesHungarian(identifiers[i].name, identifiers[i].locale))
            hungarian = i;
    }
    // A list without Hungarian is edited with its first language in the Hungarian column.
    if (hungarian < 0 && !identifiers.empty())
        hungarian = 0;
    int other = -1;
    // The other side is the first identifier that is not the Hungarian one; a third language or
    // more is neither shown nor changed.
    for (int i = 0; i < int(identifiers.size()) && other < 0; ++i) {
        if (i != hungarian)
            other = i;
    }
    int highestId = -1;
    // Ids that are not numbers count as 0 through toInt. With ids "0" and "1", an undeclared side
    // gets "2".
    for (const Identifier &i : identifiers)
        highestId = std::max(highestId, i.id.toInt());
    // Each side from its identifier; a side the file does not declare gets the next free id.
    const auto takeSide = [&](int at, QString &id, bool &declared, QString &rawName, Side &side, Side undeclared) {
        if (at < 0) {
            id = QString::number(++highestId);
            side = std::move(undeclared);
            return;
        }
        const Identifier &identifier = identifiers[at];
        id = identifier.id;
        declared = true;
        rawName = identifier.name;
        side = {languageName(identifier.name, identifier.locale, at), identifier.locale};
    };
    takeSide(hungarian, index.hungarianId, index.hungarianDeclared, index.rawHungarianName, index.contents.hungarian,
             {u"Hungarian"_s, u"hu"_s});
    takeSide(other, index.otherId, index.otherDeclared, index.rawOtherName, index.contents.other, {});

    indexContainers(index, firstChild(index.root, u"lessons"_s), 0);
    QHash<QString, int> lessonOfId; // an entry's first lesson
    // Walking the containers from last to first means the earliest one in document order writes
    // last, so an entry listed in containers 2 and 5 gets lesson 2.
    for (int c = int(index.containers.size()) - 1; c >= 0; --c) {
        for (QDomElement e = index.containers[c].firstChildElement(u"entry"_s); !e.isNull();
             e = e.nextSiblingElement(u"entry"_s))
            lessonOfId.insert(e.attribute(u"id"_s), c);
    }

    // Every <entries> element of the root is read, in document order.
    for (QDomElement list = index.root.firstChildElement(u"entries"_s); !list.isNull();
         list = list.nextSiblingElement(u"entries"_s)) {
        for (QDomElement e = list.firstChildElement(u"entry"_s); !e.isNull(); e = e.nextSiblingElement(u"entry"_s)) {
            const QString id = e.attribute(u"id"_s);
            bool number = false;
            // Ids that are not numbers are left out of the count: with ids "0", "4" and "x",
            // nextId becomes 5.
            const qint64 value = id.toLongLong(&number);
            if (number)
                index.nextId = std::max(index.nextId, value + 1);
            const QDomElement h = translationOf(e, index.hungarianId);
            const QDomElement o = translationOf(e, index.otherId);
            ListEntry entry;
            entry.hungarian = textOf(firstChild(h, u"text"_s));
            entry.other = textOf(firstChild(o, u"text"_s));
            EntryPlaces places;
            entry.comment = textOf(firstChild(h, u"comment"_s));
            // The other side's comment is used only when the Hungarian side has none, and places
            // records where it was found so that a change is written back there.
            if (entry.comment.isEmpty()) {
                entry.comment = textOf(firstChild(o, u"comment"_s));
                places.commentOnOther = !entry.comment.isEmpty();
            }
            entry.picture = textOf(firstChild(h, u"image"_s));
            if (entry.picture.isEmpty()) {
                entry.picture = textOf(firstChild(o, u"image"_s));
                places.pictureOnOther = !entry.picture.isEmpty();
            }
            // A picture named by a file: URL, as some programs write it, is shown as the path it names.
            if (entry.picture.startsWith(u"file:"_s))
                entry.picture = QUrl(entry.picture).toLocalFile();
            // -1 when no container names the entry's id.
            entry.lesson = lessonOfId.value(id, -1);
            entry.origin = int(index.entries.size());
            index.entries.push_back(e);
            index.places.push_back(places);
            index.contents.entries.push_back(std::move(entry));
        }
    }
    return index;
}

// Made where its id puts it among the entry's translations: programs that read them in order
// give each the language of its place.
QDomElement translationToWrite(QDomElement &entry, const QString &id)
{
    // Ids are compared as numbers: with translations 0 and 2 present, 1 goes between them and 3
    // after the last; an entry without translations gets it as its last child.
    QDomElement t = translationOf(entry, id);
    if (!t.isNull())
        return t;
    t = entry.ownerDocument().createElement(u"translation"_s);
    t.setAttribute(u"id"_s, id);
    const int number = id.toInt();
    for (QDomElement after = entry.firstChildElement(u"translation"_s); !after.isNull();
         after = after.nextSiblingElement(u"translation"_s)) {
        if (after.attribute(u"id"_s).toInt() > number) {
            entry.insertBefore(t, after);
            return t;
        }
    }
    QDomElement last = entry.lastChildElement(u"translation"_s);
    if (last.isNull())
        entry.appendChild(t);
    else
        entry.insertAfter(t, last);
    return t;
}

// The elements inside element that name an entry by id, with what holds them: a lesson's
// <entry id/>, or the <pair> of a synonym, antonym or false friend.
void removeReferences(QDomElement element, const QSet<QString> &ids, bool inLessons)
{
    // next is taken before the child may be removed, because a detached element no longer leads to
    // its former siblings. Nested containers are searched too.
    for (QDomElement child = element.firstChildElement(); !child.isNull();) {
        QDomElement next = child.nextSiblingElement();
        if (inLessons && child.tagName() == u"entry"_s && ids.contains(child.attribute(u"id"_s)))
            element.removeChild(child);
        else if (inLessons && child.tagName() == u"container"_s)
            removeReferences(child, ids, true);
        child = next;
    }
}

bool namesAny(const QDomElement &element, const QSet<QString> &ids)
{
    // Looks at any depth, so a reference buried inside a pair still counts.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == u"entry"_s && ids.contains(child.attribute(u"id"_s)))
            return true;
        if (namesAny(child, ids))
            return true;
    }
    return false;
}

void removePairs(QDomElement &root, const QSet<QString> &ids)
{
    // Top-level parts that hold no pairs are skipped; in every other top-level element, each child
    // naming a removed entry anywhere inside it is removed whole.
    static const QSet<QString> notPairs = {u"information"_s, u"identifiers"_s, u"entries"_s, u"lessons"_s,
                                           u"wordtypedefinitions"_s, u"leitnerboxes"_s};
    for (QDomElement part = root.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
        if (notPairs.contains(part.tagName()))
            continue;
        for (QDomElement pair = part.firstChildElement(); !pair.isNull();) {
            QDomElement next = pair.nextSiblingElement();
            if (namesAny(pair, ids))
                part.removeChild(pair);
            pair = next;
        }
    }
}

void writeSide(Index &index, const Side &side, const Side &was, const QString &rawName, const QString &id,
               bool declared)
{
    // Nothing is written for a declared side left unchanged, nor for an undeclared side that is
    // still nameless. An undeclared Hungarian side keeps its default name "Hungarian", so it is
    // written even unchanged, giving the file an identifier for the id takeSide chose.
    if (side == was && (declared || side.name.isEmpty()))
        return;
    QDomElement identifiers = ensureChild(index.root, u"identifiers"_s);
    QDomElement identifier;
    for (QDomElement i = identifiers.firstChildElement(u"identifier"_s); !i.isNull() && identifier.isNull();
         i = i.nextSiblingElement(u"identifier"_s)) {
        if (i.attribute(u"id"_s) == id)
            identifier = i;
    }
    if (identifier.isNull()) {
        identifier = index.root.ownerDocument().createElement(u"identifier"_s);
        identifier.setAttribute(u"id"_s, id);
        identifiers.appendChild(identifier);
    }
    // A name the file left to be told from the locale stays so while it is what the locale tells.
    if (side.name != was.name || !rawName.isEmpty() || !declared)
        setChildText(identifier, u"name"_s, side.name, true);
    if (side.locale != was.locale || !declared)
        setChildText(identifier, u"locale"_s, side.locale);
}

QDomElement newContainer(Index &index, const QString &name)
{
    // A new lesson is appended at the top level of <lessons>, after all existing ones.
    QDomElement lessons = ensureChild(index.root, u"lessons"_s);
    QDomElement container = index.root.ownerDocument().createElement(u"container"_s);
    setChildText(container, u"name"_s, name);
    lessons.appendChild(container);
    return container;
}

void addToContainer(QDomElement &container, const QString &id)
{
    QDomElement ref = container.ownerDocument().createElement(u"entry"_s);
    ref.setAttribute(u"id"_s, id);
    container.appendChild(ref);
}

void writeContents(Index &index, const ListContents &now)
{
    // was comes from indexing the same copy, so it is the file as read and every comparison below
    // tells what the learner changed.
    const ListContents &was = index.contents;
    QDomDocument document = index.root.ownerDocument();
    if (now.title != was.title) {
        QDomElement information = ensureChild(index.root, u"information"_s, true);
        setChildText(information, u"title"_s, now.title);
    }
    writeSide(index, now.hungarian, was.hungarian, index.rawHungarianName, index.hungarianId,
              index.hungarianDeclared);
    writeSide(index, now.other, was.other, index.rawOtherName, index.otherId, index.otherDeclared);

    // Lessons: renamed, added, removed.
    std::vector<QDomElement> lessonElements(now.lessons.size());
    // Containers no lesson of now points to are removed at the end, with whatever references they
    // still hold.
    std::vector<bool> lessonKept(index.containers.size(), false);
    for (std::size_t l = 0; l < now.lessons.size(); ++l) {
        const ListLesson &lesson = now.lessons[l];
        if (lesson.origin >= 0 && lesson.origin < int(index.containers.size())) {
            lessonElements[l] = index.containers[lesson.origin];
            lessonKept[lesson.origin] = true;
            // was.lessons[origin] is the container's name as read, so a renamed lesson gets its
            // <name> rewritten, placed first.
            if (lesson.name != was.lessons[lesson.origin].name)
                setChildText(lessonElements[l], u"name"_s, lesson.name, true);
        } else {
            lessonElements[l] = newContainer(index, lesson.name);
        }
    }

    // Entries: changed, added, removed, moved between lessons, put in the order the learner left them.
    std::vector<bool> entryKept(index.entries.size(), false);
    QSet<QString> removedIds;
    QDomElement entriesParent = index.root.firstChildElement(u"entries"_s);
    if (entriesParent.isNull())
        entriesParent = ensureChild(index.root, u"entries"_s);
    std::vector<QDomElement> order;
    order.reserve(now.entries.size());
    bool reordered = false;
    int lastOrigin = -1;
    bool addedSeen = false;
    for (const ListEntry &entry : now.entries) {
        // A second entry with the same origin as one already handled counts as new and gets a
        // fresh id, so two rows never share one element.
        const bool known = entry.origin >= 0 && entry.origin < int(index.entries.size()) && !entryKept[entry.origin];
        QDomElement element;
        ListEntry before;
        EntryPlaces places;
        if (known) {
            entryKept[entry.origin] = true;
            element = index.entries[entry.origin];
            before = was.entries[entry.origin];
            places = index.places[entry.origin];
            // The order changes when a kept entry follows an added one or one of a higher origin.
            // Origins 0, 1, new keep the order, the new entry already being appended last; 0, 2, 1
            // or 0, new, 1 do not.
            reordered = reordered || addedSeen || entry.origin < lastOrigin;
            lastOrigin = entry.origin;
        } else {
            addedSeen = true;
            element = document.createElement(u"entry"_s);
            element.setAttribute(u"id"_s, QString::number(index.nextId++));
            entriesParent.appendChild(element);
            // A new entry always gets a Hungarian translation; a second one only under the
            // condition below.
            translationToWrite(element, index.hungarianId);
            // A list of one language gains no second one by an entry added empty on that side.
            if (index.otherDeclared || !entry.other.isEmpty())
                translationToWrite(element, index.otherId);
            before.hungarian = before.other = u"\n"_s; // no text matches: each side is written
        }
        // keepEmpty keeps an emptied side as an empty <text/>, placed first in its translation.
        if (entry.hungarian != before.hungarian) {
            QDomElement t = translationToWrite(element, index.hungarianId);
            setChildText(t, u"text"_s, entry.hungarian, true, true);
        }
        // Emptied text is not written into an entry that has no translation for the other side, so
        // no empty translation is made for it.
        if (entry.other != before.other && !(entry.other.isEmpty() && translationOf(element, index.otherId).isNull())) {
            QDomElement t = translationToWrite(element, index.otherId);
            setChildText(t, u"text"_s, entry.other, true, true);
        }
        if (entry.comment != before.comment) {
            // Written on the side it was read from; a new entry's places are the defaults, so the
            // Hungarian side. Without keepEmpty, clearing the comment removes its element.
            QDomElement t = translationToWrite(element, places.commentOnOther ? index.otherId : index.hungarianId);
            setChildText(t, u"comment"_s, entry.comment);
        }
        if (entry.picture != before.picture) {
            QDomElement t = translationToWrite(element, places.pictureOnOther ? index.otherId : index.hungarianId);
            setChildText(t, u"image"_s, entry.picture);
        }
        const QString id = element.attribute(u"id"_s);
        const int wasLesson = known ? before.lesson : -1;
        // The lesson stays when the entry's new lesson index points at a lesson whose origin is
        // the container it was in. When it stays, or the entry is in no lesson before or after,
        // the lesson references are left untouched; otherwise the old reference goes and a new one
        // is added.
        const bool lessonStays = wasLesson >= 0 && entry.lesson >= 0 && entry.lesson < int(now.lessons.size())
            && now.lessons[entry.lesson].origin == wasLesson;
        if (!lessonStays && !(wasLesson < 0 && entry.lesson < 0)) {
            if (wasLesson >= 0) {
                QDomElement old = index.containers[wasLesson];
                for (QDomElement ref = old.firstChildElement(u"entry"_s); !ref.isNull();
                     ref = ref.nextSiblingElement(u"entry"_s)) {
                    if (ref.attribute(u"id"_s) == id) {
                        old.removeChild(ref);
                        break;
                    }
                }
            }
            // A lesson index out of range leaves the entry in no lesson.
            if (entry.lesson >= 0 && entry.lesson < int(lessonElements.size()))
                addToContainer(lessonElements[entry.lesson], id);
        }
        order.push_back(element);
    }
    // Entries no row of now claimed are removed from whichever <entries> element held them, and
    // their ids are kept to clear references.
    for (std::size_t e = 0; e < index.entries.size(); ++e) {
        if (!entryKept[e]) {
            removedIds.insert(index.entries[e].attribute(u"id"_s));
            QDomNode parent = index.entries[e].parentNode();
            parent.removeChild(index.entries[e]);
        }
    }
    if (reordered) {
        // Every entry, even one from a second <entries> element, ends up in entriesParent in the
        // learner's order.
        for (QDomElement &element : order)
            entriesParent.appendChild(element); // moves it to the end
    }
    // References to removed entries are cleared from lessons and from the pair parts, at any
    // depth.
    if (!removedIds.isEmpty()) {
        QDomElement lessons = index.root.firstChildElement(u"lessons"_s);
        if (!lessons.isNull())
            removeReferences(lessons, removedIds, true);
        removePairs(index.root, removedIds);
    }
    for (std::size_t c = 0; c < index.containers.size(); ++c) {
        if (!lessonKept[c]) {
            QDomNode parent = index.containers[c].parentNode();
            if (!parent.isNull())
                parent.removeChild(index.containers[c]);
        }
    }
}

QDomDocument parsed(const QByteArray &bytes, bool *ok)
{
    // Namespace processing is off, so prefixed names stay as written, and the expansion limit
    // bounds how far entities may grow.
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(kEntityExpansionLimit);
    QDomDocument document;
    *ok = bool(document.setContent(&reader, false));
    return document;
}

// The DOCTYPE as the file spells it, or "" when the file has none; the search stops at the first
// element or at invalid input.
QString doctypeOf(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return xml.text().toString();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            break;
    }
    return {};
}

} // namespace

std::shared_ptr<const KvtmlTree> KvtmlTree::parse(const QByteArray &bytes)
{
    bool ok = false;
    QDomDocument document = parsed(bytes, &ok);
    // Input that does not parse, or whose root is not <kvtml>, gives null.
    if (!ok || document.documentElement().tagName() != u"kvtml"_s)
        return nullptr;
    return std::shared_ptr<const KvtmlTree>(new KvtmlTree(std::move(document), doctypeOf(bytes)));
}

std::shared_ptr<const KvtmlTree> KvtmlTree::blank()
{
    // The skeleton goes through parse like an opened file, so a new list keeps its DOCTYPE line
    // and is written the same way.
    static const QByteArray skeleton = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                                       "<kvtml version=\"2.0\">\n"
                                       "  <information>\n"
                                       "    <generator>Pitrenka</generator>\n"
                                       "  </information>\n"
                                       "  <identifiers/>\n"
                                       "  <entries/>\n"
                                       "</kvtml>\n";
    return parse(skeleton);
}

ListContents KvtmlTree::contents(const QString &fallbackTitle) const
{
    // The tree is indexed afresh on each call; nothing of an earlier call is kept.
    return indexOf(m_document, fallbackTitle).contents;
}

QByteArray KvtmlTree::written(const ListContents &contents, const QString &fallbackTitle) const
{
    // The kept tree stays as the file is until the file has been written.
    const QDomDocument copy = m_document.cloneNode(true).toDocument();
    // Indexed on the copy, so every element in index belongs to it and writeContents changes only
    // the copy.
    Index index = indexOf(copy, fallbackTitle);
    writeContents(index, contents);
    // Written in UTF-8 whatever the file was in: the declaration must say so.
    QDomNode first = copy.firstChild();
    // A file with no XML declaration gets none here.
    if (first.isProcessingInstruction() && first.nodeName() == u"xml"_s)
        first.toProcessingInstruction().setData(u"version=\"1.0\" encoding=\"UTF-8\""_s);
    QString text = copy.toString(2);
    if (!m_doctype.isEmpty()) {
        // The DOCTYPE QDomDocument writes is replaced by the file's own text, from "<!DOCTYPE"
        // through the first ">".
        const qsizetype from = text.indexOf(u"<!DOCTYPE"_s);
        const qsizetype to = from < 0 ? -1 : text.indexOf(u'>', from);
        if (to > from)
            text.replace(from, to + 1 - from, m_doctype);
    }
    // QDomDocument puts a blank line between the declaration and the document type; other
    // programs tell a KVTML file by its first lines and take the blank one for no XML at all.
    if (text.startsWith(u"<?xml"_s)) {
        const qsizetype end = text.indexOf(u"?>"_s);
        // Line breaks are removed while two stand together after "?>", so "?>\n\n<!DOCTYPE"
        // becomes "?>\n<!DOCTYPE"; a single line break stays.
        qsizetype blank = end + 2;
        while (blank < text.size() && text.at(blank) == u'\n' && blank + 1 < text.size() && text.at(blank + 1) == u'\n')
            text.remove(blank, 1);
    }
    // UTF-8, as the declaration written above says.
    return text.toUtf8();
}

} // namespace listediting
