// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 5 from the lesson menu: before Start, a run with some pictures named and a hint shown,
// a wrong answer, Solutions (All), and a full run to the congratulation; it ends back at the menu.
#include "tour.h"
#include "walks.h"

#include "widgets/form.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

// The twenty nouns in table order, as typed on an English keyboard: the mapped keys give the
// accented letters.
const char *const kTypedNouns[] = {
    "aut=",     "di'k",   "fi]",       "f-rd[szoba", "h'z",      "h`d",     "kulcs",
    "l'ny",     "m;rn0k", "m]zeum",    "orvos",      "sof[r",    "sz'lloda", "szekr;ny",
    "sziget",   "szoba",  "tan'r",     "tan'rn[",    "templom",  "]js'g`r=",
};

QPushButton *button(widgets::Form *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

void answer(widgets::TextBox *box, int k)
{
    Tour::type(box, QString::fromLatin1(kTypedNouns[k]));
    Tour::pressEnter(box);
}

} // namespace

void tourNounPictures(Tour &tour)
{
    auto &registry = shell::WindowRegistry::instance();
    if (widgets::Form *menu = registry.find(shell::kMenu))
        Tour::click(menu->findChild<QPushButton *>(QStringLiteral("Button5")));
    else
        shell::openWindow(shell::kExercise5);
    widgets::Form *window = registry.find(shell::kExercise5);
    if (!window)
        return;
    tour.shot(QStringLiteral("exercise5-before-start"));

    Tour::click(button(window, "Command1"));
    auto *box = window->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
    for (int k : {0, 4, 6, 9, 14, 18})
        answer(box, k);
    Tour::click(button(window, "Command11"));
    Tour::click(window->findChild<QCheckBox *>(QStringLiteral("Check1(17)")));
    tour.shot(QStringLiteral("exercise5-mid-run-hint"));

    tour.expectMessage(QStringLiteral("exercise5-wrong-answer"));
    Tour::type(box, QStringLiteral("H'z"));
    Tour::pressEnter(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);

    tour.expectMessage(QStringLiteral("exercise5-solutions-message"));
    Tour::click(button(window, "Command3"));
    tour.shot(QStringLiteral("exercise5-solutions-all"));

    Tour::click(button(window, "Command1"));
    for (int k = 0; k < 19; ++k)
        answer(box, k);
    tour.expectMessage(QStringLiteral("exercise5-congratulation"));
    answer(box, 19);
    tour.shot(QStringLiteral("exercise5-completed"));

    Tour::click(button(window, "Command4"));
    Tour::wait(100);
}
