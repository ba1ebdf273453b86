// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 1 from the lesson menu: before Start, in the middle of a run, a wrong answer, and
// completion; it ends back at the menu.
#include "tour.h"
#include "walks.h"

#include "exercises/articles/word_table.h"
#include "widgets/form.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

QString articleOf(const QString &noun)
{
    for (const auto &word : exercises::articles::wordTable()) {
        if (word.noun == noun)
            return word.article;
    }
    return {};
}

void answer(widgets::TextBox *box, const QString &text)
{
    Tour::type(box, text);
    Tour::pressEnter(box);
}

} // namespace

void tourArticles(Tour &tour)
{
    auto &registry = shell::WindowRegistry::instance();
    widgets::Form *menu = registry.find(shell::kMenu);
    if (!menu)
        return;
    Tour::click(menu->findChild<QPushButton *>(QStringLiteral("Button1")));
    widgets::Form *window = registry.find(shell::kExercise1);
    if (!window)
        return;
    tour.shot(QStringLiteral("exercise1-before-start"));

    // The Options menu with the speech items after the design's own, the pointer resting on the
    // greyed "Practise my mistakes" so that its tooltip says why.
    if (auto *options = window->findChild<QMenu *>(QStringLiteral("mnuOptions"))) {
        options->popup(window->mapToGlobal(QPoint(0, 0)));
        Tour::wait(150);
        if (auto *practise = window->findChild<QAction *>(QStringLiteral("mnuPractise"))) {
            QTest::mouseMove(options, options->actionGeometry(practise).center());
            Tour::wait(1500);
        }
        tour.shot(QStringLiteral("exercise1-options-menu"));
        options->hide();
        Tour::wait(50);
    }

    auto *answerBox = window->findChild<widgets::TextBox *>(QStringLiteral("Text2"));
    auto *nounBox = window->findChild<widgets::TextBox *>(QStringLiteral("Text1"));
    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command1")));
    for (int k = 0; k < 8; ++k)
        answer(answerBox, articleOf(nounBox->text()));
    Tour::type(answerBox, articleOf(nounBox->text()));
    tour.shot(QStringLiteral("exercise1-mid-run"));
    answerBox->setText(QString());

    tour.expectMessage(QStringLiteral("exercise1-wrong-answer"));
    answer(answerBox, articleOf(nounBox->text()) == QLatin1String("az") ? QStringLiteral("a") : QStringLiteral("az"));

    for (int k = 8; k < 22; ++k)
        answer(answerBox, articleOf(nounBox->text()));
    tour.expectMessage(QStringLiteral("exercise1-completion"));
    answer(answerBox, articleOf(nounBox->text()));
    tour.shot(QStringLiteral("exercise1-completed"));

    Tour::click(window->findChild<QPushButton *>(QStringLiteral("Command3")));
    Tour::wait(100);
}
