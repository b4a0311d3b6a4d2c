#pragma once

#include "engine/NineSlice.h"

/// A speech bubble that takes the size of its text. It grows out of its anchor, where the tail of its picture is.
class CCBubbleSpeech : public engine::NineSlice {
public:
    /// The lower corner that points at the speaker.
    enum class Tail { Left, Right };

    /// Null when the picture is missing.
    static CCBubbleSpeech* create(const std::string& image, engine::Rect rect, engine::Rect capInsets);
    /// The rooms' usual bubble, anchored at its tail and shrunk to nothing. Null when the picture is missing.
    static CCBubbleSpeech* create(Tail tail);
    /// Adds a usual bubble that says `text` for a few seconds and then removes itself.
    static void sayOnce(engine::Node* parent, const std::string& text, Tail tail, engine::Vec2 position, int z);

    /// Shows the text in place of the earlier one.
    void speak(const std::string& text);
    /// The action with which a bubble grows, stays for four seconds and shrinks.
    static engine::Action* comeAndGo();
};
