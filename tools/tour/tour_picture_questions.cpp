// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 2 from the lesson menu: before Start, a run with some pictures coloured and the key
// reminder shown, the capital-letters warning, and completion; it ends back at the menu.
#include "tour.h"
#include "walks.h"

#include "widgets/form.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The answers as typed on an English keyboard: the mapped keys give the accented letters.
const char *const kTypedAnswers[] = {
    "Igen, az.",                   // Ez autó?
    "Nem, nem az.",                // Ez szálloda?
    "Nem, ez nem f-rd[szoba.",     // Ez fürdőszoba?
    "Igen, ez h`d.",               // Ez híd?
    "Nem, Anna nem magyar.",       // Anna magyar?
    "Nem, [ nem m;rn0k.",          // Ő mérnök?
    "Igen, Szab= S'ndor sof[r.",   // Szabó Sándor sofőr?
    "Igen, [ di'k.",               // Ő diák?
};

widgets::TextBox *pick(widgets::Form *window, int k)
{
    Tour::click(window->findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(k)));
    return window->findChild<widgets::TextBox *>(QStringLiteral("Text1(%1)").arg(k));
}

void answer(widgets::Form *window, int k, const QString &typed)
{
    widgets::TextBox *box = pick(window, k);
    Tour::type(box, typed);
    Tour::pressEnter(box);
}

} // namespace

void tourPictureQuestions(Tour &tour)
{
    auto &registry = shell::WindowRegistry::instance();
    if (widgets::Form *menu = registry.find(shell::kMenu))
        Tour::click(menu->findChild<QPushButton *>(QStringLiteral("Button2")));
    else
        shell::openWindow(shell::kExercise2);
    widgets::Form *window = registry.find(shell::kExercise2);
    if (!window)
        return;
    tour.shot(QStringLiteral("exercise2-before-start"));

    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    tour.expectMessage(QStringLiteral("exercise2-capital-letters"));
    answer(window, 0, QStringLiteral("igen,  az."));
    answer(window, 3, QString::fromLatin1(kTypedAnswers[3]));
    answer(window, 6, QString::fromLatin1(kTypedAnswers[6]));
    widgets::TextBox *box = pick(window, 4);
    Tour::type(box, QStringLiteral("Nem, Anna nem magy"));
    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command11")));
    tour.shot(QStringLiteral("exercise2-mid-run"));

    tour.expectMessage(QStringLiteral("exercise2-wrong-answer"));
    Tour::pressEnter(box);
    Tour::type(box, QStringLiteral("ar."));
    Tour::pressEnter(box);

    for (int k : {1, 2, 5})
        answer(window, k, QString::fromLatin1(kTypedAnswers[k]));
    tour.expectMessage(QStringLiteral("exercise2-completion"));
    answer(window, 7, QString::fromLatin1(kTypedAnswers[7]));
    tour.shot(QStringLiteral("exercise2-completed"));

    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command3")));
    Tour::wait(100);
}
