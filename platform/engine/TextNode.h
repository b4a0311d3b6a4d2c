#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

/// Where the lines of a text sit within its width, and the text within its box.
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A node that shows UTF-8 text, in which "\n" breaks the line. It is anchored at its middle and, unless it has a box,
/// is as large as its text. The base of both kinds of label.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    /// Setting the text already shown costs nothing.
    void setText(const std::string& text);

    Align alignment() const { return alignment_; }
    void setAlignment(Align alignment);

protected:
    explicit TextNode(Align alignment);

    /// Sets the text and lays it out even when it is the same.
    void resetText(const std::string& text);
    /// Arranges the text and sets the node's size.
    virtual void layOut() = 0;

private:
    std::string text_;
    Align alignment_;
};

} // namespace engine
