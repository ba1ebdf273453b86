// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_help.h"

#include "widgets/messages.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace progress {

namespace {

QString howToText()
{
    // The three paragraphs are joined with blank lines between them into one message.
    const QStringList paragraphs{
        QStringLiteral("Each tab is one exercise or one word list you have practised: how many of your answers were "
                       "right at the first try, the items you missed most often, and your answers day by day over "
                       "the last 30 days."),
        QStringLiteral("Below them is spaced review: the items due today and soon, and the days to come. File > "
                       "\"Review due items\" in the lesson menu asks the items due, each just before you would "
                       "forget it."),
        QStringLiteral("All of it is kept on this computer only. \"Forget my progress\" deletes it, after asking."),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

void addProgressHelp(QWidget *window, QBoxLayout *layout)
{
    // The bar is parented to the window, and setMenuBar below places it above everything the
    // layout holds.
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *howTo = help->addAction(QStringLiteral("&How to ..."));
    howTo->setObjectName(QStringLiteral("mnuHow"));
    // With window as the context, the connection ends when the window is destroyed. The title is
    // read when the item is triggered, so the message shows the window's current title.
    QObject::connect(howTo, &QAction::triggered, window, [window] {
        widgets::showMessage(window->windowTitle(), howToText(), widgets::MessageIcon::Information);
    });
    // The bar is handed to the layout, which places it at the top rather than among the layout's
    // items.
    layout->setMenuBar(bar);
}

} // namespace progress
