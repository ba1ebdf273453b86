// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The transcript of the windows that ask one word at a time, the drill window and the review: the
// latest lines of what is done, in the lesson's transcript style, read out by a screen reader.
#pragma once

#include "widgets/twips.h"

#include <QStringList>

class QLabel;
class QWidget;

namespace wordlists {

class Transcript {
public:
    // As many lines as it shows; the earlier ones are done and scrolled away.
    static constexpr int kLines = 8;

    // Label6 at place; description: what its lines are, for a screen reader.
    Transcript(QWidget *area, widgets::TwipsRect place, const QString &description);

    void add(const QString &line);
    void clear();
    const QStringList &lines() const { return m_lines; }

private:
    QLabel *m_label = nullptr; // a child of the area
    QStringList m_lines;
};

} // namespace wordlists
