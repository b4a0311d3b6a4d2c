/*
 * Shows the outcome of a race on a panel over a darkened screen, with up to two winners, confetti
 * and an OK button. `init` builds the panel at its resting place in the centre, and `animShow`
 * moves it off to the right and slides it in. OK slides it out to the left, and when that is done
 * `onPreDismiss` runs the close callback and removes the dialog.
 */
#include "horse/HorseResultDialog.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "resources/ResManager.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;

namespace {
constexpr float kSlideTime = 0.5f;
}

bool HorseResultDialog::init(const std::vector<RacingUserInfo>& results, std::function<void()> onClose)
{
    if (!CCLayerDialog::init())
        return false;
    onClose_ = std::move(onClose);
    add(ColorLayer::create(colors::kBlack.withAlpha(127)));
    panel_ = ui::addPicture(this, "racing_result_bg.png", windowCenter());

    Menu* buttons = ui::addMenu(panel_);
    buttons->addAt(
        SpriteMenuItem::create("racing_result_ok.png", {100, 100, 100}, {this, &HorseResultDialog::onOKAction}),
        {panel_->width() / 2, 110});
    enableTouch(buttons);

    // A lone winner stands at 250, halfway between the rows at 320 and 180 that two would take. An
    // empty list leaves the panel without winners.
    if (!results.empty())
        addWinner(results[0], "racing_first_mark.png", results.size() == 1 ? 250 : 320);
    if (results.size() > 1)
        addWinner(results[1], "racing_second_mark.png", 180);

    auto* confetti = ParticleSystem::create(ResManager::getResPath("horse_racing/racing_result.plist"),
                                            ResManager::getResPath("horse_racing/racing_result.png"));
    addAt(confetti, {width() / 2, height()})->removeWhenFinished();
    return true;
}

void HorseResultDialog::addWinner(const RacingUserInfo& winner, const char* mark, float y)
{
    const auto addText = [this](const std::string& text, Vec2 position, Color color = colors::kWhite) {
        return ui::addLabel(panel_, text, {26, color, ui::kPlainFont}, ui::anchored(anchors::kLeft, position));
    };
    ui::addPicture(panel_, mark, {100, y + 20});
    ui::addPicture(panel_, "racing_result_text_field.png", {340, y + 20});
    panel_->addAt(AvatarView::create(winner.avatid, 60, 60), {220, y + 20});
    ui::fitWidth(addText(winner.nick, {270, y + 40}), 230);
    addText("Win:", {270, y});
    addText(contest::dollars(winner.bnschip), {340, y}, {255, 192, 0});
}

void HorseResultDialog::animShow()
{
    CCLayerDialog::animShow();
    contest::playSound("horse_racing/sound/win_horse_racing");
    // `init` has left the panel in the centre, so it has to be moved out before it can slide in.
    panel_->setX(2 * width());
    panel_->run(moveTo(kSlideTime, windowCenter()));
}

void HorseResultDialog::onOKAction(MenuItem* button)
{
    HotSoundUtil::click();
    // OK works once: another tap during the slide would stop it and start it afresh.
    button->setEnabled(false);
    // OK may be tapped while the panel is still coming in, and that move would then pull against
    // the one out.
    panel_->stopAllActions();
    panel_->run(sequence(moveTo(kSlideTime, {-width(), height() / 2}), call(this, &HorseResultDialog::onPreDismiss)));
}

void HorseResultDialog::onPreDismiss()
{
    // The callback runs while the dialog is still in place, and it may be empty.
    if (onClose_)
        onClose_();
    dismissAndRemove();
}

void HorseResultDialog::onExit()
{
    CCLayerDialog::onExit();
    // Lets go of whatever the callback has captured.
    onClose_ = nullptr;
}
