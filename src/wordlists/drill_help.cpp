// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/drill_help.h"

#include "input/hungarian_keys.h"
#include "shell/shared_state.h"

#include <QStringList>

namespace wordlists {

// Builds the drill window's help as a list of paragraphs in reading order: drilling, the Options
// menu, the shared input::kCharHelpSentence, the list file format with an example, and where to
// open lists. Line breaks inside a paragraph are written into its own string; breaks between
// paragraphs come only from the join below, so a paragraph is added or moved by editing the list
// alone.
QString drillHowToText()
{
    // Each sentence about a list file holds for what delimited_reader and kvtml_reader accept.
    const QStringList paragraphs{
        QStringLiteral("Type the answer to what is shown in the box and press \"Enter\". A right answer takes the "
                       "word out of the run; a wrong one may be tried again. \"Solution\" shows the answer and puts "
                       "the word back for later, and \"Next\" with an empty box passes it on."),
        QStringLiteral("The direction and the lesson are chosen in the Options menu; the direction is kept for "
                       "each list."),
        input::kCharHelpSentence,
        QStringLiteral("A list of your own is a KVTML file (from a vocabulary program) or a CSV text file saved as "
                       "UTF-8: one entry a line, a word and its translation in two columns (either may be the "
                       "Hungarian), and a comment in a third column if you like. The columns are separated by "
                       "tabs, semicolons or commas, as the first line has them; a word with the separator in it "
                       "goes in double quotes. A first line that names the two languages in English or in "
                       "Hungarian (\"angol;magyar\") is the header; without it, the accented letters tell which "
                       "column is Hungarian."),
        QStringLiteral("For example:\r\nEnglish;Hungarian\r\ndog;kutya\r\nhouse;ház;a building"),
        // Each path on a line of its own: a box would wrap a path at its slashes.
        QStringLiteral("Open it with File > \"Open a word list...\" in the lesson menu. Debian's package "
                       "kdeedu-kvtml-data installs ready-made lists, and File > \"Hungarian word lists on this "
                       "computer...\" shows the Hungarian ones. They are in:\r\n/usr/share/apps/kvtml/hu"),
    };
    // Two shell::kLineBreak go between paragraphs and none after the last; a paragraph that ended
    // with a break of its own would widen the gap after it.
    return paragraphs.join(shell::kLineBreak + shell::kLineBreak);
}

} // namespace wordlists
