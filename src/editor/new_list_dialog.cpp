// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/new_list_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace editor {

// Builds the list once, on the first call, and hands out the same vector afterwards. The
// constructor adds the combo box's items in this order, so a combo box index is also an index into
// this vector, and other() relies on that.
const std::vector<listediting::Side> &otherLanguages()
{
    static const std::vector<listediting::Side> languages = {
        {u"English"_s, u"en"_s},    {u"German"_s, u"de"_s},    {u"French"_s, u"fr"_s},
        {u"Spanish"_s, u"es"_s},    {u"Italian"_s, u"it"_s},   {u"Polish"_s, u"pl"_s},
        {u"Czech"_s, u"cs"_s},      {u"Slovak"_s, u"sk"_s},    {u"Romanian"_s, u"ro"_s},
        {u"Croatian"_s, u"hr"_s},   {u"Serbian"_s, u"sr"_s},   {u"Slovenian"_s, u"sl"_s},
        {u"Ukrainian"_s, u"uk"_s},  {u"Russian"_s, u"ru"_s},   {u"Dutch"_s, u"nl"_s},
        {u"Finnish"_s, u"fi"_s},    {u"Estonian"_s, u"et"_s},  {u"Swedish"_s, u"sv"_s},
        {u"Norwegian"_s, u"nb"_s},  {u"Danish"_s, u"da"_s},    {u"Portuguese"_s, u"pt"_s},
        {u"Turkish"_s, u"tr"_s},    {u"Greek"_s, u"el"_s},     {u"Japanese"_s, u"ja"_s},
        {u"Chinese"_s, u"zh"_s},    {u"Korean"_s, u"ko"_s},    {u"Latin"_s, u"la"_s},
        {u"Esperanto"_s, u"eo"_s},
    };
    return languages;
}

NewListDialog::NewListDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"newListDialog"_s);
    setWindowTitle(u"New word list"_s);
    // The form lays out the rows in the order they are added: the title, the language, then the
    // buttons.
    auto *form = new QFormLayout(this);
    m_title = new QLineEdit(this);
    m_title->setObjectName(u"newListTitle"_s);
    m_title->setText(u"New word list"_s);
    // The default title starts selected, so the learner's first keystroke replaces it rather than
    // adding to it.
    m_title->selectAll();
    m_title->setAccessibleName(u"Title"_s);
    form->addRow(u"&Title:"_s, m_title);
    m_language = new QComboBox(this);
    m_language->setObjectName(u"newListLanguage"_s);
    m_language->setAccessibleName(u"The other language"_s);
    // Each item reads as name and locale, for example "English (en)".
    for (const listediting::Side &language : otherLanguages())
        m_language->addItem(u"%1 (%2)"_s.arg(language.name, language.locale));
    form->addRow(u"&Hungarian and:"_s, m_language);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"newListButtons"_s);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A list needs a title: OK waits for one.
    connect(m_title, &QLineEdit::textChanged, this, [buttons](const QString &text) {
        // Only spaces or other whitespace, for example "   ", trims to empty and disables OK.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
}

QString NewListDialog::title() const
{
    // The same trimming as the OK button's check, so an accepted title is never blank.
    return m_title->text().trimmed();
}

listediting::Side NewListDialog::other() const
{
    // currentIndex() is -1 when nothing is chosen.
    const int chosen = m_language->currentIndex();
    // An index outside the vector falls back to the first language rather than indexing past the
    // end.
    return chosen >= 0 && chosen < int(otherLanguages().size()) ? otherLanguages()[std::size_t(chosen)]
                                                                : otherLanguages().front();
}

} // namespace editor
