// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks for a new list's title and its other language (Hungarian is always one of the two), each
// language with the locale code KVTML files give it.
#pragma once

#include "listediting/list_document.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;

namespace editor {

// The languages offered beside Hungarian, English first.
const std::vector<listediting::Side> &otherLanguages();
inline const listediting::Side kHungarian{QStringLiteral("Hungarian"), QStringLiteral("hu")};

class NewListDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit NewListDialog(QWidget *parent);

    QString title() const;
    listediting::Side other() const;

private:
    QLineEdit *m_title = nullptr;
    QComboBox *m_language = nullptr;
};

} // namespace editor
