// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists from the lesson menu: a translation run with an accent slip, a definition run on
// one of Debian's Hungarian lists (or a list of our own where those are not installed) and a
// gap run; it ends back at the menu.
#include "tour.h"
#include "walks.h"

#include "shell/menu_hooks.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/text_box.h"
#include "wordlists/drill_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString kHeader = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><information><title>%1</title></information>
<identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier>
<identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier></identifiers>
<entries>)");

QString entry(int id, const char *english, const char *hungarian, const char *comment = "")
{
    return QStringLiteral(R"(<entry id="%1"><translation id="0"><text>%2</text><comment>%4</comment></translation>)"
                          R"(<translation id="1"><text>%3</text></translation></entry>)")
        .arg(id)
        .arg(QString::fromUtf8(english), QString::fromUtf8(hungarian), QString::fromUtf8(comment));
}

QString write(const QTemporaryDir &dir, const QString &name, const QString &title, const QString &entries)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write((kHeader.arg(title) + entries + QStringLiteral("</entries></kvtml>\n")).toUtf8());
    return file.fileName();
}

widgets::Form *openList(const QString &path)
{
    auto &registry = shell::WindowRegistry::instance();
    widgets::Form *menu = registry.find(shell::kMenu);
    if (!menu)
        menu = shell::openWindow(shell::kMenu);
    if (!menu || path.isEmpty())
        return nullptr;
    shell::menuHooks().openFile(*menu, path);
    Tour::wait(300);
    return registry.find(wordlists::kDrillWindow);
}

// Answers the question shown right, as typed on an English keyboard where the answer is Hungarian.
void answerRight(wordlists::DrillWindow *window)
{
    const wordlists::Question *asked = window->asked();
    auto *box = window->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
    if (!asked || !box)
        return;
    QString typed = asked->answers.value(0);
    if (asked->answerIsHungarian) {
        static const QString letters = QStringLiteral("áéíóöőúüű");
        static const QString keys = QStringLiteral("';`=0[]-\\");
        for (int k = 0; k < letters.size(); ++k)
            typed.replace(letters.at(k), keys.at(k));
    }
    Tour::type(box, typed);
    Tour::pressEnter(box);
}

void close(widgets::Form *window)
{
    if (window)
        Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command4")));
    Tour::wait(100);
}

} // namespace

void tourWordLists(Tour &tour)
{
    const QTemporaryDir dir;
    const QString home = write(dir, QStringLiteral("otthon.kvtml"), QStringLiteral("Otthon (At home)"),
                               entry(0, "dog", "kutya", "the animal") + entry(1, "house", "ház")
                                   + entry(2, "bathroom", "fürdőszoba") + entry(3, "kitchen", "konyha")
                                   + entry(4, "window", "ablak") + entry(5, "table", "asztal"));
    auto *drill = qobject_cast<wordlists::DrillWindow *>(openList(home));
    if (!drill)
        return;
    // Some words done, then an answer right but for its accents.
    for (int k = 0; k < 3 && drill->asked() && drill->asked()->solution != QStringLiteral("fürdőszoba"); ++k)
        answerRight(drill);
    auto *box = drill->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
    while (drill->asked() && drill->asked()->solution != QStringLiteral("fürdőszoba")) {
        Tour::click(drill->findChild<QPushButton *>(QStringLiteral("Command2"))); // passed on for later
    }
    tour.shot(QStringLiteral("wordlist-translation"));
    tour.expectMessage(QStringLiteral("wordlist-accent-slip"));
    Tour::type(box, QStringLiteral("furdoszoba"));
    Tour::pressEnter(box);
    Tour::wait(600);
    close(drill);

    QString definitions = QStringLiteral("/usr/share/apps/kvtml/hu/animals.kvtml");
    if (!QFile::exists(definitions)) {
        definitions = dir.filePath(QStringLiteral("meghatarozasok.kvtml"));
        QFile file(definitions);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><information><title>Állatok</title></information>
<identifiers><identifier id="0"><name>magyar</name><locale>hu</locale></identifier></identifiers>
<entries><entry id="0"><translation id="0"><text>kutya</text><comment>ugató háziállat</comment></translation></entry>
<entry id="1"><translation id="0"><text>macska</text><comment>egerésző háziállat</comment></translation></entry>
</entries></kvtml>
)");
    }
    tour.expectMessage(QStringLiteral("wordlist-definition-notes"));
    drill = qobject_cast<wordlists::DrillWindow *>(openList(definitions));
    Tour::wait(600);
    if (drill) {
        answerRight(drill);
        tour.shot(QStringLiteral("wordlist-definition"));
        close(drill);
    }

    const QString gaps = write(dir, QStringLiteral("mondatok.kvtml"), QStringLiteral("Mondatok (Sentences)"),
                               entry(0, "The house is big.", "[A ház] nagy.")
                                   + entry(1, "I am a teacher.", "Tanár [vagyok].")
                                   + entry(2, "Is the hotel new?", "Új [a szálloda]?"));
    drill = qobject_cast<wordlists::DrillWindow *>(openList(gaps));
    if (drill) {
        answerRight(drill);
        tour.shot(QStringLiteral("wordlist-gap"));
        close(drill);
    }
}
