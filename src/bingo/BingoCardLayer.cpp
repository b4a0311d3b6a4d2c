/*
 * Lays out the player's bingo cards and turns touches into marks and claims for the delegate. The
 * cards stand in pairs inside a container, and a vertical swipe slides it from one pair to the
 * other. A cell or button reacts only while the whole layer is enabled and its own slot is
 * playable. A confirmed number comes back through selectCell; a claim starts at a card's button
 * or, under the bags rule, at the card itself, and setBingoResult closes it.
 */
#include "bingo/BingoCardLayer.h"

#include "bingo/BingoWidgets.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Menu.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rect kBelowTopBar{0, 0, 960, 540};
constexpr float kPairStep = 480;
constexpr float kSwipeDistance = 30;
constexpr Vec2 kPowerupSource{160, 440};

Vec2 cardPosition(int index)
{
    // Cards 0 and 1 stand at y 270, cards 2 and 3 at 270 - 480 = -210. Raising the container by
    // one pair step brings the second pair to where the first one was.
    return {index % 2 == 0 ? 291 : 670, 270 - kPairStep * (index / 2)};
}

} // namespace

BingoCardLayer* BingoCardLayer::create(const BingoTheme& theme, const std::vector<BingoCard>& cards)
{
    return make<BingoCardLayer>(theme, cards);
}

BingoCardLayer::BingoCardLayer(const BingoTheme& theme, const std::vector<BingoCard>& cards) : theme_(theme)
{
    setSize(bingo::kDesignSize);
    theme.loadSheet();
    // The clip node stands still and the container moves inside it, so sliding cards are cut off
    // below the top bar.
    container_ = bingo::addBox(add(ClippingNode::create(kBelowTopBar)), size(), middle());
    auto* menu = ui::addMenu(container_, 1);
    for (const BingoCard& card : cards)
        addCard(card, menu);
    showPairs(false);
    refreshButtons();
    setTouchEnabled(true);
}

void BingoCardLayer::addCard(const BingoCard& card, Menu* menu)
{
    const int index = static_cast<int>(slots_.size());
    const Vec2 position = cardPosition(index);
    // A bags card reports to this layer through onBagEnough and gets no button, so code that uses
    // slot.button must allow for null.
    if (theme_.rule == BingoTheme::Rule::Bags) {
        slots_.push_back({container_->addAt(PirateBingoCardView::create(card, this), position), nullptr});
        return;
    }
    auto* button = SpriteMenuItem::create(Sprite::create(theme_.named("bingo_*_bingo_btn.png")),
                                          Sprite::create(theme_.named("bingo_*_bingo_btn_gray.png")),
                                          {this, &BingoCardLayer::bingoAction});
    // The tag is the slot's index, by which bingoAction finds the card again. Slots must therefore
    // keep their order.
    menu->addAt(button, position - Vec2(0, theme_.card.buttonDrop), 0, index);
    slots_.push_back({container_->addAt(BingoCardView::create(theme_, card), position), button});
}

// The pointer leads into slots_ and holds only until another card is added.
BingoCardLayer::Slot* BingoCardLayer::find(int cardId)
{
    const auto slot = std::ranges::find(slots_, cardId, [](const Slot& slot) { return slot.card->getCardID(); });
    return slot == slots_.end() ? nullptr : &*slot;
}

void BingoCardLayer::setCardsEnable(bool enable)
{
    // The layer's switch is kept apart from the slots' own, so turning all cards off and on again
    // does not revive a card that was out of play.
    enabled_ = enable;
    refreshButtons();
}

void BingoCardLayer::setBingoEnable(int cardId, bool enable)
{
    // Once a card has its bingo set, a request to enable it is turned into a refusal.
    if (Slot* slot = find(cardId))
        slot->playable = enable && !slot->card->haveSetBingo();
    refreshButtons();
}

void BingoCardLayer::refreshButtons()
{
    for (const Slot& slot : slots_) {
        if (slot.button)
            slot.button->setEnabled(enabled_ && slot.playable);
    }
}

void BingoCardLayer::selectCell(const BingoCardCell& confirmed)
{
    Slot* slot = find(confirmed.cardId);
    if (!slot)
        return;
    // A card that claims by itself has no button to claim with again after a refused claim, so it does so
    // with the next number confirmed on it.
    const bool claimsAgain = slot->playable && slot->card->hasClaimedByItself();
    // Marked only after the test above. If this very number makes the card claim for the first
    // time, it had not yet counted as having claimed, and no second claim is added below.
    slot->card->selectNumber(confirmed);
    if (claimsAgain)
        onBagEnough(confirmed.cardId);
}

void BingoCardLayer::setPowerUp(int cardId, const BingoCardCell& target)
{
    if (Slot* slot = find(cardId))
        slot->card->setPowerUp(kPowerupSource, target);
}

void BingoCardLayer::setX2Payout(int cardId)
{
    if (Slot* slot = find(cardId))
        slot->card->setX2Payout();
}

void BingoCardLayer::setBingoResult(int cardId, bool good)
{
    Slot* slot = find(cardId);
    if (!slot)
        return;
    setBingoEnable(cardId, false);
    slot->card->setBingoResult(good);
    // Slots of the bags rule have a null button, so the rule must be checked before the button is
    // used.
    if (theme_.rule == BingoTheme::Rule::Patterns)
        slot->button->setColor(bingo::kDimmed);
}

bool BingoCardLayer::isAllCardUsed() const
{
    return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.card->haveSetBingo(); });
}

std::vector<int> BingoCardLayer::getCardIDs() const
{
    std::vector<int> ids;
    for (const Slot& slot : slots_)
        ids.push_back(slot.card->getCardID());
    return ids;
}

std::optional<BingoCardLayer::Hit> BingoCardLayer::hitAt(Vec2 world) const
{
    for (const Slot& slot : slots_) {
        if (!enabled_ || !slot.playable || !isReachable(*slot.card, world))
            continue;
        if (const auto place = slot.card->cellAt(world))
            return Hit{slot.card, *place};
    }
    return std::nullopt;
}

bool BingoCardLayer::touchBegan(const Touch& touch)
{
    // Remembers the cell under the finger, if there is one. The touch is accepted either way, so a
    // swipe may begin beside the cells.
    touched_ = hitAt(touch.location);
    return true;
}

void BingoCardLayer::touchMoved(const Touch& touch)
{
    const float rise = touch.location.y - touch.start.y;
    // One or two cards make a single pair and need no swipe. A finger that rises from y 200 to 230
    // is still within the limit; at 231 the second pair comes up.
    if (!enabled_ || slots_.size() <= 2 || std::abs(rise) <= kSwipeDistance)
        return;
    // A swipe gives up the touched cell, so lifting the finger afterwards marks nothing.
    touched_.reset();
    moveCards(rise > 0);
}

void BingoCardLayer::touchEnded(const Touch& touch)
{
    const auto hit = std::exchange(touched_, std::nullopt);
    // The finger must lift over the cell it went down on. Asking hitAt again also turns down a
    // card that was disabled in the meantime.
    if (!hit || hit != hitAt(touch.location))
        return;
    const auto [row, col] = hit->place;
    // A cell that the card does not accept makes no sound and is not reported.
    if (!hit->card->select(row, col))
        return;
    theme_.play(theme_.sounds.mark);
    if (delegate)
        delegate->onSelectedBingoCell(hit->card->getCardID(), hit->card->getNumber(row, col), row, col);
}

void BingoCardLayer::moveCards(bool secondPair)
{
    // The finger goes on sending moves after the swipe is recognised; those that arrive during the
    // slide are dropped.
    if (std::exchange(moving_, true))
        return;
    showsSecondPair_ = secondPair;
    showPairs(true);
    // Measured from the layer's middle and not from where the container is, so a second swipe in
    // the same direction does not carry the cards further.
    const Vec2 position = middle() + Vec2(0, secondPair ? kPairStep : 0);
    container_->run(sequence(moveTo(0.2f, position), call(this, &BingoCardLayer::resetMovingMark)));
}

void BingoCardLayer::resetMovingMark()
{
    moving_ = false;
    // The other pair is hidden only now, because both have to be seen while they slide.
    showPairs(false);
}

void BingoCardLayer::showPairs(bool both)
{
    for (int i = 0; i < std::ssize(slots_); ++i) {
        // Cards 2 and 3 give i / 2 == 1 and show with the second pair, cards 0 and 1 with the
        // first.
        const bool shown = both || (i / 2 == 1) == showsSecondPair_;
        slots_[i].card->setVisible(shown);
        if (slots_[i].button)
            slots_[i].button->setVisible(shown);
    }
}

void BingoCardLayer::bingoAction(MenuItem* button)
{
    const BingoCardView* card = slots_[button->tag()].card;
    // Switched off before the delegate hears of it, so a second press cannot send the same claim
    // again.
    setBingoEnable(card->getCardID(), false);
    if (delegate)
        delegate->onBingoPressed(card->getCardID(), card->isWinBingo());
}

void BingoCardLayer::onBagEnough(int cardId)
{
    setBingoEnable(cardId, false);
    // Passes true without asking the card, which calls this when its bag is full enough;
    // selectCell comes here as well to repeat a claim.
    if (delegate)
        delegate->onBingoPressed(cardId, true);
}
