/*
 * Shows the shared free spin record as a pot of oil and plays its changes as a chain of timed
 * actions. showNews sends off the lamps, the pot's animation follows, then the oil moves, and
 * onPotOilEnd either calls done_ or brings out the genie, whose dismissal calls it instead. Each
 * step starts the next from the end of its action sequence. The later steps read the record again,
 * so an award has to stay in it until the genie has counted it.
 */
#include "slots/aladdin/LampCollection.h"

#include "core/DataCenter.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/ZLSlotGame.h"
#include "slots/aladdin/AladdinCollectionIntroDlg.h"
#include "ui/ColorLabels.h"
#include "ui/GameActions.h"

namespace tollvane::slots {

using namespace engine;

namespace {

constexpr Vec2 kSpout{74, 550};
constexpr Vec2 kGenieStage{300, 320};
constexpr const char* kPotFrames = "aladdin_pot_anim_%d.png";
constexpr float kLampFlightTime = 2;

const FreeSpinGame& game()
{
    return dataCenter().free_spin_game;
}

// 5 of 20 gives 0.25. A count above the maximum is held at 1, and a maximum of zero gives an empty
// pot instead of a division by zero.
float progressOf(const FreeSpinGame& collection)
{
    return collection.max > 0 ? std::clamp(static_cast<float>(collection.count) / collection.max, 0.0f, 1.0f) : 0;
}

// The sprite slides behind a fixed clipping rectangle: progress 0 puts it at y -46, 0.5 at 137 and
// 1 at 320.
Vec2 oilLevel(float progress)
{
    return {70, progress * 366 - 46};
}

} // namespace

bool LampCollection::init(Callback showAwardedCoins)
{
    showAwardedCoins_ = std::move(showAwardedCoins);
    // Progress made before the scene opened counts as shown, so it is not played again.
    shownCount_ = game().count;

    Node* layout = add(createCentredLayer());
    pot_ = layout->addAt(Sprite::create("aladdin_pot_anim_0.png"), {74, 380});
    oil_ = layout->add(ClippingNode::create({46, 140, 400, 421}))
               ->addAt(Sprite::create("ui/images/aladdin/oil.png"), oilLevel(progressOf(game())));
    layout->addAt(Sprite::create("aladdin_water_flower_0.png"), {70, 144})->setVisible(false);
    layout->addAt(Button::create("", {100, 100}, {this, &LampCollection::onCollectAction}), {70, 560});

    geniePopup_ = layout->addAt(Sprite::create("ui/images/aladdin/mumbo_jumbo_dlg.png"), {477, 328});
    geniePopup_->setVisible(false);
    awardLabel_ = geniePopup_->addAt(ColorBMLabel::create("0", "ui/font/show_money.fnt"), {520, 290});
    awardLabel_->setScale(0.7f);
    genie_ = layout->addAt(Sprite::create("ui/images/aladdin/mumbo_jumbo.png"), kSpout, 1);
    genie_->setVisible(false);

    layout->addAt(Sprite::create("ui/images/aladdin/aladdin_collect_bg.png"), {70, 606});
    bonusLabel_ = layout->addAt(Label::create("", "Arial", 14), {70, 606});
    countLabel_ = layout->addAt(Label::create("", "Arial", 14), {70, 588});
    showBonus();
    showCount();

    // Holds the lamps and coins, whose places are given in the window and not in the centred
    // layout.
    effects_ = add(Node::create());
    return true;
}

void LampCollection::showBonus()
{
    bonusLabel_->setText("$" + game().bonus_s);
}

void LampCollection::showCount()
{
    countLabel_->setText(format("%d/%d", game().count, game().max));
}

bool LampCollection::hasNews() const
{
    // A count that only falls is no news; an award is, whatever the count.
    return game().count > shownCount_ || game().credits_to_award > 0;
}

void LampCollection::showNews(const std::vector<Vec2>& lamps, Callback done)
{
    done_ = std::move(done);
    const bool awarded = game().credits_to_award > 0;
    // After an award zero is remembered, so a new collection's count of 1 is news even if 19 was
    // shown before.
    shownCount_ = awarded ? 0 : game().count;
    setCollectProgress(awarded ? 1 : progressOf(game()), lamps);
}

void LampCollection::setCollectProgress(float progress, const std::vector<Vec2>& lamps)
{
    // Lamps that have shrunk to nothing are still children, as are old coin bursts, so each run
    // clears those of the last.
    effects_->removeAllChildren();
    playSound("sound/hot/move_lamp");
    for (const Vec2 start : lamps) {
        effects_->addAt(Sprite::create("lamp.png"), start)
            ->run(spawn(moveTo(kLampFlightTime, windowCenter() + Vec2(-406, 230)), scaleTo(kLampFlightTime, 0)));
    }
    // The delay equals the lamps' flight time, so the pot moves when they have arrived.
    pot_->run(sequence(delay(kLampFlightTime), animate(frames(kPotFrames, 0, 8), 0.1f),
                       call(this, &LampCollection::onPotOilBegin, progress)));
}

void LampCollection::onPotOilBegin(float progress)
{
    playSound("sound/hot/oil");
    oil_->run(sequence(moveTo(1, oilLevel(progress)), call(this, &LampCollection::onPotOilEnd)));
}

void LampCollection::onPotOilEnd()
{
    pot_->run(animate(frames(kPotFrames, 8, 0), 0.1f));
    showCount();
    showBonus();
    // With an award, done_ has to wait until the genie has finished.
    if (game().credits_to_award > 0)
        showWinCollectionDlg();
    else
        done_();
}

void LampCollection::showWinCollectionDlg()
{
    genie_->setVisible(true);
    genie_->setScale(0);
    genie_->setPosition(kSpout);
    genie_->run(sequence(spawn(moveTo(1, kGenieStage), scaleTo(1, 1)), call(this, &LampCollection::showMumboJumboDlg)));
    playSound("sound/hot/win_collection");
}

void LampCollection::showMumboJumboDlg()
{
    geniePopup_->setVisible(true);
    effects_->addAt(createCoinBurst(4), windowCenter());
    // Five seconds of counting and one of rest keep the popup open for six.
    awardLabel_->run(sequence(CCLBMoneyTo::create(5, game().credits_to_award), delay(1),
                              call(this, &LampCollection::dismissMumboJumboDlg)));
    showAwardedCoins_();
}

void LampCollection::dismissMumboJumboDlg()
{
    geniePopup_->setVisible(false);
    // The genie is shrunk to nothing but stays visible, which is why showWinCollectionDlg sets its
    // scale and place afresh.
    genie_->run(spawn(moveTo(1, kSpout), scaleTo(1, 0)));
    // The oil waits for the second the genie needs to return, then drains. done_ does not wait for
    // either.
    oil_->run(sequence(delay(1), moveTo(1, oilLevel(0))));
    done_();
}

void LampCollection::onCollectAction()
{
    // Added to the parent, so the dialog is ordered by kBoxZ among this node's siblings.
    parent()->add(AladdinCollectionIntroDlg::create(), ZLSlotGame::kBoxZ);
}

} // namespace tollvane::slots
