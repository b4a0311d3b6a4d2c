/*
 * Builds a panel with captions and an optional number, and moves the whole dialog in and out with
 * timed sequences. Each entrance shows the dialog, stops its earlier actions and sets the starting
 * scale or position before it runs. The closing sequences dismiss the dialog before they call
 * back, so the callback finds it already gone. Taps go to a handler that is used up by the first
 * of them.
 */
#include "slots/FreeSpinDialog.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"
#include "slots/Effects.h"

#include <utility>

namespace tollvane::slots {

using namespace engine;

namespace {

constexpr float kLeadTime = 0.3f;
constexpr float kEntranceTime = 1;
constexpr float kShrinkTime = 0.2f;

enum Tag { kShineTag = 555, kNumberTag = 777, kPanelTag = 888 };

Action* callIfGiven(FreeSpinDialog::Callback callback)
{
    return callback ? call(std::move(callback)) : nullptr;
}

} // namespace

// In a window 640 high this gives y = 320 + (640 - 594) = 366.
Vec2 FreeSpinDialog::panelCentre()
{
    return windowCenter() + Vec2(0, windowSize().height - 594);
}

bool FreeSpinDialog::init(const DialogLayout& layout)
{
    CCLayerDialog::init();

    Sprite* shine = addAt(Sprite::create("ui/images/shine.png"), panelCentre(), 0, kShineTag);
    shine->setBlend(Blend::Additive);
    shine->run(keepTurning(45));

    panel_ = addAt(createPicture(layout.panel), panelCentre(), 0, kPanelTag);
    for (const auto& [picture, place] : layout.captions)
        addToPanel(createPicture(picture), place);
    // With an empty font `number_` stays null, and `setNumber` then does nothing.
    if (!layout.font.empty()) {
        number_ = BitmapLabel::create("0", layout.font);
        number_->setScale(layout.numberScale);
        number_->setTag(kNumberTag);
        addToPanel(number_, layout.number);
    }

    addMenuItem(MenuItem::covering(panel_, {this, &FreeSpinDialog::onPanelTapped}));
    return true;
}

// Needs `panel_` to exist already, since two of the kinds measure from its middle. On a panel 400
// wide, `midway(50, 10)` gives the point (210, 50).
void FreeSpinDialog::addToPanel(Node* node, const Placement& place)
{
    switch (place.kind) {
    case Placement::Kind::kCentre: node->setPosition(place.point); break;
    case Placement::Kind::kCorner: Util::setPos(node, place.point.x, place.point.y); break;
    case Placement::Kind::kFromMiddleLine: node->setPosition(place.point + Vec2(panel_->width() / 2, 0)); break;
    case Placement::Kind::kFromCentre: node->setPosition(place.point + panel_->middle()); break;
    }
    panel_->add(node);
}

void FreeSpinDialog::setNumber(const std::string& text)
{
    if (number_)
        number_->setText(text);
}

void FreeSpinDialog::onPanelTapped()
{
    // The handler is taken out before it is called, so it may itself set a handler for the
    // following tap without losing it. A second tap finds nothing to call.
    if (const Callback handler = std::exchange(tapHandler_, nullptr))
        handler();
}

void FreeSpinDialog::popUp()
{
    show();
    stopAllActions();
    setScale(0);
    run(sequence(delay(kLeadTime), elastic(scaleTo(kEntranceTime, 1))));
}

void FreeSpinDialog::popUp(float stay, Callback closed)
{
    // This must come first, because it stops all actions and would cancel the closing sequence
    // below. The two sequences then run side by side: with a stay of 5 the shrinking begins after
    // 0.3 + 1 + 5 = 6.3 seconds, and `closed` is called at 6.5.
    popUp();
    run(sequence(delay(kLeadTime + kEntranceTime + stay), scaleTo(kShrinkTime, 0), call(this, &FreeSpinDialog::dismiss),
                 callIfGiven(std::move(closed))));
}

void FreeSpinDialog::slideIn(float stay, Callback due)
{
    show();
    stopAllActions();
    // The whole dialog starts one panel height above its place and comes down to the origin.
    setPosition(0, panel_->height());
    run(sequence(delay(kLeadTime), moveTo(kEntranceTime, {}), delay(stay), callIfGiven(std::move(due))));
}

void FreeSpinDialog::slideOut(Callback gone)
{
    // This also drops a `due` callback from `slideIn` that has not been called yet.
    stopAllActions();
    run(sequence(moveTo(kEntranceTime, {0, panel_->height()}), call(this, &FreeSpinDialog::dismiss),
                 callIfGiven(std::move(gone))));
}

} // namespace tollvane::slots
