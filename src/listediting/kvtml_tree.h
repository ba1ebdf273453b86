// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A KVTML 2.0 file's whole XML, kept while its list is edited: writing it again with the edited
// contents changes the elements that hold what changed and leaves every other one as it was.
#pragma once

#include "listediting/list_document.h"

#include <QByteArray>
#include <QDomDocument>

#include <memory>

namespace listediting {

class KvtmlTree
{
public:
    // bytes: a file the list reader has already read as KVTML 2.0. Null when the XML does not parse.
    static std::shared_ptr<const KvtmlTree> parse(const QByteArray &bytes);
    // A tree of no entries, for a new list or one first read from another format.
    static std::shared_ptr<const KvtmlTree> blank();

    // The contents as the file holds them: every entry's and lesson's origin is its place in the file.
    // fallbackTitle stands for a file without a title.
    ListContents contents(const QString &fallbackTitle) const;
    // The file with contents written in: what contents change from the file's own contents is
    // written, and nothing else.
    QByteArray written(const ListContents &contents, const QString &fallbackTitle) const;

private:
    KvtmlTree(QDomDocument document, QString doctype)
        : m_document(std::move(document)), m_doctype(std::move(doctype))
    {
    }
    QDomDocument m_document;
    // The document type declaration as the file has it: QDomDocument keeps only its name.
    QString m_doctype;
};

} // namespace listediting
