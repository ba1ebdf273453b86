// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/keyboard_layout.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QPointer>

#ifdef PITRENKA_HAVE_XCB
#include <xcb/xcb.h>
// xcb-xkb names a field "explicit", a keyword of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

#include <array>
#include <cstdlib>
#include <functional>

namespace platform {

#ifdef PITRENKA_HAVE_XCB

namespace {

// The X keysyms of ő and Ő; a Hungarian layout has them on a key of its own.
constexpr std::uint32_t kOdoubleacute = 0x1f5;
constexpr std::uint32_t kCapitalOdoubleacute = 0x1d5;

// Every XKB event shares the first bytes, which tell its kind; Qt selects these on its connection
// for its own keyboard, so they pass through the application's native event filters.
union XkbEvent {
    struct {
        std::uint8_t response_type;
        std::uint8_t xkbType;
    } any;
    xcb_xkb_new_keyboard_notify_event_t newKeyboard;
    xcb_xkb_map_notify_event_t map;
    xcb_xkb_state_notify_event_t state;
};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

// Follows the X keymap and the layout group in use.
class X11Layout final : public QAbstractNativeEventFilter {
public:
    explicit X11Layout(xcb_connection_t *connection) : m_connection(connection)
    {
        const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(m_connection, &xcb_xkb_id);
        if (xkb && xkb->present)
            m_xkbEvent = xkb->first_event;
        readKeymap();
        readGroup();
    }

    bool typesHungarian() const { return m_groupsWithO[std::size_t(m_group)]; }

    // Called with the new answer whenever it changes.
    std::function<void(bool)> changed;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const std::uint8_t type = event->response_type & 0x7f;
        const bool before = typesHungarian();
        if (type == XCB_MAPPING_NOTIFY) {
            readKeymap();
        } else if (m_xkbEvent != 0 && type == m_xkbEvent) {
            const auto *xkb = reinterpret_cast<const XkbEvent *>(event);
            switch (xkb->any.xkbType) {
            case XCB_XKB_STATE_NOTIFY:
                m_group = xkb->state.group & 3;
                break;
            case XCB_XKB_MAP_NOTIFY:
            case XCB_XKB_NEW_KEYBOARD_NOTIFY:
                readKeymap();
                break;
            default:
                break;
            }
        }
        if (typesHungarian() != before && changed)
            changed(typesHungarian());
        return false;
    }

private:
    void readKeymap()
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const ReplyPtr<xcb_get_keyboard_mapping_reply_t> reply(
            xcb_get_keyboard_mapping_reply(
                m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, std::uint8_t(count)),
                nullptr),
            &std::free);
        if (!reply)
            return;
        const xcb_keysym_t *first = xcb_get_keyboard_mapping_keysyms(reply.get());
        const std::vector<std::uint32_t> keysyms(first, first + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
        for (int group = 0; group < 4; ++group)
            m_groupsWithO[std::size_t(group)] =
                coreKeymapGroupTypes(keysyms, reply->keysyms_per_keycode, group, kOdoubleacute, kCapitalOdoubleacute);
    }

    // Without XKB the server knows one group only.
    void readGroup()
    {
        if (m_xkbEvent == 0)
            return;
        const ReplyPtr<xcb_xkb_get_state_reply_t> state(
            xcb_xkb_get_state_reply(m_connection, xcb_xkb_get_state(m_connection, XCB_XKB_ID_USE_CORE_KBD), nullptr),
            &std::free);
        if (state)
            m_group = state->group & 3;
    }

    xcb_connection_t *m_connection;
    std::uint8_t m_xkbEvent = 0;
    int m_group = 0;
    std::array<bool, 4> m_groupsWithO{};
};

#else

// Without libxcb's headers only the input method's language tells.
class X11Layout {};

#endif

bool coreKeymapGroupTypes(const std::vector<std::uint32_t> &keysyms, int keysymsPerKeycode, int group,
                          std::uint32_t lower, std::uint32_t upper)
{
    if (keysymsPerKeycode <= 0 || group < 0 || group > 3)
        return false;
    const auto width = std::size_t(keysymsPerKeycode);
    const std::size_t from = group < 2 ? std::size_t(2 * group) : 4;
    const std::size_t to = group < 2 ? from : width - 2; // the last column where a level-1 keysym may be
    for (std::size_t key = 0; key + width <= keysyms.size(); key += width) {
        for (std::size_t column = from; column <= to && column + 1 < width; ++column) {
            if (keysyms[key + column] == lower && keysyms[key + column + 1] == upper)
                return true;
        }
    }
    return false;
}

KeyboardLayoutWatch::KeyboardLayoutWatch(QObject *parent) : QObject(parent)
{
#ifdef PITRENKA_HAVE_XCB
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    // Destroyed with the watch, the filter leaves the application's filters by itself.
    m_x11 = std::make_unique<X11Layout>(x11->connection());
    m_x11->changed = [this](bool typesHungarian) { update(typesHungarian); };
    m_typesHungarian = m_x11->typesHungarian();
    qApp->installNativeEventFilter(m_x11.get());
#endif
}

KeyboardLayoutWatch::~KeyboardLayoutWatch() = default;

KeyboardLayoutWatch *KeyboardLayoutWatch::instance()
{
    static QPointer<KeyboardLayoutWatch> watch;
    if (!watch && qApp)
        watch = new KeyboardLayoutWatch(qApp);
    return watch;
}

void KeyboardLayoutWatch::update(bool typesHungarian)
{
    if (typesHungarian == m_typesHungarian)
        return;
    m_typesHungarian = typesHungarian;
    Q_EMIT typesHungarianChanged(typesHungarian);
}

bool keyboardTypesHungarian()
{
    if (QGuiApplication::inputMethod()->locale().language() == QLocale::Hungarian)
        return true;
    const KeyboardLayoutWatch *watch = KeyboardLayoutWatch::instance();
    return watch && watch->typesHungarian();
}

} // namespace platform
