// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/hungarian_keys.h"

#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "widgets/text_box.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <utility>

namespace input {

namespace {

// Each pair maps a character from the English layout to a Hungarian letter. Lowercase letters sit
// on unshifted keys and their capitals on the same keys shifted.
constexpr std::array<std::pair<char16_t, char16_t>, 18> kKeyTable{{
    {u'\'', u'\u00e1'}, // á
    {u';', u'\u00e9'},  // é
    {u'`', u'\u00ed'},  // í
    {u'\\', u'\u0171'}, // ű
    {u'[', u'\u0151'},  // ő
    {u'-', u'\u00fc'},  // ü
    {u'0', u'\u00f6'},  // ö
    {u']', u'\u00fa'},  // ú
    {u'=', u'\u00f3'},  // ó
    {u'"', u'\u00c1'},  // Á
    {u':', u'\u00c9'},  // É
    {u'~', u'\u00cd'},  // Í
    {u'|', u'\u0170'},  // Ű
    {u'{', u'\u0150'},  // Ő
    {u'_', u'\u00dc'},  // Ü
    {u')', u'\u00d6'},  // Ö
    {u'}', u'\u00da'},  // Ú
    {u'+', u'\u00d3'},  // Ó
}};

} // namespace

void mapHungarianKey(char16_t &code) noexcept
{
    // The table is searched in order and the first match is written back into code. A character
    // not in the table is left as it is.
    for (const auto &[typed, letter] : kKeyTable) {
        if (code == typed) {
            code = letter;
            return;
        }
    }
}

// This is the reverse of mapHungarianKey. Each letter becomes the key that types it, and letters
// not in the table are kept. For example, "fürdőszoba" gives "f-rd[szoba".
QString keysForWord(const QString &word)
{
    QString keys;
    keys.reserve(word.size());
    for (const QChar letter : word) {
        QChar key = letter;
        for (const auto &[typed, mapped] : kKeyTable) {
            if (mapped == letter.unicode())
                key = QChar(typed);
        }
        keys += key;
    }
    return keys;
}

void attachHungarianKeys(widgets::TextBox *box)
{
    // The setting is checked on every key, not when the hook is attached, so one hook serves both
    // states.
    box->setKeyHook([](char16_t &code) {
        if (hungarianKeysOn())
            mapHungarianKey(code);
    });
}

bool hungarianKeysOn()
{
    // Asked at every typed character, so a switch of layout group counts from the next key on.
    return platform::settings().flag(kHungarianKeysSetting, !platform::keyboardTypesHungarian());
}

void followHungarianKeys(QObject *context, const std::function<void(bool)> &show)
{
    QObject::connect(&platform::settings(), &platform::Settings::flagChanged, context,
                     [show](const QString &key, bool on) {
                         // Only changes to the Hungarian keys flag reach show. The context object
                         // ends the connection when it is destroyed.
                         if (key == kHungarianKeysSetting)
                             show(on);
                     });
    // Without a layout watch, only changes to the flag are followed.
    if (auto *layout = platform::KeyboardLayoutWatch::instance())
        QObject::connect(layout, &platform::KeyboardLayoutWatch::typesHungarianChanged, context,
                         [show] { show(hungarianKeysOn()); });
}

void setHungarianKeysOn(bool on)
{
    platform::settings().setFlag(kHungarianKeysSetting, on);
}

QAction *addHungarianKeysItem(QMenu *options)
{
    auto *item = new QAction(QStringLiteral("&Hungarian letters on the English keyboard"), options);
    item->setObjectName(QStringLiteral("mnuHungarianKeys"));
    item->setCheckable(true);
    item->setChecked(hungarianKeysOn());
    options->addAction(item);
    // The check mark is written into the setting. followHungarianKeys keeps the mark in step when
    // the flag or the layout changes elsewhere.
    QObject::connect(item, &QAction::triggered, item, [](bool checked) { setHungarianKeysOn(checked); });
    followHungarianKeys(item, [item](bool on) { item->setChecked(on); });
    return item;
}

} // namespace input
