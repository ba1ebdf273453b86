// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/keyboard_layout.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// The X keysym of ő; a Hungarian layout has it on a key of its own.
constexpr xcb_keysym_t kOdoubleacute = 0x1f5;

bool x11KeymapHas(xcb_keysym_t wanted)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const xcb_get_keyboard_mapping_cookie_t cookie =
        xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count));
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return false;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(reply.get());
    for (int k = 0; k < length; ++k) {
        if (keysyms[k] == wanted)
            return true;
    }
    return false;
}

} // namespace

bool keyboardTypesHungarian()
{
    if (QGuiApplication::inputMethod()->locale().language() == QLocale::Hungarian)
        return true;
    return x11KeymapHas(kOdoubleacute);
}

} // namespace platform
