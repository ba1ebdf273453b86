// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/question_form.h"

#include "input/hungarian_keys.h"
#include "platform/regular_file.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/text_box.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>

#include <utility>

namespace wordlists {

using widgets::designFont;
using widgets::FontStyle;
using widgets::LabelStyle;

namespace {

const QColor kSolutionColour(0x80, 0x00, 0x00);

} // namespace

// Builds the count, picture, prompt, note and answer controls at the places given. The picture
// starts hidden. answerIsHungarian is kept by the answer box's key hook and asked on every key
// press, so a change of direction takes effect without rebuilding the controls.
QuestionControls makeQuestionControls(QWidget *area, const QuestionPlaces &places,
                                      std::function<bool()> answerIsHungarian)
{
    QuestionControls controls;
    LabelStyle countStyle;
    countStyle.font = designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::Bold);
    countStyle.alignment = Qt::AlignCenter;
    controls.count = widgets::makeLabel(area, QStringLiteral("Label4"), places.count, QString(), countStyle);

    LabelStyle pictureStyle;
    pictureStyle.alignment = Qt::AlignCenter;
    pictureStyle.border = true;
    pictureStyle.background = Qt::white;
    controls.picture = widgets::makeLabel(area, QStringLiteral("Image1"), places.picture, QString(), pictureStyle);
    controls.picture->hide();

    LabelStyle promptStyle;
    promptStyle.font = designFont(QStringLiteral("Times New Roman"), 14.25, FontStyle::Bold);
    promptStyle.alignment = Qt::AlignCenter;
    promptStyle.border = true;
    promptStyle.background = Qt::white;
    promptStyle.wordWrap = true;
    controls.prompt = widgets::makeLabel(area, QStringLiteral("Label1"), places.prompt, QString(), promptStyle);
    controls.prompt->setMargin(2);

    LabelStyle noteStyle;
    noteStyle.font = designFont(QStringLiteral("Times New Roman"), 9.75, FontStyle::Italic);
    noteStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    noteStyle.wordWrap = true;
    controls.note = widgets::makeLabel(area, QStringLiteral("Label2"), places.note, QString(), noteStyle);

    widgets::TextBoxStyle answerStyle;
    answerStyle.font = designFont(QStringLiteral("MS Serif"), 12, FontStyle::Bold);
    answerStyle.alignment = Qt::AlignHCenter;
    controls.answer = widgets::makeTextBox(area, QStringLiteral("Text1"), places.answer, answerStyle);
    controls.answer->setAcceptsLineBreaks(false);
    // The accent keys belong to Hungarian answers only: an English answer may need ';' or '-'.
    controls.answer->setKeyHook([hungarian = std::move(answerIsHungarian)](char16_t &code) {
        // The key code is passed by reference, so the mapping rewrites the key before the text box
        // handles it. Hungarian mapping happens only when the answer is Hungarian and the learner
        // has the Hungarian keys switched on.
        if (hungarian() && input::hungarianKeysOn())
            input::mapHungarianKey(code);
    });
    return controls;
}

// The solution label starts hidden and is drawn bold, centred, in dark red.
QLabel *makeSolutionLabel(QWidget *area, widgets::TwipsRect place)
{
    LabelStyle solutionStyle;
    solutionStyle.font = designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::Bold);
    solutionStyle.alignment = Qt::AlignCenter;
    solutionStyle.textColour = kSolutionColour;
    QLabel *solution = widgets::makeLabel(area, QStringLiteral("Label7"), place, QString(), solutionStyle);
    solution->hide();
    return solution;
}

// Moves the left edge to besidePictureLeft and keeps the right edge where it was. For example,
// left 120 and width 3000 with besidePictureLeft 1500 become left 1500 and width 1620, so the
// right edge stays at 3120. The result is then converted from twips to pixels.
QRect placedBesidePicture(widgets::TwipsRect place, bool besidePicture, int besidePictureLeft)
{
    if (besidePicture) {
        place.width -= besidePictureLeft - place.left;
        place.left = besidePictureLeft;
    }
    return place.toPixels();
}

// Returns a null pixmap for an empty path, for a file that is not a regular file, or for an image
// that cannot be decoded.
QPixmap pictureFromFile(const QString &path, QSize room)
{
    if (path.isEmpty())
        return {};
    // The list names the picture: it may have become a pipe since the list was read.
    QFile file;
    if (platform::openRegularFile(file, path).result != platform::FileOpening::Opened)
        return {};
    QImageReader reader(&file);
    // size() reads only the image header. A format that cannot give its size, or an image with no
    // area, is refused before any decoding.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    // Scales to the largest size that fits the room with the same aspect ratio, upward as well as
    // down. For a 400x400 room, 800x600 becomes 400x300 and 100x50 becomes 400x200.
    reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace wordlists
