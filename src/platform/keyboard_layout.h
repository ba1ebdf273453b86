// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the learner's own keyboard layout can type, as far as the desktop lets a program see it.
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// True when the keyboard already types the Hungarian letters: the input method's language is
// Hungarian, or (on X11) the layout group in use has ő on a key of its own. A second layout that
// has ő, or spare keycodes of an on-screen keyboard, count only while their group is in use.
bool keyboardTypesHungarian();

class X11Layout;

// Tells of each change of keyboardTypesHungarian() while the program runs: the learner switches
// the layout group, or the keymap is replaced. The object lives as long as the application.
class KeyboardLayoutWatch : public QObject {
    Q_OBJECT
public:
    static KeyboardLayoutWatch *instance();
    ~KeyboardLayoutWatch() override;
    bool typesHungarian() const { return m_typesHungarian; }

Q_SIGNALS:
    void typesHungarianChanged(bool typesHungarian);

private:
    explicit KeyboardLayoutWatch(QObject *parent);
    void update(bool typesHungarian);

    std::unique_ptr<X11Layout> m_x11;
    bool m_typesHungarian = false;
};

// Whether a key of the X core keymap (keysymsPerKeycode columns for each keycode) gives `lower`
// and, shifted, `upper` in layout group `group` (0 to 3), as a layout's own key does; a spare
// keycode that an on-screen keyboard or a typing tool fills has one keysym on every level and
// does not count. XKB lays the groups out as its protocol says: group 1 in columns 0-1, group 2
// in 2-3; groups 3 and 4 come after the higher levels of the first two, whose widths the core map
// does not tell, so any later pair of columns counts for them.
bool coreKeymapGroupTypes(const std::vector<std::uint32_t> &keysyms, int keysymsPerKeycode, int group,
                          std::uint32_t lower, std::uint32_t upper);

} // namespace platform
