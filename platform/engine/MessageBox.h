#pragma once

#include <string>

namespace engine {

/// Shows the system's message box above every scene and returns at once. The box takes all touches until its OK button
/// is tapped, while the game runs on beneath it. Further messages wait their turn, and one that is already waiting
/// counts once.
void showMessageBox(const std::string& text, const std::string& title);

/// Does what the OK button does, for the back key. False when no message is showing.
bool dismissMessageBox();

} // namespace engine
