// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/background_window.h"

#include "widgets/controls.h"
#include "platform/solid_window.h"
#include "shell/navigation.h"

namespace shell {

namespace {

constexpr widgets::TwipsSize kClientSize{7710, 5940}; // before it is maximised
const QColor kGrey{0xE0, 0xE0, 0xE0};

} // namespace

BackgroundWindow::BackgroundWindow() : Form(kBackground, kClientSize, widgets::FormStyle{.maximised = true})
{
    setWindowTitle(QStringLiteral("   P I T R E N K A  !"));
    widgets::setBackground(this, kGrey);
    widgets::setBackground(client(), kGrey);
    // Behind everything for the whole run: a click on it never raises it over the working window
    // (an exercise whose OnTop the learner turned off would otherwise vanish behind it). Set before
    // the native window is made: a change of flags afterwards would make it anew, without the
    // background pixel the window system paints it with.
    setWindowFlag(Qt::WindowStaysOnBottomHint);
    platform::paintBySystem(this, kGrey);
}

} // namespace shell
