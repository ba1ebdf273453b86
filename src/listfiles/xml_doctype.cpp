// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listfiles/xml_doctype.h"

#include "listfiles/xml_characters.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace listfiles::xml {

namespace {

// Records where and why, and returns false, so that a caller can end with return failed(...).
bool failed(DoctypeFault &fault, qsizetype at, const QString &reason)
{
    fault = {at, reason};
    return false;
}

// The entities of a document type as they are expanded. What they hold in all is counted: a file
// cannot make them take more memory than the total, however many it declares.
struct Expansions {
    // The declared values as read, before their references are replaced.
    const QHash<QByteArray, QByteArray> &literals;
    // Each finished expansion, refused or not, shared with the caller, so an entity is expanded
    // once however often it is referred to.
    QHash<QByteArray, Entity> &done;
    std::vector<QByteArray> open; // the entities being expanded, outermost first
    bool moreElsewhere = false;
    // Bytes of expanded text stored so far, across all entities. An inner entity's text counts
    // again inside each outer one that holds it.
    qsizetype stored = 0;
};

// Expands the entity name, as its references are replaced: character references become their
// characters, but "<" and "&" stay references.
Entity expandEntity(const QByteArray &name, Expansions &expansions)
{
    const QHash<QByteArray, QByteArray> &literals = expansions.literals;
    QHash<QByteArray, Entity> &done = expansions.done;
    std::vector<QByteArray> &open = expansions.open;
    if (const auto found = done.constFind(name); found != done.cend())
        return found.value();
    // A name already being expanded means a cycle. If a refers to b and b to a, expanding a pushes
    // a, b's reference finds a open, and both end Recursive.
    if (std::find(open.cbegin(), open.cend(), name) != open.cend())
        return {Entity::State::Recursive, {}, {}};
    // Bounds the depth of this function's own recursion too.
    if (open.size() >= kMaxEntityNesting)
        return {Entity::State::TooDeep, {}, {}};
    const auto literal = literals.constFind(name);
    if (literal == literals.cend()) // an external entity: never fetched, it stands for nothing
        return {};
    open.push_back(name);
    Entity entity;
    const QByteArray &value = literal.value();
    // The loop ends as soon as the entity is refused.
    for (qsizetype at = 0; at < value.size() && entity.state == Entity::State::Text;) {
        const qsizetype amp = value.indexOf('&', at);
        entity.text += QByteArrayView(value).sliced(at, (amp < 0 ? value.size() : amp) - at);
        if (amp < 0)
            break;
        const Reference ref = reference(value, amp);
        // An '&' that starts no valid reference makes the value markup, which is refused.
        if (ref.length == 0) {
            entity.state = Entity::State::Markup;
            break;
        }
        at = amp + ref.length;
        // From a reference, "<" and "&" stay references so that the text is never read as markup
        // later. "&#60;" becomes "&lt;", and "&#233;" becomes the UTF-8 bytes C3 A9.
        if (ref.name.isEmpty() && ref.character == u'<') {
            entity.text += "&lt;";
        } else if (ref.name.isEmpty() && ref.character == u'&') {
            entity.text += "&amp;";
        } else if (ref.name.isEmpty()) {
            entity.text += textOf(ref.character).toUtf8();
        } else if (const QByteArray inner = ref.name.toByteArray(); literals.contains(inner) || done.contains(inner)) {
            const Entity expanded = expandEntity(inner, expansions);
            if (expanded.state != Entity::State::Text)
                entity = expanded;
            else
                entity.text += expanded.text;
        } else if (!expansions.moreElsewhere) {
            entity = {Entity::State::Undeclared, {}, inner};
        }
        // Checked after each step, so a "billion laughs" chain stops at the first entity past 1024
        // bytes rather than building the whole text.
        if (entity.text.size() > kEntityExpansionLimit)
            entity = {Entity::State::TooLarge, {}, {}};
    }
    // Any '<' left here was written literally in the value, since those from references became
    // "&lt;".
    if (entity.state == Entity::State::Text && entity.text.contains('<'))
        entity = {Entity::State::Markup, {}, {}};
    expansions.stored += entity.text.size();
    // Entities expanded after the total passes 1 MiB are refused. With 1024 entities of 1024 bytes
    // each, the next is TooLarge.
    if (expansions.stored > kEntityExpansionTotal)
        entity = {Entity::State::TooLarge, {}, {}};
    open.pop_back();
    // Stored after being popped, so later references reuse the result.
    done.insert(name, entity);
    return entity;
}

// The declarations between "[" and "]" of a document type: general entities with their value are
// kept; external ones, parameter entities, elements, attribute lists and notations are skipped.
bool readInternalSubset(QByteArrayView rest, qsizetype &at, Entities &entities, DoctypeFault &fault)
{
    const QString malformed = u"a malformed document type declaration"_s;
    QHash<QByteArray, QByteArray> literals;
    std::vector<QByteArray> order;
    QHash<QByteArray, Entity> external;
    // Returns whether any space was skipped, since several places need at least one.
    const auto spaces = [&] {
        const qsizetype before = at;
        while (at < rest.size() && isSpace(rest[at]))
            ++at;
        return at > before;
    };
    // No escapes inside: the value runs to the next quote of the same kind, and the other kind may
    // appear in it.
    const auto quoted = [&](QByteArrayView &value) {
        if (at >= rest.size() || (rest[at] != '"' && rest[at] != '\''))
            return false;
        const qsizetype close = rest.indexOf(rest[at], at + 1);
        if (close < 0)
            return false;
        value = rest.sliced(at + 1, close - at - 1);
        at = close + 1;
        return true;
    };
    const auto name = [&](QByteArrayView &found) {
        const qsizetype start = at;
        if (at >= rest.size() || !isNameStart(rest[at]))
            return false;
        while (at < rest.size() && isNameChar(rest[at]))
            ++at;
        found = rest.sliced(start, at - start);
        return true;
    };
    for (;;) {
        spaces();
        if (at >= rest.size())
            return failed(fault, at, u"the document ends inside its document type declaration"_s);
        const QByteArrayView here = rest.sliced(at);
        if (here.startsWith(']')) {
            ++at;
            break;
        }
        if (here.startsWith("<!--")) {
            // Searched from 4, so "<!-->" is not taken as a closed comment.
            const qsizetype close = here.indexOf("-->", 4);
            if (close < 0)
                return failed(fault, at, u"a comment that is not closed"_s);
            at += close + 3;
        } else if (here.startsWith("<?")) {
            const qsizetype close = here.indexOf("?>");
            if (close < 0)
                return failed(fault, at, u"a processing instruction that is not closed"_s);
            at += close + 2;
        } else if (here.startsWith('%')) {
            // A parameter entity's declarations are not read.
            const qsizetype semicolon = here.indexOf(';');
            // The name after '%' is not checked. Any such reference sets moreElsewhere for the
            // whole subset.
            if (semicolon < 0)
                return failed(fault, at, malformed);
            entities.moreElsewhere = true;
            at += semicolon + 1;
        } else if (here.startsWith("<!ENTITY")) {
            // Where the declaration began, so that a missing '>' is reported there.
            const qsizetype declared = at;
            at += 8;
            if (!spaces())
                return failed(fault, at, malformed);
            bool parameter = false;
            // A parameter entity's declaration is read through, but its value is never kept.
            if (at < rest.size() && rest[at] == '%') {
                parameter = true;
                ++at;
                if (!spaces())
                    return failed(fault, at, malformed);
            }
            QByteArrayView entityName;
            if (!name(entityName) || !spaces())
                return failed(fault, at, malformed);
            QByteArrayView value;
            if (rest.sliced(at).startsWith("SYSTEM") || rest.sliced(at).startsWith("PUBLIC")) {
                const int literalsGiven = rest.sliced(at).startsWith("SYSTEM") ? 1 : 2;
                at += 6;
                for (int i = 0; i < literalsGiven; ++i) {
                    if (!spaces() || !quoted(value))
                        return failed(fault, at, malformed);
                }
                // An unparsed entity's notation name is read and dropped.
                if (spaces() && rest.sliced(at).startsWith("NDATA")) {
                    at += 5;
                    QByteArrayView notation;
                    if (!spaces() || !name(notation))
                        return failed(fault, at, malformed);
                }
                const QByteArray key = entityName.toByteArray();
                // An external declaration also claims the name, so a later literal one of the same
                // name is ignored and the name expands to empty text.
                if (!parameter && !literals.contains(key) && !external.contains(key))
                    external.insert(key, Entity{});
            } else if (quoted(value)) {
                const QByteArray key = entityName.toByteArray();
                // The first declaration of a name counts.
                if (!parameter && !literals.contains(key) && !external.contains(key)) {
                    QByteArray text = value.toByteArray();
                    // "\r\n" is replaced first, so that it yields one '\n', not two. "a\r\nb\rc"
                    // becomes "a\nb\nc".
                    text.replace("\r\n", "\n");
                    text.replace('\r', '\n');
                    literals.insert(key, text);
                    order.push_back(key);
                }
            } else {
                return failed(fault, at, malformed);
            }
            spaces();
            if (at >= rest.size() || rest[at] != '>')
                return failed(fault, declared, malformed);
            ++at;
        } else if (here.startsWith("<!ELEMENT") || here.startsWith("<!ATTLIST") || here.startsWith("<!NOTATION")) {
            // Up to the ">" that ends it, past those in quoted values.
            ++at;
            char quote = 0;
            // A '>' inside a quoted value does not end it, for example in <!ATTLIST x y CDATA
            // "a>b">.
            while (at < rest.size() && (quote != 0 || rest[at] != '>')) {
                if (quote != 0 && rest[at] == quote)
                    quote = 0;
                else if (quote == 0 && (rest[at] == '"' || rest[at] == '\''))
                    quote = rest[at];
                ++at;
            }
            if (at >= rest.size())
                return failed(fault, at, malformed);
            ++at;
        } else {
            return failed(fault, at, malformed);
        }
    }
    // In the order of their declarations, so that the same file always comes to the same entities.
    QHash<QByteArray, Entity> done = external;
    // moreElsewhere is final only here, after the whole subset, so a '%' reference anywhere in it
    // affects every entity. It also holds what readDoctype set for an external subset.
    Expansions expansions{literals, done, {}, entities.moreElsewhere, 0};
    for (const QByteArray &declaredName : order)
        expandEntity(declaredName, expansions);
    entities.declared = std::move(done);
    return true;
}

} // namespace

// <!DOCTYPE name>, with SYSTEM "id" or PUBLIC "id" "id", and an internal subset in [ ].
bool readDoctype(QByteArrayView rest, qsizetype &length, Entities &entities, DoctypeFault &fault)
{
    const QString malformed = u"a malformed document type declaration"_s;
    // rest is known to begin with "<!DOCTYPE", which is nine bytes long.
    qsizetype at = 9;
    const auto spaces = [&] {
        const qsizetype before = at;
        while (at < rest.size() && isSpace(rest[at]))
            ++at;
        return at > before;
    };
    // A space, then the root element's name, are required. The name itself is not kept.
    if (!spaces() || at >= rest.size() || !isNameStart(rest[at]))
        return failed(fault, at, malformed);
    while (at < rest.size() && isNameChar(rest[at]))
        ++at;
    bool spaced = spaces();
    // SYSTEM or PUBLIC is recognised only after a space.
    if (spaced && (rest.sliced(at).startsWith("SYSTEM") || rest.sliced(at).startsWith("PUBLIC"))) {
        const int literals = rest.sliced(at).startsWith("SYSTEM") ? 1 : 2;
        at += 6;
        for (int i = 0; i < literals; ++i) {
            if (!spaces() || at >= rest.size() || (rest[at] != '"' && rest[at] != '\''))
                return failed(fault, at, malformed);
            const qsizetype close = rest.indexOf(rest[at], at + 1);
            if (close < 0)
                return failed(fault, at, malformed);
            at = close + 1;
        }
        // Never fetched: what it declares stays unknown.
        entities.moreElsewhere = true;
        spaces();
    }
    // The subset may follow the name with no space between.
    if (at < rest.size() && rest[at] == '[') {
        ++at;
        if (!readInternalSubset(rest, at, entities, fault))
            return false;
        spaces();
    }
    if (at >= rest.size() || rest[at] != '>')
        return failed(fault, at, malformed);
    // Counts the closing '>'. "<!DOCTYPE kvtml>" stops at 15 and gives 16.
    length = at + 1;
    return true;
}

} // namespace listfiles::xml
