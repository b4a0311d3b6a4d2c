/*
 * Builds speech bubbles from a stretchable picture and sizes them to their text. A usual bubble
 * starts at scale zero and stays unseen until comeAndGo runs on it. sayOnce sets the text before
 * it starts that action, so the bubble grows at its final size.
 */
#include "rooms/CCBubbleSpeech.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "rooms/RoomLayout.h"
#include "ui/Layout.h"

using namespace engine;

namespace {
constexpr Rect kPicture{0, 0, 55, 41};
constexpr Rect kStretchingPart{21, 14, 13, 13};
constexpr float kPadding = 20;
constexpr int kTextTag = 10;
} // namespace

CCBubbleSpeech* CCBubbleSpeech::create(const std::string& image, Rect rect, Rect capInsets)
{
    auto* bubble = make<CCBubbleSpeech>(image, rect, capInsets);
    return bubble && bubble->hasPicture() ? bubble : nullptr;
}

CCBubbleSpeech* CCBubbleSpeech::create(Tail tail)
{
    const bool left = tail == Tail::Left;
    auto* bubble = create(left ? "ui/images/img_bubble1.png" : "ui/images/img_bubble3.png", kPicture, kStretchingPart);
    if (bubble) {
        bubble->setAnchor(left ? anchors::kBottomLeft : anchors::kBottomRight);
        bubble->setScale(0);
    }
    return bubble;
}

void CCBubbleSpeech::sayOnce(Node* parent, const std::string& text, Tail tail, Vec2 position, int z)
{
    if (auto* bubble = parent->addAt(create(tail), position, z)) {
        bubble->speak(text);
        bubble->run(sequence(comeAndGo(), removeSelf()));
    }
}

Action* CCBubbleSpeech::comeAndGo()
{
    return sequence(scaleTo(0.3f, 1), delay(4), scaleTo(0.2f, 0));
}

void CCBubbleSpeech::speak(const std::string& text)
{
    // Without this, a bubble that speaks again would show the new text over the old one.
    removeChildByTag(kTextTag);
    auto* label = add(Label::create(wrapRoomText(text), ui::kPlainFont, 24, colors::kBlack), 0, kTextTag);
    // The picture's own size is the minimum: a label 30 wide gives a bubble of 55, one 200 wide
    // gives 220.
    setSize(
        {std::max(label->width() + kPadding, kPicture.width), std::max(label->height() + kPadding, kPicture.height)});
    // An anchor x of 1 marks a bubble with its tail on the right.
    if (anchor().x == 1)
        ui::place(label, ui::anchored(anchors::kLeft, {7, 4 + height() / 2}));
    else
        label->setPosition(middle() + Vec2(7, 4));
}
