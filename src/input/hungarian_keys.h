// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Learners type on an English keyboard: nine keys give the Hungarian accented vowels, the small
// letter unshifted and the capital shifted.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;

namespace widgets {
class TextBox;
}

namespace input {

// Replaces a typed character by its Hungarian letter when it is one of the eighteen mapped keys;
// every other character is left as it is.
void mapHungarianKey(char16_t &code) noexcept;

// The keys a learner on an English keyboard presses for word: the mapped key in place of each
// Hungarian letter, every other character as it is.
QString keysForWord(const QString &word);

// Attaches the mapping to an answer box: typed characters only, pasted text stays as it is, and
// only while the map is on.
void attachHungarianKeys(widgets::TextBox *box);

// The learner's setting that turns the map on and off for every window.
inline const QString kHungarianKeysSetting = QStringLiteral("input/hungarianKeys");

// Whether the map is on: the learner's choice when there is one; otherwise on, unless the keyboard
// layout already types the Hungarian letters.
bool hungarianKeysOn();
void setHungarianKeysOn(bool on);

// Calls show with hungarianKeysOn() whenever it changes, by the learner's choice or by a switch of
// keyboard layout, while context lives.
void followHungarianKeys(QObject *context, const std::function<void(bool)> &show);

// The Options item that switches the map, ticked while it is on and kept in step with the setting.
QAction *addHungarianKeysItem(QMenu *options);

// The key reminder shown by the "&Char" button.
inline const QString kCharHelpCaption = QStringLiteral(
    "\u00e1  ( ' );  \u00e9 ( ; );  \u00ed ( ` );  \u00f3 ( = );  \u00f6 ( 0 );  \u0151 ( [ );  "
    "\u00fa ( ] );  \u00fc ( - );  \u0171 ( \\ )");

// The help line while the map is off.
inline const QString kCharHelpOffCaption =
    QStringLiteral("The letters come from your own keyboard layout.");

// The closing sentence of the How-to messages of the windows with mapped answer boxes.
inline const QString kCharHelpSentence = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (\u00e1, \u00e9 etc.) on an "
    "English keyboard, click the \"Char\" button. If you want that information to desappear, click "
    "again.");

} // namespace input
