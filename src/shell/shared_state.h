// The values that several windows share for the whole run.
#pragma once

#include <QString>

namespace shell {

struct SharedState {
    // 1 while an exercise window is being closed because another window already took its place.
    int switchingFlag = 0;
    // Which run the gap-fill window performs: 3, 4, or 1 and 2 for their Plus runs.
    int exerciseMode = 0;
    QString lineBreak;       // CR LF, set by the lesson menu at load
    QString wrongAnswerText; // set by the lesson menu at load
    // 0 until the About window has closed once: it opens as the splash while this is 0.
    int aboutShown = 0;
};

SharedState &shared();

} // namespace shell
