// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists from the lesson menu: a translation run with an accent slip, a definition run on
// one of Debian's Hungarian lists (or a list of our own where those are not installed) and a
// gap run; it ends back at the menu.
#include "tour.h"
#include "walks.h"

#include "exercises/noun_pictures/noun_table.h"
#include "shell/menu_hooks.h"
#include "shell/window_names.h"
#include "shell/window_registry.h"
#include "widgets/form.h"
#include "widgets/scene.h"
#include "widgets/text_box.h"
#include "wordlists/drill_window.h"
#include "wordlists/installed_lists_dialog.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// KVTML 2.0 head for a two-language list, with identifier 0 English and identifier 1 Hungarian; %1
// takes the title, and write appends the entries and the closing tags.
const QString kHeader = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><information><title>%1</title></information>
<identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier>
<identifier id="1"><name>Hungarian</name><locale>hu</locale></identifier></identifiers>
<entries>)");

// Builds one entry: translation 0 holds the English text with its comment and image, and
// translation 1 holds the Hungarian. The single four-argument arg fills %2 to %5 in order, so the
// Hungarian lands in %3 even though %4 and %5 come first in the text. The default empty strings
// give empty comment and image elements.
QString entry(int id, const char *english, const char *hungarian, const char *comment = "", const char *image = "")
{
    return QStringLiteral(R"(<entry id="%1"><translation id="0"><text>%2</text><comment>%4</comment>)"
                          R"(<image>%5</image></translation><translation id="1"><text>%3</text></translation></entry>)")
        .arg(id)
        .arg(QString::fromUtf8(english), QString::fromUtf8(hungarian), QString::fromUtf8(comment),
             QString::fromUtf8(image));
}

// A picture beside the list, as list makers keep them: Exercise 5's house, drawn into a PNG.
void writePicture(const QTemporaryDir &dir, const char *name, int noun)
{
    // at() throws std::out_of_range for an index past the noun table; the walk passes 4 and 6. The
    // saved name must match the image element written by entry, such as "kulcs.png".
    const auto &scene = exercises::noun_pictures::nounPictures().at(std::size_t(noun)).scene;
    widgets::renderScene(scene, {160, 120}, 1.0, widgets::PictureVariant::Colour)
        .save(dir.filePath(QString::fromLatin1(name)));
}

// Returns an empty string when the file cannot be opened; openList then returns null, so the walk
// ends instead of opening a missing list.
QString write(const QTemporaryDir &dir, const QString &name, const QString &title, const QString &entries)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write((kHeader.arg(title) + entries + QStringLiteral("</entries></kvtml>\n")).toUtf8());
    return file.fileName();
}

// Opens the lesson menu if it is not already registered, hands the path to the menu's open-file
// hook, and after 300 ms looks up the drill window, giving null if none appeared.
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

// Clicks Command4 only when there is a window, but waits either way so the next step starts from a
// settled state.
void close(widgets::Form *window)
{
    if (window)
        Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command4")));
    Tour::wait(100);
}

} // namespace

void tourWordLists(Tour &tour)
{
    // The lists and pictures live in this directory for the whole walk and are removed when it
    // goes out of scope at the end.
    const QTemporaryDir dir;
    writePicture(dir, "haz.png", 4);
    writePicture(dir, "kulcs.png", 6);
    const QString home = write(dir, QStringLiteral("otthon.kvtml"), QStringLiteral("Otthon (At home)"),
                               entry(0, "key", "kulcs", "it opens the door", "kulcs.png")
                                   + entry(1, "house", "ház", "", "haz.png")
                                   + entry(2, "bathroom", "fürdőszoba") + entry(3, "kitchen", "konyha")
                                   + entry(4, "window", "ablak") + entry(5, "table", "asztal"));
    auto *drill = qobject_cast<wordlists::DrillWindow *>(openList(home));
    if (!drill)
        return;
    // Three words done, then an answer right but for its accents.
    const QString slipWord = QStringLiteral("fürdőszoba");
    auto *box = drill->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
    auto *next = drill->findChild<QPushButton *>(QStringLiteral("Command2"));
    // True only while a question is shown and its solution is exactly the given word.
    const auto asks = [drill](const QString &word) { return drill->asked() && drill->asked()->solution == word; };
    // If the accent-slip word comes up during these two answers, it is passed on rather than
    // answered, so that it stays open for the slip below.
    for (int k = 0; k < 2; ++k) {
        if (asks(slipWord))
            Tour::click(next); // passed on for later
        answerRight(drill);
    }
    // The picture of the word asked, beside its prompt.
    for (int k = 0; k < 6 && !(drill->asked() && !drill->asked()->picture.isEmpty()); ++k)
        Tour::click(next);
    tour.shot(QStringLiteral("wordlist-translation"));
    for (int k = 0; k < 6 && !asks(slipWord); ++k)
        Tour::click(next);
    // Each expected message is registered before the step that raises it.
    tour.expectMessage(QStringLiteral("wordlist-accent-slip"));
    // The slip types the word without accents, instead of giving the keyboard form that
    // answerRight would type.
    Tour::type(box, QStringLiteral("furdoszoba"));
    Tour::pressEnter(box);
    Tour::wait(600);
    // Halfway through the run, the other direction is asked for first (and refused).
    tour.expectMessage(QStringLiteral("wordlist-direction-asks"));
    drill->findChild<QAction *>(QStringLiteral("mnuDirection(1)"))->trigger();
    Tour::wait(600);
    tour.expectMessage(QStringLiteral("wordlist-how-to"));
    drill->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
    Tour::wait(600);
    close(drill);

    // When the distribution's Hungarian list is absent, a one-language list is written instead,
    // whose comments serve as the definitions.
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
    drill = qobject_cast<wordlists::DrillWindow *>(openList(definitions));
    // This adds to the 300 ms that openList already waits, giving the definition run time to show
    // its first question.
    Tour::wait(600);
    if (drill) {
        answerRight(drill);
        tour.shot(QStringLiteral("wordlist-definition"));
        close(drill);
    }

    // The bracketed part of each Hungarian sentence is the gap.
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

    // The lists opened, by title, languages and size; then those installed, in Hungarian order.
    widgets::Form *menu = shell::WindowRegistry::instance().find(shell::kMenu);
    if (!menu)
        return;
    auto *file = menu->findChild<QMenu *>(QStringLiteral("mnuFile"));
    auto *recent = menu->findChild<QMenu *>(QStringLiteral("mnuRecent"));
    if (file && recent) {
        // The File menu opens at the lesson menu's top-left corner, and the recent submenu opens
        // at the right edge of its own item, so both are visible in one shot; both are hidden
        // afterwards.
        file->popup(menu->mapToGlobal(QPoint(0, 0)));
        Tour::wait(300);
        file->setActiveAction(recent->menuAction());
        recent->popup(file->mapToGlobal(file->actionGeometry(recent->menuAction()).topRight()));
        tour.shot(QStringLiteral("menu-open-recent"));
        recent->hide();
        file->hide();
    }
    auto *installed = menu->findChild<QAction *>(QStringLiteral("mnuInstalledLists"));
    // Skipped when the item is disabled; the dialog is looked up as a child of the menu and closed
    // with reject.
    if (installed && installed->isEnabled()) {
        installed->trigger();
        Tour::wait(1500);
        if (auto *dialog = menu->findChild<wordlists::InstalledListsDialog *>()) {
            tour.shot(QStringLiteral("installed-lists"));
            dialog->reject();
        }
    }
    Tour::wait(100);
}
