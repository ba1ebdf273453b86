// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/transcript.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QLabel>

namespace wordlists {

Transcript::Transcript(QWidget *area, widgets::TwipsRect place, const QString &description)
{
    widgets::LabelStyle style;
    style.font = widgets::designFont(QStringLiteral("Times New Roman"), 12, widgets::FontStyle::Bold);
    style.border = true;
    style.background = Qt::white;
    style.wordWrap = true;
    m_label = widgets::makeLabel(area, QStringLiteral("Label6"), place, QString(), style);
    m_label->setMargin(2);
    // Its text stays its accessible name, so that a screen reader reads what has been done; the
    // description says what the lines are.
    m_label->setAccessibleDescription(description);
}

void Transcript::add(const QString &line)
{
    m_lines.append(line);
    while (m_lines.size() > kLines)
        m_lines.removeFirst();
    m_label->setText(m_lines.join(QLatin1Char('\n')));
}

void Transcript::clear()
{
    m_lines.clear();
    m_label->clear();
}

} // namespace wordlists
