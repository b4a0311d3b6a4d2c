/*
 * Plays a chain of effects for each confirmed number and collects the bags found on the way.
 * onLocked decides at once whether the number yields a bag and which, then hands the place and
 * that bag through the action callbacks: aimFinished fires the shell, artilleryShellFinished shows
 * the hit, and collectBag sends the bag to the card's foot. The last bag sets hasClaimed_ and
 * tells the delegate.
 */
#include "bingo/PirateBingoCardView.h"

#include "bingo/BingoWidgets.h"
#include "engine/Actions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kBagPicture = "pirate_bingo_bag.png";

} // namespace

BingoCardView* PirateBingoCardView::create(const BingoCard& card, PirateBingoCardViewDelegate* delegate)
{
    return make<PirateBingoCardView>(card, delegate);
}

PirateBingoCardView::PirateBingoCardView(const BingoCard& card, PirateBingoCardViewDelegate* delegate)
    : BingoCardView(kPirateBingo, card), delegate_(delegate)
{
    for (int col = 0; col < BingoCard::kSide; ++col) {
        for (int row = 0; row < BingoCard::kSide; ++row) {
            if (card.cells[col][row].powerupType != BingoPowerupType::Bag)
                continue;
            // The cells are indexed by column and then row, but a Place is written row first.
            Sprite* buried = at({row, col}).prop;
            buried->setPicture(kBagPicture);
            buried->setOpacity(0); // until a power-up gives it away
        }
    }
}

void PirateBingoCardView::onLocked(Place place, const BingoCardCell& confirmed)
{
    // A number that is confirmed twice gives one bag only, or the card would claim with too few and be lost.
    Bag bag;
    if (confirmed.bagFlag && std::ssize(bagsFound_) < kBagsToWin && std::ranges::count(bagsFound_, place) == 0) {
        // The bag's index is its slot in the row, from 0 to 5. It is taken now, not when the shell
        // lands, so that shots still under way at the same time get different slots.
        bag = static_cast<int>(bagsFound_.size());
        bagsFound_.push_back(place);
    }
    at(place).highlight->run(sequence(blink(0.5f, 4), call(this, &PirateBingoCardView::aimFinished, place, bag)));
}

void PirateBingoCardView::aimFinished(Place place, Bag bag)
{
    kPirateBingo.play("fire");
    auto* shell = ui::addPicture(this, "pirate_artillery_shell.png", at(place).centre, kEffectZ);
    shell->setScale(2);
    // The shell shrinks from 2 to 0.5 as it falls. The next step is called before the shell is
    // removed.
    shell->run(sequence(scaleTo(0.5f, 0.5f), call(this, &PirateBingoCardView::artilleryShellFinished, place, bag),
                        removeSelf()));
}

void PirateBingoCardView::artilleryShellFinished(Place place, Bag bag)
{
    const Cell& cell = at(place);
    cell.highlight->setPicture("pirate_be_shot.png");
    auto* chips = ui::addPicture(this, "pirate_wood_chips.png", cell.centre, kEffectZ);
    chips->setScale(0);
    chips->run(sequence(scaleTo(0.2f, 1), removeSelf()));
    if (bag)
        collectBag(cell.centre, *bag);
}

void PirateBingoCardView::collectBag(Vec2 from, int bag)
{
    auto* picture = Sprite::create(kBagPicture);
    auto* group = bingo::addBox(this, picture->size(), from, kEffectZ);
    auto* shine = ui::addPicture(group, "pirate_bag_shine.png", group->middle());
    shine->setBlend(Blend::Additive);
    shine->run(forever(rotateBy(0.5f, 45)));
    group->addAt(picture, group->middle());
    group->setScale(0.5f);
    // The slots are 54 apart, so bag 0 goes to x = 50 and bag 5 to x = 320.
    group->run(sequence(scaleTo(0.5f, 1), moveTo(2, {50 + 54 * bag, 44})));

    // Every shot takes the same time, so bags arrive here in the order in which they were
    // numbered, and index 5 means the other five have been through.
    if (bag != kBagsToWin - 1)
        return;
    // Set before the delegate is told, so that it already finds the card claimed if it asks. The
    // delegate may be null.
    hasClaimed_ = true;
    if (delegate_)
        delegate_->onBagEnough(getCardID());
}
