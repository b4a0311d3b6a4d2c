/*
 * Keeps three signs and the machine's animal picture in step with the shared free spin record.
 * init builds them from the record, and refresh compares it with the remembered stage_ and
 * shownCount_ to decide which dialogs to open, storing the new values only afterwards. Between
 * refreshes a timer counts the time left down each second.
 */
#include "slots/cowboy/EmblemCollection.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/ZLSlotGame.h"
#include "slots/cowboy/CowboyCollectionIntroDlg.h"
#include "slots/cowboy/Stages.h"

namespace tollvane::slots::cowboy {

using namespace engine;

/// A sign that hangs upside down behind the reels at first, and swings up about its foot.
struct EmblemCollection::Plate {
    const char* picture;
    Vec2 foot;
    float firstRotation;
    // A place within the sign, so the text swings with it; foot and button are places in the
    // layout.
    Vec2 label;
    Vec2 button;
    // Added to firstRotation, this gives the tilt at rest: 180 - 184 leaves the bonus sign at -4,
    // and the others end at 0 and 5.
    float swing;
};

namespace {

FreeSpinGame& game()
{
    return dataCenter().free_spin_game;
}

int stageCount()
{
    return static_cast<int>(game().maxList.size());
}

std::string countText(int target)
{
    return format("%d/%d", game().count, target);
}

void pulseTo(Label& label, const std::string& text)
{
    // Compared before the text is set, so an unchanged value does not pulse.
    if (label.text() != text)
        label.run(sequence(scaleTo(0.2f, 1.4f), scaleTo(0.2f, 1)));
    label.setText(text);
}

} // namespace

bool EmblemCollection::init(Sprite* animal)
{
    animal_ = animal;
    stage_ = game().stage;
    shownCount_ = game().count;

    Node& layout = *add(createCentredLayer());
    // clang-format off
    bonusLabel_ = addPlate(layout, {"cowboy/bonus_pool_bg.png", {252, 504},  180, {64,  94}, {252, 570}, -184});
    timeLabel_  = addPlate(layout, {"cowboy/time_left_bg.png",  {112, 493}, -180, {64,  95}, {112, 560},  180});
    countLabel_ = addPlate(layout, {"cowboy/collection_bg.png", {840, 488},  180, {82, 100}, {840, 560}, -175});
    // clang-format on

    bonusLabel_->setText("$" + game().bonus_s);
    countLabel_->setText(countText(game().max));
    showAnimal(stage_);
    restartClock();
    schedule(&EmblemCollection::updateCollectionTime, 1);
    return true;
}

Label* EmblemCollection::addPlate(Node& layout, const Plate& plate)
{
    Sprite* sign = layout.addAt(createPicture(plate.picture), plate.foot);
    // The sign turns about its anchor, so this keeps the foot in place while it swings up.
    sign->setAnchor(anchors::kBottom);
    sign->setRotation(plate.firstRotation);
    sign->run(sequence(delay(0.5f), elastic(rotateBy(1, plate.swing))));
    // The button belongs to the layout, so it stays put while the sign swings.
    layout.addAt(Button::create("", {100, 100}, {this, &EmblemCollection::onCollectionIntroAction}), plate.button);
    return sign->addAt(Label::create("--", "Arial", 13), plate.label);
}

void EmblemCollection::restartClock()
{
    // The server's time replaces the local countdown, so any drift lasts only until the next
    // refresh.
    secondsLeft_ = game().left_time;
    timeLabel_->setText(Util::formatTimeWithDay(secondsLeft_));
}

void EmblemCollection::updateCollectionTime()
{
    // Stops at zero, so the sign never shows a negative time.
    if (secondsLeft_ > 0)
        timeLabel_->setText(Util::formatTimeWithDay(--secondsLeft_));
}

void EmblemCollection::refresh()
{
    pulseTo(*bonusLabel_, "$" + game().bonus_s);
    // Past the last stage the sign keeps that stage's target. This has to come before followStage,
    // which turns such a stage back to 0.
    pulseTo(*countLabel_, countText(game().stage < stageCount() ? game().max : targetOfStage(stageCount() - 1)));
    restartClock();
    announceNewStage();
    followStage();
    shownCount_ = game().count;
}

void EmblemCollection::announceNewStage()
{
    // True once for each crossing: with a target of 50, going from 40 to 60 counts, but 60 to 70
    // does not.
    const auto hasJustReached = [this](int count) { return shownCount_ < count && game().count >= count; };
    // At most one dialog opens, and the first emblems take precedence over a target reached in the
    // same step.
    if (shownCount_ == 0 && game().count > 0)
        openDialog(0, false);
    else if (hasJustReached(targetOfStage(0)))
        openDialog(1, false);
    else if (hasJustReached(targetOfStage(1)))
        openDialog(2, false);
}

void EmblemCollection::followStage()
{
    if (game().stage == stage_)
        return;
    showAnimal(game().stage);
    if (game().credits_to_award > 0) {
        // stage_ still holds the old stage here, so the dialog tells of the one just completed.
        openDialog(stage_, true);
        playSound("cowboy/sound/collection_complete");
    }
    // The wrap is written into the shared record too, so the record and stage_ both start again
    // from the first stage.
    if (game().stage >= stageCount())
        game().stage = 0;
    stage_ = game().stage;
}

void EmblemCollection::showAnimal(int stage)
{
    animal_->setPicture(assetPath(stageNumbered(stage).picture));
}

void EmblemCollection::openDialog(int stage, bool complete)
{
    CCLayerDialog::open(parent(), CowboyCollectionIntroDlg::create(stage, complete), ZLSlotGame::kPopupZ);
}

} // namespace tollvane::slots::cowboy
