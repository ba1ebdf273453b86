// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the windows that ask one word at a time, the drill window and the review, in the
// lesson's style: the count, the picture, the prompt and the note under it, the answer box whose
// accent keys type Hungarian only when the answer is Hungarian, and the solution.
#pragma once

#include "widgets/twips.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace widgets {
class TextBox;
}

namespace wordlists {

struct QuestionPlaces {
    widgets::TwipsRect count;   // Label4
    widgets::TwipsRect picture; // Image1
    widgets::TwipsRect prompt;  // Label1
    widgets::TwipsRect note;    // Label2: a comment, a source
    widgets::TwipsRect answer;  // Text1
};

struct QuestionControls {
    QLabel *count = nullptr;
    QLabel *picture = nullptr; // hidden until a question has a picture
    QLabel *prompt = nullptr;
    QLabel *note = nullptr;
    widgets::TextBox *answer = nullptr;
};

// answerIsHungarian: whether the question asked now wants its answer in Hungarian.
QuestionControls makeQuestionControls(QWidget *area, const QuestionPlaces &places,
                                      std::function<bool()> answerIsHungarian);
// Label7, hidden until a solution is shown.
QLabel *makeSolutionLabel(QWidget *area, widgets::TwipsRect place);

// A place moved right of the picture, to besidePictureLeft, when there is one.
QRect placedBesidePicture(widgets::TwipsRect place, bool besidePicture, int besidePictureLeft);

// A list's picture scaled while it is read to fit room (a huge picture never takes its full size
// in memory); null when the file is no picture.
QPixmap pictureFromFile(const QString &path, QSize room);

} // namespace wordlists
