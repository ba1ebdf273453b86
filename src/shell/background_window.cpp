// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/background_window.h"

#include "platform/controls.h"
#include "platform/solid_window.h"
#include "shell/navigation.h"

namespace shell {

BackgroundWindow::BackgroundWindow()
    : Form(kBackground, {7710, 5940}, platform::FormStyle{.maximised = true})
{
    setWindowTitle(QStringLiteral("   P I T R E N K A  !"));
    const QColor grey(0xE0, 0xE0, 0xE0);
    platform::setBackground(this, grey);
    platform::setBackground(client(), grey);
    platform::paintBySystem(this, grey);
}

} // namespace shell
