#pragma once

#include <string_view>

namespace engine {

class TextField;

/// Where typed text enters the engine. It goes to the one text field that has the keyboard, if any does.
namespace keyboard {

/// UTF-8 text; the return key is "\n".
void insertText(std::string_view text);
void deleteBackward();

/// The field that has the keyboard, or null.
TextField* focusedField();

} // namespace keyboard
} // namespace engine
