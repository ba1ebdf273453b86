// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which layout group of an X core keymap types ő: only a key of that group's own counts.
#include "platform/keyboard_layout.h"

#include <QTest>

using namespace platform;

namespace {

constexpr std::uint32_t o = 0x1f5;  // ő
constexpr std::uint32_t O = 0x1d5;  // Ő
constexpr std::uint32_t lb = 0x5b;  // [
constexpr std::uint32_t lbr = 0x7b; // {
constexpr std::uint32_t a = 0x61, A = 0x41;

using Keymap = std::vector<std::uint32_t>;

} // namespace

class KeyboardLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groups_data()
    {
        QTest::addColumn<Keymap>("keysyms");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("types");
        // Two keys each: "a A" and the key right of P.
        QTest::addRow("US alone") << Keymap{a, A, lb, lbr} << 2 << 0 << false;
        QTest::addRow("Hungarian alone") << Keymap{a, A, o, O} << 2 << 0 << true;
        QTest::addRow("us,hu: the US group") << Keymap{a, A, a, A, lb, lbr, o, O} << 4 << 0 << false;
        QTest::addRow("us,hu: the Hungarian group") << Keymap{a, A, a, A, lb, lbr, o, O} << 4 << 1 << true;
        QTest::addRow("hu,us: the US group") << Keymap{a, A, a, A, o, O, lb, lbr} << 4 << 1 << false;
        QTest::addRow("spare keycode filled by a tool") << Keymap{a, A, a, A, o, o, o, o} << 4 << 0 << false;
        QTest::addRow("third group after higher levels") << Keymap{a, A, a, A, 0, 0, 0, 0, o, O} << 10 << 2 << true;
        QTest::addRow("third group without it") << Keymap{a, A, a, A, 0, 0, 0, 0, lb, lbr} << 10 << 2 << false;
        QTest::addRow("a group the map lacks") << Keymap{a, A, lb, lbr} << 2 << 1 << false;
        QTest::addRow("empty map") << Keymap{} << 0 << 0 << false;
    }
    void groups()
    {
        QFETCH(Keymap, keysyms);
        QFETCH(int, width);
        QFETCH(int, group);
        QTEST(coreKeymapGroupTypes(keysyms, width, group, o, O), "types");
    }
};

QTEST_GUILESS_MAIN(KeyboardLayoutTest)
#include "keyboard_layout_test.moc"
