/*
 * Opens and closes the emoji picker. Opening builds a veil, a tray and a dialog with the buttons
 * where arrange() puts them, and slides tray and menu in by slide_, which is kept so that closing
 * can go back the same way. Closing clears the three pointers at once, while the old nodes are
 * still sliding out, so a second call does nothing and a new picker can open.
 */
#include "rooms/EmojLayer.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "rooms/Emoji.h"
#include "rooms/RoomLayout.h"

using namespace engine;

namespace {
constexpr float kSlideTime = 0.3f;
constexpr int kDialogTag = 10;
constexpr int kVeilTag = 11;
} // namespace

EmojLayer::Arrangement EmojLayer::arrange() const
{
    constexpr int kPitch = 84;
    const float left = 130 - sideMargin();
    Arrangement arrangement{.tray = Sprite::fromFrame("img_emoji_bg.png"), .slide = {0, -360}};
    arrangement.tray->setPosition(left + 126, 910);
    for (const int column : {0, 1, 2, 3})
        arrangement.buttons.emplace_back(left + column * kPitch, 958);
    // The lower row runs backwards, so id 4 lies under id 3 and id 7 under id 0.
    for (const int column : {3, 2, 1, 0})
        arrangement.buttons.emplace_back(left + column * kPitch, 871);
    return arrangement;
}

void EmojLayer::showEmojiMenu()
{
    if (dialog_)
        return;
    const Arrangement arrangement = arrange();
    slide_ = arrangement.slide;
    veil_ = add(createVeil(0), 0, kVeilTag);
    tray_ = add(arrangement.tray, 1);
    dialog_ = add(CCLayerDialog::create(), 2, kDialogTag);
    dialog_->setDelegate(this);
    for (int id = 0; id < emoji::kCount; ++id) {
        auto* button = Util::cretaeMenuItem(
            emoji::previewOf(id), [this, id] { menuEmoj(id); }, "", From::File);
        dialog_->menu()->addAt(button, arrangement.buttons[id]);
    }

    veil_->run(fadeTo(kSlideTime, 100));
    tray_->run(backIn(moveBy(kSlideTime, slide_)));
    dialog_->menu()->run(backIn(moveBy(kSlideTime, slide_)));
}

void EmojLayer::dismissEmojiMenu()
{
    if (!dialog_)
        return;
    // Or a tap during the slide could pick a second emoji.
    dialog_->menu()->setEnabled(false);
    dialog_->menu()->run(backOut(moveBy(kSlideTime, -slide_)));
    std::exchange(tray_, nullptr)->run(sequence(backOut(moveBy(kSlideTime, -slide_)), removeSelf()));
    // The dialog itself stays put and goes after the slide; removing it earlier would take the
    // moving menu with it.
    std::exchange(dialog_, nullptr)->run(sequence(delay(kSlideTime), removeSelf()));
    std::exchange(veil_, nullptr)->run(sequence(fadeTo(kSlideTime, 0), removeSelf()));
}

void EmojLayer::menuEmoj(int emojiId)
{
    dismissEmojiMenu();
    if (delegate)
        delegate->onTapEmojType(emojiId);
}
