// Fills the window registry with every window of the program.
#pragma once

namespace shell {
class WindowRegistry;
}

namespace exercises {

void registerWindows(shell::WindowRegistry &registry);

// One per window unit.
void registerArticles(shell::WindowRegistry &registry);          // p01d1
void registerPictureQuestions(shell::WindowRegistry &registry);  // p01d2
void registerGapFill(shell::WindowRegistry &registry);           // p01d3
void registerNounPictures(shell::WindowRegistry &registry);      // lex1

} // namespace exercises
