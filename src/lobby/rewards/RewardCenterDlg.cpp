/*
 * Runs three ticket games in one dialog: the choice of game gives way to the wheel, the hats or
 * the chests, all drawn into the same two parents. No game opens until the server's prices are
 * known. A play goes through play and sendPlay, which repeat it under one key when its answer is
 * lost. The answer that settles a game passes through takeResult, which stores the new totals, and
 * ends in handOver, which announces them, closes the dialog and brings up the win.
 * balancesChanged_ marks totals stored but not yet announced, so that onExit can make up for an
 * early close.
 */
#include "lobby/rewards/RewardCenterDlg.h"

#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Random.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Notifications.h"
#include "lobby/BaseMainScene.h"
#include "lobby/WinCreditsrDlg.h"
#include "lobby/rewards/LuckyWheel.h"
#include "net/RequestKey.h"

#include <algorithm>

using namespace engine;

namespace {

// A hat's number counts from 1 and is kept as its button's tag, so hat n lies at entry n - 1 here
// and in hats_.
constexpr ui::Spot kHatSpots[] = {ui::corner(130, 216), ui::corner(291, 216), ui::corner(459, 216),
                                  ui::corner(130, 98),  ui::corner(291, 98),  ui::corner(459, 98)};
constexpr int kHatPrizes = 3;
constexpr int kHatsPerPrize = 2;

// In the order of the chests' tags, which count from 1; treasureCallback looks a chest's place up
// by its tag.
constexpr ui::Spot kChestSpots[] = {ui::corner(278, 165), ui::corner(98, 72), ui::corner(459, 72)};
constexpr Vec2 kChestsStart{351, 210};

constexpr ui::TextStyle kHintText{27};
constexpr float kResultTime = 2;
/// Between a lost answer and the resend of a play; it doubles with each resend that goes unanswered, up to the
/// longest, so that a server that stays away or keeps turning the resends away is not asked every second for ever.
constexpr float kResendDelay = 1;
constexpr float kLongestResendDelay = 32;
// Waits run 1, 2, 4, 8, 16 and 32 seconds and then stay at 32. The limit also keeps the shift in
// sendPlay from growing past what an int can hold.
constexpr int kMostDoublings = 5;

void pulse(Node* coin)
{
    coin->run(forever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 0.8f))));
}

void dim(Node* coin)
{
    coin->setOpacity(100);
}

} // namespace

bool RewardCenterDlg::init()
{
    if (!initWithTitle("pop_reward.png"))
        return false;
    loadSheet("ui/images/reward.plist", "ui/images/reward.png");
    screenMenu_ = addOwnMenu(background);
    content_ = background->add(Node::create());

    createMain();
    // prices_ is empty until this is answered, and a tap on a game does nothing as long as it is.
    CasinoApi::getRewardConfig({this, &RewardCenterDlg::configsCallback});
    showLoading();
    return true;
}

void RewardCenterDlg::onExit()
{
    SocialDialog::onExit();
    // True when the dialog goes away between a stored result and its announcement, for example
    // while the wheel is still coming to rest. The rest of the game would otherwise learn nothing
    // of the new totals.
    if (balancesChanged_)
        announceBalances();
}

// ---- The choice of game --------------------------------------------------------------------------------------------

void RewardCenterDlg::createMain()
{
    const auto addGame = [this](const char* picture, float x, int tickets, void (RewardCenterDlg::*createScreen)()) {
        // The new screen removes the button, so it waits until the tap has been handled. Of two taps in one frame,
        // the last counts.
        const auto open = [this, createScreen] {
            stopAllActions();
            run(call(this, createScreen));
        };
        // The ticket counts passed in decide whether the button can be pressed. The server's price
        // is checked separately, when the screen is about to open.
        ui::addButton(screenMenu_, picture, ui::corner(x, 117), open)->setEnabled(dataCenter().tickets >= tickets);
    };
    clearScreen();
    addGame("reward_treasure.png", 40, 1, &RewardCenterDlg::creatTreasure);
    addGame("reward_lucky.png", 249, 2, &RewardCenterDlg::createWheel);
    addGame("reward_hat.png", 458, 10, &RewardCenterDlg::createHats);

    Sprite* tickets = ui::addPicture(content_, "reward_tickets.png", {354, 74});
    ui::addLabel(tickets, Util::formatNumber(dataCenter().tickets), {22}, {66, tickets->height() / 2});
    MenuItem* getTickets =
        ui::addButton(screenMenu_, "tab_btn.png", ui::corner(420, 51), {this, &RewardCenterDlg::getTicktsCallback});
    ui::addCaption(getTickets, "GET TICKETS", {22});
}

void RewardCenterDlg::configsCallback(const HttpResponse& response)
{
    hideLoading();
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (!answer.ok())
        return;
    // Emptied because emplace does not overwrite a price that is already there. After a failed
    // answer the prices stay as they were.
    prices_.clear();
    for (const JsonReader game : answer["games"])
        prices_.emplace(game["name"].asString(), game["cost"].asInt());
}

void RewardCenterDlg::getTicktsCallback()
{
    // The parent is looked up while the dialog still hangs on it. Under a parent that is not the
    // lobby, the dialog just closes.
    if (auto* lobby = dynamic_cast<BaseMainScene*>(parent()))
        lobby->buyCoinCallback();
    dismissAndRemove();
}

// ---- The wheel -----------------------------------------------------------------------------------------------------

void RewardCenterDlg::createWheel()
{
    if (!affordablePrice("Wheel"))
        return;
    clearScreen();
    wheel_ = content_->addAt(LuckyWheel::create(wheelValues_), {242, 216});
    // The pointer's corner is given in the wheel's own coordinates and carried over to the
    // screen's, so the pointer follows if the wheel is placed elsewhere.
    const Vec2 pointerCorner = wheel_->toParentTransform().apply(Vec2(116, 201));
    ui::addPicture(content_, "wheel_bar.png", ui::corner(pointerCorner.x, pointerCorner.y));
    ui::addTextBox(content_, "TAP THE SPIN BUTTON TO START THE BONUS", {29}, {200, 161}, {535, 278});
    MenuItem* spin =
        ui::addButton(screenMenu_, "tab_btn.png", ui::corner(450, 73), {this, &RewardCenterDlg::wheelSpin});
    ui::addCaption(spin, "SPIN", {22});

    // The first visit draws a blank wheel and asks for its values; the callback stores them and
    // calls createWheel again, which then skips this step. Later visits find the values already
    // there.
    if (wheelValues_.empty()) {
        showLoading();
        CasinoApi::getWheelConfig({this, &RewardCenterDlg::wheelConfigCallback});
    }
}

void RewardCenterDlg::wheelConfigCallback(const HttpResponse& response)
{
    hideLoading();
    const JsonReader answer = CasinoApi::readAnswer(response);
    // Too few values are dropped rather than stored, because wheelSpin takes any stored values as
    // a sign that the wheel is labelled.
    if (!answer.ok() || answer["wheels"].size() < LuckyWheel::kValueCount)
        return;
    wheelValues_ = answer["wheels"].as<std::vector<int>>();
    createWheel();
}

void RewardCenterDlg::wheelSpin(MenuItem* button)
{
    HotSoundUtil::click();
    // Nothing to win is written on the wheel yet, or a spin is still on its way.
    if (wheelValues_.empty() || spinning_)
        return;
    wheelSound_ = HotSoundUtil::wheelroll();
    // Asked again because the ticket total may have changed since the screen was drawn.
    if (!affordablePrice("Wheel"))
        return;
    // The wheel turns while the server decides; stopAt replaces this endless turn once the segment
    // is known.
    wheel_->spin();
    play(CasinoApi::wheelSpin, &RewardCenterDlg::wheelSpinCallback);
    spinning_ = true;
    button->setEnabled(false);
}

// Totals are stored at once, but the player sees them later: a second of further spinning, a
// second of slowing down, then handOver with its own two seconds.
void RewardCenterDlg::wheelSpinCallback(const JsonReader& answer)
{
    takeResult(answer);
    Util::stopEffect(wheelSound_);
    HotSoundUtil::wheelroll2();
    // Off the stage, onExit has already run and there is no one to watch the wheel, so the totals
    // are announced straight away.
    if (isOnStage())
        run(sequence(delay(1), call(this, &RewardCenterDlg::showWheelSpinResult, answer["idx"].asInt())));
    else
        announceBalances();
}

void RewardCenterDlg::showWheelSpinResult(int segment)
{
    wheel_->stopAt(segment);
    after(LuckyWheel::kStoppingTime, &RewardCenterDlg::resetSpin);
}

void RewardCenterDlg::resetSpin()
{
    spinning_ = false;
    handOver();
}

// ---- The hats ------------------------------------------------------------------------------------------------------

void RewardCenterDlg::createHats()
{
    if (!affordablePrice("Hat"))
        return;
    clearScreen();
    ui::addLabel(content_, "MATCH ANY 2！", kHintText, {348, 375});
    for (int number = 1; const ui::Spot& spot : kHatSpots)
        hats_.push_back({addChoice("hat_item.png", spot, number++, {this, &RewardCenterDlg::onChoosenHat})});
    ui::addLabel(content_, "TAP TO REVEAL YOUR PRIZE, WIN UP TO 100K！", kHintText, {348, 68});

    // Opening the screen already starts the round. With WhileShown a lost deal is asked for again
    // as long as the dialog is on stage, while a play that is settled EvenClosed goes on after
    // that.
    showLoading();
    play(CasinoApi::startHatGame, &RewardCenterDlg::startHatsCallback, Settled::WhileShown);
}

void RewardCenterDlg::startHatsCallback(const JsonReader& answer)
{
    // The price is the server's to take: an open deal is shown again without one.
    if (answer["new_tickets"].exists() && dataCenter().takes(DataCenter::Total::Tickets)) {
        dataCenter().tickets = answer["new_tickets"];
        postNotification("tickets_change");
    }

    // Counted by entry, not by value: the server may name one value twice.
    int timesHidden[kHatPrizes] = {};
    // Draws an entry for each hat and moves on to the next hat when that entry still has room;
    // otherwise the same hat draws again. The six hats are exactly three prizes times two. With
    // more hats than that the loop would never end, so the constants and kHatSpots have to change
    // together.
    for (auto hat = hats_.begin(); hat != hats_.end();) {
        // Scales a draw below 2^31 to 0, 1 or 2: a draw of 2^30 gives 3 * 2^30 >> 31, which is 1.
        // The product needs 64 bits.
        const auto entry = static_cast<int>(std::int64_t{randomness::cosmetic()} * kHatPrizes >> 31);
        if (timesHidden[entry]++ < kHatsPerPrize)
            (hat++)->prize = answer["hats"][entry];
    }
    // Set last, since it lets onChoosenHat read the prizes.
    hatsDealt_ = true;
}

// Picks are compared here, without the server, until two show the same prize; that prize is then
// sent as the play. With at most three different prizes, the fourth pick matches at the latest.
void RewardCenterDlg::onChoosenHat(MenuItem* button)
{
    HotSoundUtil::click();
    if (!hatsDealt_)
        return;
    Hat& picked = hats_[button->tag() - 1];
    // Looked up before this hat gets its coin, or it would match itself.
    const bool match =
        std::ranges::any_of(hats_, [&](const Hat& hat) { return hat.pickedCoin && hat.prize == picked.prize; });
    picked.pickedCoin = addPrizeCoin(picked.prize, button);
    button->setVisible(false);
    if (!match)
        return;

    showLoading();
    // The lambda is kept for resends, so it carries a copy of the prize and no reference into
    // hats_.
    const int prize = picked.prize;
    play([prize](const std::string& key, CasinoApi::Handler handler) { CasinoApi::chooseHatGame(prize, key, handler); },
         &RewardCenterDlg::hatsGameCallback);
    revealHats(picked.prize);
}

// Hats that were not picked show their prizes dimmed, and the matching pair pulses. A picked hat
// without a match keeps its coin as it is.
void RewardCenterDlg::revealHats(int matchedPrize)
{
    for (const Hat& hat : hats_) {
        if (!hat.pickedCoin)
            dim(addPrizeCoin(hat.prize, hat.button));
        else if (hat.prize == matchedPrize)
            pulse(hat.pickedCoin);
        ui::setAvailable(hat.button, false);
    }
}

// Has three outcomes: nothing when there are no hats or a match has been made, an empty list while
// the deal is awaited, and the prizes in the order of the hats while a deal is open.
std::optional<std::vector<int>> RewardCenterDlg::hatsOnShow() const
{
    const bool matched = std::ranges::any_of(hats_, [this](const Hat& hat) {
        // The count includes the hat itself, so a match needs more than one.
        return hat.pickedCoin && std::ranges::count_if(hats_, [&hat](const Hat& other) {
                                     return other.pickedCoin && other.prize == hat.prize;
                                 }) > 1;
    });
    if (hats_.empty() || matched)
        return std::nullopt;
    std::vector<int> prizes;
    if (hatsDealt_)
        std::ranges::transform(hats_, std::back_inserter(prizes), &Hat::prize);
    return prizes;
}

void RewardCenterDlg::hatsGameCallback(const JsonReader& answer)
{
    takeResult(answer);
    handOver();
}

// ---- The chests ----------------------------------------------------------------------------------------------------

void RewardCenterDlg::creatTreasure()
{
    if (!affordablePrice("Treasure"))
        return;
    clearScreen();
    ui::addLabel(content_, "TAP A CHEST & WIN PRIZE, WIN UP TO 100K！", kHintText, {348, 375});
    for (int number = 1; const ui::Spot& spot : kChestSpots) {
        MenuItem* chest = addChoice("treasure_item.png", spot, number++, {this, &RewardCenterDlg::onChoosenTreasure});
        // The chest's final position is read into the action before the next line moves it to the
        // start. The other way round, it would slide to where it already is.
        chest->run(moveTo(0.5f, chest->position()));
        chest->setPosition(kChestsStart);
        chests_.push_back(chest);
    }
}

void RewardCenterDlg::onChoosenTreasure(MenuItem* chosen)
{
    HotSoundUtil::click();
    // All are switched off, not just the chosen one, so that a second tap cannot start a second
    // play.
    for (MenuItem* chest : chests_)
        chest->setEnabled(false);
    showLoading();
    const int chest = chosen->tag();
    play(
        [chest](const std::string& key, CasinoApi::Handler handler) { CasinoApi::chooseTreasure(chest, key, handler); },
        &RewardCenterDlg::treasureCallback);
}

// The answer names the prizes of all three chests, in tag order. With 2 chosen, the chest tagged 2
// shows the second candidate and pulses, and the other two are dimmed.
void RewardCenterDlg::treasureCallback(const JsonReader& answer)
{
    takeResult(answer);
    // chests_ is emptied here because the buttons it points to are removed in the loop.
    for (MenuItem* chest : std::exchange(chests_, {})) {
        // A chest tapped in flight has not arrived yet, and the three coins would lie on top of each other.
        ui::place(chest, kChestSpots[chest->tag() - 1]);
        Node* coin = addPrizeCoin(answer["candidate"][chest->tag() - 1], chest);
        if (answer["chosen"] == chest->tag())
            pulse(coin);
        else
            dim(coin);
        chest->removeFromParent();
    }
    handOver();
}

// ---- What the games share ------------------------------------------------------------------------------------------

void RewardCenterDlg::clearScreen()
{
    // Pictures and texts hang on content_, buttons on screenMenu_, so a screen is gone when both
    // are empty. The dialog's own background stays.
    content_->removeAllChildren();
    screenMenu_->removeAllChildren();
}

MenuItem* RewardCenterDlg::addChoice(const std::string& picture, ui::Spot spot, int number, MenuItem::Handler handler)
{
    MenuItem* choice = Util::createMainBtnNoColored(picture, picture, 0, 0, std::move(handler), From::Frame);
    choice->setTag(number);
    return ui::add(screenMenu_, choice, spot);
}

// The button's position is used unchanged, so content_ and screenMenu_ need the same origin.
Node* RewardCenterDlg::addPrizeCoin(int prize, const Node* place)
{
    Sprite* coin = ui::addPicture(content_, "coin_item.png", place->position());
    ui::addLabel(coin, Util::formatCoins(prize), {22}, {coin->width() / 2, 19});
    return coin;
}

// Gives nothing for a game without a price, for a price of zero or less, and for one above the
// player's tickets: a price of 10 is affordable with 10 tickets and not with 9.
std::optional<int> RewardCenterDlg::affordablePrice(const std::string& game) const
{
    const auto price = prices_.find(game);
    if (price == prices_.end() || price->second <= 0 || price->second > dataCenter().tickets)
        return std::nullopt;
    return price->second;
}

// The key is made here, once for each play, and handed on to every resend. A key made in sendPlay
// would turn a resend into a new play.
void RewardCenterDlg::play(const Send& send, OnAnswer onAnswer, Settled settled)
{
    sendPlay(send, requestKey::make(), onAnswer, settled);
}

// An answer has three ways to go. A lost one, or a resend's refusal that does not name the key,
// leads to another sending; a good one goes to onAnswer; any other refusal ends the play without
// calling it.
void RewardCenterDlg::sendPlay(const Send& send, const std::string& key, OnAnswer onAnswer, Settled settled,
                               int resends)
{
    const bool resent = resends > 0;
    const auto goesOn = [this, settled] { return settled == Settled::EvenClosed || isOnStage(); };
    send(key, {this, [=, this](const HttpResponse& response) {
                   hideLoading();
                   const JsonReader answer = CasinoApi::readAnswer(response);
                   // The server refuses every copy of a play alike, naming its key; a resend refused without it was
                   // turned away alone, and an earlier copy may still be served.
                   if (!answer.exists() || (resent && !answer.ok() && answer["req"] != key)) {
                       const float wait =
                           std::min(kResendDelay * static_cast<float>(1 << std::min(resends, kMostDoublings)),
                                    kLongestResendDelay);
                       // Tested now and again when the timer fires, because the dialog may leave
                       // the stage during the wait. The Ref held by the lambda keeps a closed
                       // dialog alive for a play that is settled all the same.
                       if (goesOn())
                           resendTimer_.startOnce(wait, [=, self = Ref<RewardCenterDlg>(this)] {
                               if (goesOn())
                                   self->sendPlay(send, key, onAnswer, settled, resends + 1);
                           });
                       return;
                   }
                   if (answer.ok())
                       (this->*onAnswer)(answer);
               }});
}

// Stores without telling anyone: the screens show the result first, and the flag stays up until
// announceBalances. Each total is replaced only if the data centre takes it, and the win is kept
// for handOver.
void RewardCenterDlg::takeResult(const JsonReader& answer)
{
    win_ = answer["win"];
    DataCenter& player = dataCenter();
    if (player.takes(DataCenter::Total::Coins))
        player.setCoin(answer["new_credits"]);
    if (player.takes(DataCenter::Total::Tickets))
        player.tickets = answer["new_tickets"];
    balancesChanged_ = true;
}

void RewardCenterDlg::announceBalances()
{
    // Lowered before posting, so that a later onExit does not announce the same totals again.
    balancesChanged_ = false;
    postNotification("tickets_change");
    postNotification("credits_change");
}

void RewardCenterDlg::handOver()
{
    announceBalances();
    // The dialog has been closed in the meantime, and the announcement was all that was left to
    // do.
    if (!parent())
        return;
    // The popup hangs on the dialog's parent because it has to outlive the dialog. It is added
    // hidden, and appears when the dialog goes, after two seconds for looking at the result.
    auto* popup = parent()->add(WinCreditsrDlg::create());
    popup->setCredits(win_);
    popup->setVisible(false);
    after(kResultTime, &RewardCenterDlg::dismissAndRemove);
    // Runs on the popup's own clock, since the dialog is dismissed at the same moment.
    popup->after(kResultTime, &WinCreditsrDlg::animShow);
}
