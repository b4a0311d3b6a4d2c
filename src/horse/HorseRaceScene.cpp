/*
 * Shows a running race and follows it through the server's status answers. init builds the slot
 * machine, the jackpot box and one horse with one standings row per racer, and `racers_` ties both
 * to the player's id. Each answer then moves the horses by its events and the rows by its
 * standings, and either leaves for the slot room, finishes the race or asks again later. Once the
 * race has finished, further answers are ignored and the result dialog leads back to the slot
 * room.
 */
#include "horse/HorseRaceScene.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "horse/HorseRacingView.h"
#include "horse/HorseRequests.h"
#include "horse/HorseResultDialog.h"
#include "horse/HorseSlotsScene.h"
#include "rooms/PartwiseDrawing.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/Layout.h"

using namespace engine;
using namespace contest;

namespace {

// The player's own horse lies above the others, which are at 0, and the result lies above
// everything added here.
constexpr int kOwnHorseZ = 2;
constexpr int kResultZ = 6;
constexpr float kRidersX = 246;
constexpr float kMarkerX = 136;

float yOfRow(int row)
{
    // Row 0 is the top one, at 404; row 3 lies at 404 - 114 = 290.
    return static_cast<float>(404 - 38 * row);
}

void slideTo(Node* node, Vec2 position)
{
    // An earlier slide that is still running would pull against the new one. For the own marker
    // this also ends the endless sway that addRacers starts.
    node->stopAllActions();
    node->run(moveTo(0.2f, position));
}

} // namespace

bool HorseRaceScene::init(const HorseRacingInfo& info)
{
    // The bets come from the last join, as the data centre holds it, and not from `info`, so the
    // join must be stored before the scene is made.
    initRound(HorseDataCenter::shardCenter()->raceInfo.horsebetrange);
    // The sheets must be loaded before the horses and riders ask for their pictures by frame name.
    loadPackSheet("horse_racing/horse_racing_icons.plist");
    loadPackSheet("horse_racing/horse_racing.plist");
    addAt(packSprite("horse_racing/racing_bg.png"), windowCenter());
    addMachine();

    Node* field = addCentredArea(this);
    // The jackpot and the standings lie apart from each other and from the track, so they go under the horses, part
    // by part.
    Node* boxes = field->add(PartwiseNode::create(field->size()));
    jackpot = ui::addPicture(boxes, "horse_racing_jackpot_bg.png", {246, 470});
    jackpotLabel_ = ui::addLabel(jackpot, "$0", {.size = 26, .font = ui::kPlainFont}, {106, 26});
    addRacers(field, boxes, info);
    return true;
}

void HorseRaceScene::addMachine()
{
    WowWheel::Symbols symbols = symbolsNamed("horse_racing_item_%d.png");
    // The last symbol has a picture of its own instead of a numbered one. This has to happen
    // before the wheels get the symbols.
    symbols.rbegin()->second = "horse_racing_item_bonus.png";
    wheels = addWheels(addCentredArea(this, WheelRow::create()), {160, 336}, symbols, 444, 136);
    winLines = add(Node::create(windowSize()));
    addControls(addCentredArea(this), {.prefix = "horse_racing_",
                                       .spin = {605, 112},
                                       .maxBet = {718, 126},
                                       .addBet = {440, 112},
                                       .reduceBet = {510, 112},
                                       .addCoins = {680, 188},
                                       .bet = {514, 148},
                                       .coins = {584, 186},
                                       .win = {628, 148},
                                       .textColor = colors::kWhite});
}

void HorseRaceScene::addRacers(Node* area, Node* riders, const HorseRacingInfo& info)
{
    for (int row = 0; row < std::ssize(info.racers); ++row) {
        const RacingUserInfo& racer = info.racers[row];
        auto* horse =
            area->addAt(HorseRacingView::create(racer.hid), area->middle(), racer.uid.isOwn() ? kOwnHorseZ : 0);
        // The total must be set before the first distance, as a horse without one ignores
        // setDistance.
        horse->setTotalDistance(racer.distance);
        auto* rider = riders->addAt(HorseRider::create(racer.hid, racer.nick, racer.avatid), {kRidersX, yOfRow(row)});
        racers_[racer.uid] = {horse, rider};
    }

    // The marker stays at the top row if the standings do not name the player.
    ownMarker_ = ui::addPicture(area, "horse_racing_me.png", {kMarkerX, yOfRow(0)});
    // The rows above follow the list of racers; this puts them in the order of the race. A racer
    // with no standing keeps the first row given and stays at the start.
    for (int row = 0; row < std::ssize(info.statuses); ++row) {
        const RacingUserStatus& standing = info.statuses[row];
        if (const Racer* racer = racerOf(standing.uid)) {
            racer->rider->setY(yOfRow(row));
            // Without animation the horse appears at once where it has got to, rather than running
            // there from the start.
            racer->horse->setDistance(standing.distance, false, false);
        }
        if (standing.uid.isOwn())
            ownMarker_->setY(yOfRow(row));
    }
    ownMarker_->run(forever(sequence(moveBy(0.2f, {-10, 0}), moveBy(0.2f, {10, 0}))));
}

void HorseRaceScene::onEnterTransitionDidFinish()
{
    loopMusic("horse_racing/sound/horse_racing_background");
    onStatusUpdate();
}

Sprite* HorseRaceScene::createHighlight(const std::string& symbol, Color) const
{
    // The symbol's own picture serves as the light, so the tint is not used.
    return asLight(Sprite::fromFrame(symbol));
}

const HorseRaceScene::Racer* HorseRaceScene::racerOf(const PlayerId& uid) const
{
    // Nobody's id counts as absent without a search. The pointer stays good because `racers_` is
    // filled in init and not changed afterwards.
    const auto found = uid.isNobody() ? racers_.end() : racers_.find(uid);
    return found == racers_.end() ? nullptr : &found->second;
}

// ---- The race ------------------------------------------------------------------------------------------------------

SocialSlotsRequest* HorseRaceScene::createSpinRequest(int bet)
{
    return HorseRacingSpinAPI::create(this, bet);
}

SocialSlotsRequest* HorseRaceScene::createStatusRequest()
{
    return HorseStatusAPI::create(this, lastEventId_);
}

void HorseRaceScene::onStatus(ContestStatusAPI& answer)
{
    // An answer that was still on its way when the race finished must not move anything or finish
    // it twice.
    if (ended)
        return;
    // The cast relies on createStatusRequest making nothing but HorseStatusAPI.
    auto& status = static_cast<HorseStatusAPI&>(answer);
    takeSpin(status);
    showCoins();

    HorseRacingInfo race = status.getRacingInfo();
    lastEventId_ = race.lastEventId; // back at 0 it brings old moves again, which the horses ignore
    jackpotLabel_->setText(dollars(race.jackpotchip));
    for (const RacingEvent& event : race.events) {
        if (const Racer* racer = racerOf(event.uid))
            racer->horse->setDistance(event.distance, event.speeduplvl > 0, true);
    }
    showStandings(race.statuses);

    // A reference, so the new id outlives this scene and the same end cannot finish the next race:
    // after 7, a status with 8 ends this race, and the next one needs at least 9.
    int& knownEndId = HorseDataCenter::shardCenter()->lastEndId;
    // Checked first, so a player who is not among the racers leaves without a result. Neither
    // leaving nor finishing polls again.
    if (!containUser(PlayerId::own(), race.racers)) {
        back2SlotsScene();
    } else if (knownEndId < status.getEndId()) {
        knownEndId = status.getEndId();
        finish(std::move(race.results));
    } else {
        pollLater();
    }
}

// Takes standings and results alike, as it needs only their `uid`. Both lists have the best first,
// so the index is the row.
template <class Entry>
void HorseRaceScene::showStandings(const std::vector<Entry>& standings)
{
    for (int row = 0; row < std::ssize(standings); ++row) {
        if (const Racer* racer = racerOf(standings[row].uid))
            slideTo(racer->rider, {kRidersX, yOfRow(row)});
        if (standings[row].uid.isOwn())
            slideTo(ownMarker_, {kMarkerX, yOfRow(row)});
    }
}

void HorseRaceScene::finish(std::vector<RacingUserInfo> results)
{
    ended = true;
    // Kept in the scene because the dialog opens only two seconds later, when the answer's data is
    // gone.
    results_ = std::move(results);
    showStandings(results_);
    closeSpinMonitor();
    after(2, &HorseRaceScene::showResult);
}

void HorseRaceScene::showResult()
{
    // The dialog's callback is what takes the player back to the slot room.
    CCLayerDialog::open(this, HorseResultDialog::create(results_, [this] { back2SlotsScene(); }), kResultZ);
}

void HorseRaceScene::back2SlotsScene()
{
    Util::replaceScene(HorseSlotsScene::scene(0));
}
