// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/about_window.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/messages.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"
#include "platform/stacking.h"
#include "shell/window_names.h"
#include "widgets/panel_3d.h"
#include "shell/program_pictures.h"
#include "shell/shared_state.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace shell {

using widgets::designFont;
using widgets::FontStyle;
using widgets::TwipsRect;

namespace {

// One grey for the client area, both bevelled panels and the OK button's face, so the button
// matches the surface around it.
const QColor kGrey{0xC0, 0xC0, 0xC0};

// left, top, width, height in twips; the panel's children are placed within SSPanel1
constexpr TwipsRect kFramePanel{120, 120, 5175, 3135};
// The places from here to kNotepad are inside SSPanel1. kOkButton, like the frame itself, is
// placed on the client area.
constexpr TwipsRect kTitlePanel{1200, 480, 2655, 495};
constexpr TwipsRect kLogo{4560, 120, 495, 495};
constexpr TwipsRect kSubject{1080, 960, 3135, 615};
constexpr TwipsRect kBook{360, 1680, 3975, 255};
constexpr TwipsRect kCredit{360, 2040, 1455, 615};
constexpr TwipsRect kMoreInformation{1920, 2760, 2775, 255};
constexpr TwipsRect kNotepad{4680, 2640, 360, 360};
constexpr TwipsRect kOkButton{360, 2760, 855, 375};

// The frame at 120,120, sized 5175 by 3135, ends at 5295 by 3255 twips, which leaves a 150-twip
// margin on the right and at the bottom.
constexpr widgets::TwipsSize kClientSize{5445, 3405};

// The installed Times New Roman stand-in sets the title and the subject a few pixels wider than
// their boxes; slightly condensed, the title is not cut at the bevel and the subject keeps its two
// lines.
constexpr int kCondensedStretch = 96;
// The contact line stands indented under the third paragraph.
constexpr int kContactIndent = 49;
// Each of the three paragraphs of informationText starts with this many spaces.
constexpr int kParagraphIndent = 5;

// endSplash runs when this interval first elapses, or later if the information box is open then.
constexpr int kSplashMilliseconds = 800;
// With 700 ms per frame, the three-frame cycle repeats every 2.1 s. The 800 ms splash shows frame
// 1 for 700 ms and frame 2 for the last 100 ms.
constexpr int kLogoMilliseconds = 700;
// At 150 ms this fires well before the splash timer's 800 ms.
constexpr int kPrepareAfterMs = 150; // well after the splash has been painted

// Sets only the font and the alignment; every other field keeps LabelStyle's defaults. Three
// labels use the top-left default; the subject asks for horizontal centring.
widgets::LabelStyle transparentLabel(const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    widgets::LabelStyle style;
    style.font = font;
    style.alignment = alignment;
    return style;
}

} // namespace

// Builds every control once, for both the splash and the About box. The hourglass pointer set here
// lasts through the splash; load switches to the default pointer only in about mode.
AboutWindow::AboutWindow() : Form(kAbout, kClientSize, widgets::FormStyle{.controlBox = false})
{
    setWindowTitle(QStringLiteral("  About Pitrenka!"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::Bold));
    widgets::setBackground(client(), kGrey);
    widgets::setPointer(this, widgets::Pointer::Hourglass);

    // SSPanel1 takes the window font set above. It is the parent of every label and picture below
    // except the OK button and the three hidden logo frames.
    m_frame = widgets::makePanel3D(client(), QStringLiteral("SSPanel1"), kFramePanel, QString(), {font(), Qt::black, kGrey});
    QFont titleFont = designFont(QStringLiteral("Times New Roman"), 18, FontStyle::Bold);
    titleFont.setStretch(kCondensedStretch);
    widgets::makePanel3D(m_frame, QStringLiteral("SSPanel2"), kTitlePanel, QStringLiteral("P I T R E N K A !"),
                {titleFont, Qt::black, kGrey});

    // Image1 starts empty. load copies frame 1 into it, and advanceLogo cycles it after that.
    m_logo = widgets::makePicture(m_frame, QStringLiteral("Image1"), kLogo);

    QFont subjectFont = designFont(QStringLiteral("Times New Roman"), 12);
    subjectFont.setStretch(kCondensedStretch);
    auto *subject = widgets::makeLabel(
        m_frame, QStringLiteral("Label5"), kSubject,
        QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
        transparentLabel(subjectFont, Qt::AlignHCenter | Qt::AlignTop));
    // Word wrap lets the subject break onto its second line within the 615-twip height of
    // kSubject.
    subject->setWordWrap(true);
    widgets::makeLabel(m_frame, QStringLiteral("Label1"), kBook,
                        QStringLiteral("On the basis of the book: Ziltovár!  "),
                        transparentLabel(designFont(QStringLiteral("Times New Roman"), 9, FontStyle::Italic)));
    widgets::makeLabel(m_frame, QStringLiteral("Label4"), kCredit, QStringLiteral("Made by\nthe Pitrenka team"),
                        transparentLabel(designFont(QStringLiteral("Times New Roman"), 9)));
    widgets::makeLabel(m_frame, QStringLiteral("Label6"), kMoreInformation,
                        QStringLiteral("For more information click here:"),
                        transparentLabel(designFont(QStringLiteral("Times New Roman"), 9.75, FontStyle::Italic)));

    m_notepad = widgets::makePicture(m_frame, QStringLiteral("Image2"), kNotepad);
    m_notepad->setPicture(&notepadScene());
    // A click on the notepad opens the information box through showInformation.
    m_notepad->setClickable(true);
    connect(m_notepad, &widgets::PictureBox::clicked, this, &AboutWindow::showInformation);

    m_ok = widgets::makeButton(client(), QStringLiteral("Command1"), kOkButton, QStringLiteral("&OK"),
                                designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::Bold));
    QPalette okPalette = m_ok->palette();
    okPalette.setColor(QPalette::Button, kGrey);
    m_ok->setPalette(okPalette);
    // The button stays hidden during the splash; enterAboutMode shows it.
    m_ok->hide();
    // Closing runs closeHandler, which marks the About window as shown, so every later opening is
    // in about mode.
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);

    // The three logo frames are only ever copied into Image1, never shown themselves.
    for (int k = 0; k < 3; ++k) {
        // The rectangle is empty and the frame is hidden: it only holds a picture. With k from 0
        // to 2 these are Image3, Image4 and Image5.
        auto *frame = widgets::makePicture(client(), QStringLiteral("Image%1").arg(k + 3), {});
        frame->setPicture(&logoFrames()[std::size_t(k)]);
        frame->hide();
        m_logoFrames[std::size_t(k)] = frame;
    }

    // The timer is started whatever the mode. In about mode it is enterAboutMode that stops it,
    // before endSplash can open the menu and close the box.
    m_splashTimer = new QTimer(this);
    m_splashTimer->setObjectName(QStringLiteral("Timer1"));
    m_splashTimer->setInterval(kSplashMilliseconds);
    // A coarse timer may fire a little early; the splash lasts its full 800 ms.
    m_splashTimer->setTimerType(Qt::PreciseTimer);
    connect(m_splashTimer, &QTimer::timeout, this, &AboutWindow::endSplash);
    m_splashTimer->start();

    // Repeats for the whole life of the window, in both modes.
    m_logoTimer = new QTimer(this);
    m_logoTimer->setObjectName(QStringLiteral("Timer2"));
    m_logoTimer->setInterval(kLogoMilliseconds);
    connect(m_logoTimer, &QTimer::timeout, this, &AboutWindow::advanceLogo);
    m_logoTimer->start();
}

void AboutWindow::load()
{
    platform::centreWindow(this);
    platform::makeTopmost(this);
    // The first frame goes in before show, so the logo is not blank when the window is first
    // painted; advanceLogo also needs a known frame to compare against.
    m_logo->copyPictureFrom(*m_logoFrames[0]);
    show();
    // Splash mode holds only until the first close sets aboutShown.
    if (inSplashMode()) {
        widgets::setPointer(this, widgets::Pointer::Hourglass);
        m_ok->hide();
        // The splash is on screen and idle until its timer: the menu and the background are
        // built meanwhile, so that they come up at once when it fires.
        QTimer::singleShot(kPrepareAfterMs, this, [] {
            // endSplash opens the menu, and the menu's load opens the background. Building both
            // now lets them appear at once when the splash ends.
            WindowRegistry::instance().prepare(kBackground);
            WindowRegistry::instance().prepare(kMenu);
        });
    } else {
        widgets::setPointer(this, widgets::Pointer::Default);
        enterAboutMode();
    }
}

void AboutWindow::enterAboutMode()
{
    // After this the splash timer never fires again, so an About box opened from Help is never
    // closed by endSplash.
    m_splashTimer->stop();
    m_ok->show();
}

bool AboutWindow::inSplashMode() const
{
    // aboutShown is set only in closeHandler, so only the first showing, before any close, is the
    // splash.
    return !shared().aboutShown;
}

void AboutWindow::endSplash()
{
    // While the information message is up its box belongs to this window: the splash ends only
    // once the learner has closed it.
    if (m_informationOpen) {
        // The pending end is replayed by showInformation once the box has been answered.
        m_splashEndPending = true;
        return;
    }
    // The timer stops first, so it cannot fire again while the menu opens. close then runs
    // closeHandler, and every later opening is an About box.
    m_splashTimer->stop();
    openWindow(kMenu);
    close();
}

void AboutWindow::advanceLogo()
{
    // The current picture is compared with each frame: 1 goes to 2, 2 to 3, and 3 back to 1. If it
    // matches none of them, for example before load has copied frame 1, the logo stays as it is.
    const auto &frames = m_logoFrames;
    if (m_logo->showsSamePictureAs(*frames[0]))
        m_logo->copyPictureFrom(*frames[1]);
    else if (m_logo->showsSamePictureAs(*frames[1]))
        m_logo->copyPictureFrom(*frames[2]);
    else if (m_logo->showsSamePictureAs(*frames[2]))
        m_logo->copyPictureFrom(*frames[0]);
}

// Three paragraphs separated by blank lines (two line breaks each); the contact line follows the
// third on its own line.
QString AboutWindow::informationText()
{
    const QString indent(kParagraphIndent, QLatin1Char(' '));
    const QString first = indent
        + QStringLiteral("This program is the first (trial) version of one component of a multimedia "
                         "package for learning Hungarian. It is based on the textbook of Hungarian for "
                         "foreigners \"Ziltovár!\".");
    const QString second = indent
        + QStringLiteral("Pitrenka is free: you may use it and share it with others at no charge. The "
                         "pictures are from OpenMoji, the open-source emoji and icon project, under the "
                         "CC BY-SA 4.0 licence. Pitrenka is a normal desktop application. It keeps a "
                         "record of your answers and your settings on your own computer, and nothing "
                         "leaves it; it opens the word lists you choose.");
    const QString third = indent
        + QStringLiteral("If you have remarks or suggestions, or would simply like to let us know that "
                         "you are using the program, please contact me:  ");
    // The contact line is indented by 49 spaces, not by the paragraph indent.
    const QString contact = QString(kContactIndent, QLatin1Char(' ')) + QStringLiteral("pitrenka@example.org");
    return first + kLineBreak + kLineBreak + second + kLineBreak + kLineBreak + third + kLineBreak + contact;
}

void AboutWindow::showInformation()
{
    // The flags around the call assume that showMessage returns once the box is answered. The
    // window may have been destroyed by then, so the guard is checked before any member is
    // touched.
    const QPointer<AboutWindow> self(this);
    m_informationOpen = true;
    widgets::showMessage(QStringLiteral("About Pitrenka!"), informationText(), widgets::MessageIcon::Information);
    if (!self)
        return;
    m_informationOpen = false;
    // A splash end that fell due while the box was up runs now, with m_informationOpen already
    // cleared, so it no longer waits.
    if (m_splashEndPending) {
        m_splashEndPending = false;
        endSplash();
    }
}

void AboutWindow::closeHandler()
{
    // Also reached when the splash closes itself in endSplash, which ends splash mode for good.
    shared().aboutShown = true;
}

} // namespace shell
