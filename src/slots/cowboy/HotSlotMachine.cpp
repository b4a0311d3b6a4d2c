/*
 * Runs the cowboy machine, in which one star count ties the parts together. clearSpinDisplay sets
 * it to zero, each eliminate raises it, concludeChain turns it into free spins and doSubmitSpin
 * reports it. Removed items fly to the newest star, and from there badges fly on to the collection
 * if there is one. During a free spin series the stars are also added up, and settleSeries puts
 * that total in the count's place for the base class.
 */
#include "slots/cowboy/HotSlotMachine.h"

#include "core/DataCenter.h"
#include "engine/Actions.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/cowboy/CowboyBadge.h"
#include "slots/cowboy/EmblemCollection.h"
#include "slots/cowboy/HotSlotReel.h"
#include "slots/cowboy/SlotLogic.h"
#include "slots/cowboy/Stages.h"
#include "ui/Layout.h"

namespace tollvane::slots::cowboy {

using namespace engine;

namespace {

constexpr int kGameId = 2;
constexpr float kDropTime = 2;
constexpr int kBadgeZ = 10;

struct Star {
    ui::Spot spot;
    std::string_view name;

    // An unlit star has an underscore before the extension: cowboy_star7 uses cowboy_star7_.png
    // until it is lit.
    std::string frame(bool lit) const { return std::string(name) + (lit ? ".png" : "_.png"); }
};

// clang-format off
constexpr Star kStars[] = {
    {ui::corner(150, 522), "cowboy_star"},
    {ui::corner(228, 522), "cowboy_star"},
    {ui::corner(305, 525), "cowboy_star"},
    {ui::corner(377, 526), "cowboy_star7"},
    {ui::corner(538, 525), "cowboy_star10"},
    {ui::corner(609, 523), "cowboy_star15"},
    {ui::corner(682, 523), "cowboy_star25"},
    {ui::corner(754, 521), "cowboy_star50"},
};
// clang-format on

/// One more is counted than there are stars to light.
constexpr int kMostStars = std::size(kStars) + 1;

// The line grid's cell height and the reel's step are both 132, so the lines pass through the
// symbols; change them together.
MachineSetup cowboySetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_COW_SPIN",
        .sheets = {"cowboy/cowboy", "cowboy/cowboy_wild", "ui/images/glow"},
        .symbolFrames = {{kJackpot, "beer.png"},
                         {kFarm, "cactus.png"},
                         {kTrailer, "cowgirl.png"},
                         {kChicken, "gun.png"},
                         {kMilk, "horse.png"},
                         {kMailbox, "robber.png"},
                         {kShack, "mayor.png"},
                         {kTruck, "riding boots.png"},
                         {kWild, "lizard.png"},
                         {kCharacter, "sheriff.png"}},
        .paytableFolder = "cowboy",
        .paytablePageCount = 3,
        .reel = {.size = {160, 400}, .step = 132, .itemCount = 3, .clipFactor = 1.7f},
        .lineGrid = {.left = 79, .top = 508, .cell = {166, 132}},
        .entryDialog = {.panel = "cowboy_dlg.png",
                        .captions = {{"freespin_awards.png", cornerAt(292, 86)}},
                        .number = at(451, 241)},
        .summaryDialog = {.panel = "cowboy_dlg.png",
                          .captions = {{"creditswon.png", cornerAt(250, 244)}},
                          .number = at(441, 200),
                          .numberScale = 0.8f},
        .bigWinDelay = 5.2f,
        .summaryDelay = 5.5f,
    };
}

} // namespace

CowboyLoading::CowboyLoading()
    : LoadingOf(kGameId, {"cowboy/cowboy.png", "cowboy/cowboy_wild.png", "cowboy/bg.png", "cowboy/bg_dark.png",
                          "cowboy/reel_bg.png"})
{}

HotSlotMachine::HotSlotMachine() : MachineOf(cowboySetup(), SlotLogic::create(storedStrips()), kDropTime) {}

void HotSlotMachine::buildScene()
{
    Sprite* animal = createPicture(stageNumbered(0).picture);

    addBackgrounds("cowboy/bg.png", "cowboy/bg_dark.png");
    // Added before mainLayer, so the signs hang behind the reels. Without a collection the pointer
    // stays null and the animal keeps the picture of stage 0.
    if (dataCenter().free_spin_game.max > 0)
        collection_ = add(EmblemCollection::create(animal));
    mainLayer = add(createCentredLayer());
    Sprite* reelFrame = ui::add(mainLayer, createPicture("cowboy/reel_bg.png"), ui::corner(0, 0));
    mainLayer->addAt(animal, {480, 576});

    currentReels = addReels(reelFrame, {75, 237, 402, 563, 727}, 108);
    createControlPane();
    currentLine = addLinePainter(mainLayer, setup.lineGrid);
    winLayer = add(Node::create());
    // Pushed in the order of kStars, because lightStars uses one index for both.
    for (const Star& star : kStars)
        stars_.push_back(ui::addPicture(mainLayer, star.frame(false), star.spot));
}

ReelView* HotSlotMachine::createReel(int column, const ReelGeometry& geometry)
{
    return make<HotSlotReel>(*this, column, geometry);
}

// ---- A chain ---------------------------------------------------------------------------------------------------

void HotSlotMachine::clearSpinDisplay()
{
    CascadeMachine::clearSpinDisplay();
    lightStars(0);
}

void HotSlotMachine::animateWinner(Sprite& copy, const Cell& cell)
{
    // A wild gets a loop laid over its cell, while other winners turn over their own copy.
    if (cell.id == kWild)
        winLayer->addAt(createLoop("wild_%d.png", 1, 19), cell.position);
    else
        copy.run(turnOver());
}

void HotSlotMachine::playCascadeStep(PayLine& removed)
{
    // lastResult changes at once, while the cells leave the screen only when eliminate runs later.
    logicAs<SlotLogic>().reCaculate(getBet(), lastResult, removed);
    after(isHurried() ? 1.5f : 3, &HotSlotMachine::eliminate);
}

void HotSlotMachine::eliminate()
{
    // The star is counted before the base class removes anything, so items that fly afterwards
    // head for the new one. The count stops at 9 with eight stars to light; 8 and 9 both light
    // them all and both win 40 free spins.
    lightStars(std::min(getStarId() + 1, kMostStars));
    CascadeMachine::eliminate();
}

void HotSlotMachine::flyItemToStar(Vec2 position, int id)
{
    const float time = isHurried() ? 0.5f : 1;
    // The item reaches the star after 0.8 of the time and goes on shrinking there for the rest.
    Action* flight = spawn(exponentialOut(moveTo(0.8f * time, getCurrentStarPosition())), scaleTo(time, 0.1f));
    // Each item that arrives sends off a badge of its own.
    winLayer->addAt(Sprite::create(symbolFrame(id)), position)
        ->run(sequence(flight, hideSelf(), call(this, &HotSlotMachine::flyBadge)));
}

int HotSlotMachine::concludeChain()
{
    // Added up here because the count goes back to zero when the display is cleared.
    if (inFreeSpins)
        freeSpinStars_ += getStarId();
    // Five stars give 10 free spins; three give none.
    return freeSpinsFor(getStarId());
}

// ---- The stars -------------------------------------------------------------------------------------------------

void HotSlotMachine::lightStars(int count)
{
    // The number is kept even where it exceeds the stars on show, since awards and reports read
    // it.
    setStarId(count);
    for (int index = 0; index < std::ssize(stars_); ++index)
        stars_[index]->setPicture(kStars[index].frame(index < count));
}

Vec2 HotSlotMachine::getCurrentStarPosition() const
{
    // A count of 0 is taken as the first star and 9 as the eighth, so the index stays within the
    // list. The place is given in world terms because the caller may draw in another layer.
    return stars_[std::clamp<int>(getStarId(), 1, std::ssize(stars_)) - 1]->worldPosition();
}

void HotSlotMachine::flyBadge()
{
    if (!collection_)
        return;
    // The badge flies in the layout's own coordinates, so the star's world position is converted
    // back.
    mainLayer->add(CowboyBadge::create(), kBadgeZ)->flyFrom(mainLayer->toLocal(getCurrentStarPosition()));
    playSound("cowboy/sound/collecting");
}

// ---- Reports and free spins ------------------------------------------------------------------------------------

void HotSlotMachine::doSubmitSpin(int gameId, int bet, int totalBet, std::int64_t creditWon, int)
{
    CascadeMachine::doSubmitSpin(gameId, bet, totalBet, creditWon, getStarId());
}

void HotSlotMachine::onSpinSubmited()
{
    if (collection_) {
        collection_->refresh();
        animinCoin(true);
    }
    CascadeMachine::onSpinSubmited();
}

void HotSlotMachine::onSeriesBegun()
{
    updateWinShow();
    // Without this, stars from an earlier series would be added to this one's total.
    freeSpinStars_ = 0;
    CascadeMachine::onSeriesBegun();
}

void HotSlotMachine::settleSeries()
{
    // Series spins with 3, 5 and 2 stars leave 2 lit but count as 10. The total stands in only
    // during the base class's call, which must read it before returning. setStarId leaves the
    // pictures alone, so the stars on show do not flicker, and the lit number is put back to match
    // them.
    const int lit = getStarId();
    setStarId(freeSpinStars_);
    CascadeMachine::settleSeries();
    setStarId(lit);
}

} // namespace tollvane::slots::cowboy
