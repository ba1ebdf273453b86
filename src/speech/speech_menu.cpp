// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speech_menu.h"

#include "platform/settings.h"
#include "speech/speech.h"
#include "speech/spoken_word.h"
#include "widgets/menu_tips.h"

#include <QAction>
#include <QMenu>

namespace speech {

namespace {

struct SpeechItems {
    QAction *sayAloud = nullptr;
    QAction *slowly = nullptr;
    QAction *again = nullptr;
};

QAction *addItem(QMenu *menu, const QString &caption, const QString &name, bool checkable)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

void showState(const SpeechItems &items)
{
    platform::Settings &settings = platform::settings();
    const Speech &voice = speech();
    const bool heard = voice.availability() != SpeechAvailability::Unavailable;
    const bool on = settings.flag(kSayAloudKey, false);
    // The switches stay the learner's even while nothing can be heard: a sound server may come.
    items.sayAloud->setChecked(on);
    items.slowly->setChecked(settings.flag(kSpeakSlowlyKey, false));
    const QString why = heard ? QString() : voice.unavailableReason();
    for (QAction *item : {items.sayAloud, items.slowly})
        widgets::setItemState(item, true, why);
    widgets::setItemState(items.again, on, on ? why : QStringLiteral("Turn on \"Say it aloud\" first."));
}

} // namespace

void addSpeechItems(QMenu *options, QWidget *window, int exercise)
{
    SpeechItems items;
    items.sayAloud = addItem(options, QStringLiteral("&Say it aloud"), QStringLiteral("mnuSayAloud"), true);
    items.slowly = addItem(options, QStringLiteral("S&peak slowly"), QStringLiteral("mnuSpeakSlowly"), true);
    items.again = addItem(options, QStringLiteral("Say it &again"), QStringLiteral("mnuSayAgain"), false);
    items.again->setShortcut(Qt::Key_F5);
    // The tooltips say why nothing can be heard, or why an item cannot be chosen.
    options->setToolTipsVisible(true);
    spokenWord(); // follows the exercise windows from the first one built

    QObject::connect(items.sayAloud, &QAction::triggered, window, [](bool on) {
        platform::settings().setFlag(kSayAloudKey, on);
        if (on)
            speech().prepare();
    });
    QObject::connect(items.slowly, &QAction::triggered, window,
                     [](bool on) { platform::settings().setFlag(kSpeakSlowlyKey, on); });
    QObject::connect(items.again, &QAction::triggered, window, [exercise] { spokenWord().sayAgain(exercise); });
    QObject::connect(&platform::settings(), &platform::Settings::flagChanged, window, [items](const QString &key) {
        if (key == kSayAloudKey || key == kSpeakSlowlyKey)
            showState(items);
    });
    QObject::connect(&speech(), &Speech::availabilityChanged, window,
                     [items] { showState(items); });
    QObject::connect(&speech(), &Speech::notHeard, window,
                     [](const QString &reason) { spokenWord().tellWhyNotHeard(reason); });
    showState(items);
    // With the switch on, the engine loads while the learner reads the first item.
    if (SpokenWord::sayAloud())
        speech().prepare();
}

} // namespace speech
