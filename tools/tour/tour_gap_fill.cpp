// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercises 3 and 4: each before Start, in the middle of a run, after Plus and at completion of
// both runs, with a wrong answer, the How-to message, the key help line and a switch inside the
// window; it ends back at the menu.
#include "tour.h"
#include "walks.h"

#include "exercises/gap_fill/gap_fill_window.h"
#include "exercises/gap_fill/sentences.h"
#include "input/hungarian_keys.h"
#include "widgets/text_box.h"
#include "shell/navigation.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QPushButton>

namespace {

using exercises::gap_fill::GapFillWindow;

class GapFillTour {
public:
    GapFillTour(Tour &tour, GapFillWindow *window) : m_tour(tour), m_window(window) {}

    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }
    widgets::TextBox *answerBox() const { return m_window->findChild<widgets::TextBox *>(QStringLiteral("Text1")); }

    QString rightAnswer() const
    {
        return exercises::gap_fill::sentences().at(std::size_t(m_window->values().currentItem)).answer;
    }

    void answer(const QString &word) const
    {
        Tour::type(answerBox(), input::keysForWord(word));
        Tour::pressEnter(answerBox());
    }

    void answerRightly(int times) const
    {
        for (int k = 0; k < times; ++k)
            answer(rightAnswer());
    }

    // Answers every sentence left; the last one brings the completion message.
    void finishRun(const QString &messageName) const
    {
        const int count = exercises::gap_fill::rangeOfMode(shell::shared().exerciseMode).count();
        while (m_window->values().askedCount < count && m_window->values().askedCount > 0)
            answer(rightAnswer());
        m_tour.expectMessage(messageName);
        answer(rightAnswer());
    }

    // One exercise: before Start, mid-run, a normal run to its end, then Plus and the Plus run.
    void walk(const QString &prefix, const QString &wrongWord)
    {
        m_tour.shot(prefix + QStringLiteral("-before-start"));
        Tour::click(button(QStringLiteral("Command1")));
        answerRightly(5);
        Tour::type(answerBox(), input::keysForWord(wrongWord));
        m_tour.shot(prefix + QStringLiteral("-mid-run"));
        m_tour.expectMessage(prefix + QStringLiteral("-wrong-answer"));
        Tour::pressEnter(answerBox());
        answerBox()->setText(QString());
        finishRun(prefix + QStringLiteral("-completion"));
        m_tour.shot(prefix + QStringLiteral("-completed"));

        Tour::click(button(QStringLiteral("Plus")));
        m_tour.shot(prefix + QStringLiteral("-after-plus"));
        Tour::click(button(QStringLiteral("Command1")));
        const int count = exercises::gap_fill::rangeOfMode(shell::shared().exerciseMode).count();
        answerRightly(count - 1);
        m_tour.shot(prefix + QStringLiteral("-plus-run-last-sentence"));
        m_tour.expectMessage(prefix + QStringLiteral("-plus-completion"));
        answer(rightAnswer());
        m_tour.shot(prefix + QStringLiteral("-plus-completed"));
    }

private:
    Tour &m_tour;
    GapFillWindow *m_window;
};

GapFillWindow *openGapFill(int exercise)
{
    // From the lesson menu when it is there (its buttons open the exercise and close the menu),
    // otherwise straight away.
    if (widgets::Form *menu = shell::WindowRegistry::instance().find(shell::kMenu)) {
        if (auto *button = menu->findChild<QPushButton *>(QStringLiteral("Button%1").arg(exercise)))
            Tour::click(button);
    } else {
        shell::openExercise(exercise);
    }
    Tour::wait(100);
    return qobject_cast<GapFillWindow *>(shell::WindowRegistry::instance().find(shell::kGapFill));
}

} // namespace

void tourGapFill(Tour &tour)
{
    GapFillWindow *window = openGapFill(3);
    if (!window)
        return;
    GapFillTour three(tour, window);
    three.walk(QStringLiteral("exercise3"), QStringLiteral("van"));

    tour.expectMessage(QStringLiteral("exercise3-how-to"));
    window->findChild<QAction *>(QStringLiteral("menuHow"))->trigger();

    // Switching inside the window: the view is reset and Start reads "Start" again.
    Tour::click(three.button(QStringLiteral("Command7")));
    tour.shot(QStringLiteral("exercise3-switched-to-4"));
    Tour::click(three.button(QStringLiteral("Command3")));
    Tour::wait(100);

    window = openGapFill(4);
    if (!window)
        return;
    GapFillTour four(tour, window);
    Tour::click(four.button(QStringLiteral("Command9")));
    four.walk(QStringLiteral("exercise4"), QStringLiteral("nagy"));

    Tour::click(four.button(QStringLiteral("Command3")));
    Tour::wait(100);
}
