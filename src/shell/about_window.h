// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: the splash with which the program starts, and later the About box of the
// Help menus, with the animated logo and the notepad that opens the longer information.
#pragma once

#include "widgets/form.h"

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace widgets {
class PictureBox;
}

namespace shell {

class AboutWindow final : public widgets::Form {
    Q_OBJECT
public:
    AboutWindow();

    void load() override;

    // The text of the information message behind the notepad.
    static QString informationText();

    // The splash's timer: opens the lesson menu, then closes the splash.
    void endSplash();
    // The about mode that the Help menus ask for: the splash timer stopped, "&OK" shown.
    void enterAboutMode();
    // The logo's timer: frame 1, 2, 3, then 1 again.
    void advanceLogo();

protected:
    void closeHandler() override;

private:
    void showInformation();
    bool inSplashMode() const;

    QLabel *m_frame = nullptr;
    widgets::PictureBox *m_logo = nullptr;
    widgets::PictureBox *m_notepad = nullptr;
    QPushButton *m_ok = nullptr;
    std::array<widgets::PictureBox *, 3> m_logoFrames{};
    QTimer *m_splashTimer = nullptr;
    QTimer *m_logoTimer = nullptr;
    bool m_informationOpen = false;
    bool m_splashEndPending = false;
};

} // namespace shell
