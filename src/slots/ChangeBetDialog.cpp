/*
 * Puts a yes-or-no question on a panel that grows into view and shrinks away once answered. onYes_
 * doubles as the sign that the question is still open.
 */
#include "slots/ChangeBetDialog.h"

#include "engine/Actions.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"

#include <utility>

namespace tollvane::slots {

using namespace engine;

namespace {
constexpr int kPanelTag = 222;
constexpr Vec2 kWordsOffset{0, -30};
constexpr float kClosingTime = 0.3f;
} // namespace

bool ChangeBetDialog::init(const Layout& layout)
{
    CCLayerDialog::init();
    openingTime_ = layout.openingTime;

    Sprite* panel = addAt(createPicture(layout.panel), layout.centre, 0, kPanelTag);
    if (!layout.words.empty())
        panel->addAt(createPicture(layout.words), panel->middle() + kWordsOffset);

    const auto addAnswer = [&](const char* picture, Vec2 place, MenuItem::Handler handler) {
        MenuItem* item = MenuItem::covering(panel->addAt(Sprite::create(picture), place), std::move(handler));
        // The item does not lie on the panel, so the panel's origin is added to reach the same
        // spot.
        item->setPosition(panel->bounds().origin() + place);
        addMenuItem(item);
    };
    addAnswer("change_bet_yes.png", layout.yes, {this, &ChangeBetDialog::onChangeBetOK});
    addAnswer("change_bet_no.png", layout.no, {this, &ChangeBetDialog::onChangeBetCancel});
    return true;
}

void ChangeBetDialog::ask(std::function<void()> onYes)
{
    // Must not be empty, because both answers would take that for a question already settled and
    // leave the dialog open.
    onYes_ = std::move(onYes);
    animShow();
    setScale(0);
    run(sequence(delay(openingTime_), scaleTo(openingTime_, 1)));
}

void ChangeBetDialog::onChangeBetOK()
{
    // Works on a copy, since closing the dialog empties the member.
    if (const auto onYes = onYes_) {
        onChangeBetCancel();
        onYes();
    }
}

void ChangeBetDialog::onChangeBetCancel()
{
    if (!std::exchange(onYes_, nullptr))
        return;
    // Stops an opening that is still under way, which would otherwise work against the shrinking.
    stopAllActions();
    run(sequence(scaleTo(kClosingTime, 0), call(this, &ChangeBetDialog::dismiss)));
}

} // namespace tollvane::slots
