// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Input for the in-process tests as the window system delivers it: events enter through the
// platform layer, so modal boxes block what they block and the key map sees keys as typed.
#pragma once

#include "monkey.h"

class OffscreenHands final : public monkey::Hands {
public:
    void click(QWidget *widget) override;
    void key(QWidget *window, int key, Qt::KeyboardModifiers modifiers, const QString &text,
             bool autoRepeat = false) override;
    void burst(QWidget *window, const std::vector<std::pair<int, Qt::KeyboardModifiers>> &keys) override;
    void type(QWidget *window, const QString &text) override;
    void paste(QWidget *window, const QString &text) override;
    void closeBox(QWidget *window) override;
    void minimise(QWidget *window) override;
    void commit(QWidget *window, const QString &text) override;
};
