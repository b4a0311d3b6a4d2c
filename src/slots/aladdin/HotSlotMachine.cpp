/*
 * Runs the aladdin machine from the start of a spin to the display of its win. `startReels` leads
 * to `doSpin`, which draws the outcome and then picks the way on: ordinary spins go through
 * `playOutcome`, while free spins and those that set off hot re-spins stop their reels here on a
 * timer. All of them meet in `showSpinResult`, which either goes on with the re-spins or shows the
 * win through `statusShow`. `reSpinCount_` marks a re-spin throughout, and `collectionDue_`
 * settles whether the end of a series or the server's answer opens the lamp collection.
 */
#include "slots/aladdin/HotSlotMachine.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/aladdin/HotSlotReel.h"
#include "slots/aladdin/LampCollection.h"
#include "slots/aladdin/SlotLogic.h"

#include <utility>

namespace tollvane::slots {

using namespace engine;
using namespace aladdin;

namespace {

constexpr int kGameId = 1;

/// Lamps count towards free spins' suspense, and fly to the collection, only from these first reels.
constexpr int kLampReels = 3;

constexpr float kStopGap = 0.3f;

std::string art(const char* name)
{
    return std::string("ui/images/aladdin/") + name;
}

// Frame names and symbol ids do not match in wording: `kBoat` is drawn by "Flying-carpet.png" and
// `kWild` by "monkey.png". This table is the place to look up which picture a symbol has.
MachineSetup aladdinSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_ALADIN_SPIN",
        .sheets = {art("hotslot"), art("smoke1"), art("smoke2"), art("smoke3"), art("smoke4"), art("demon_anima"),
                   art("hotwild"), art("hotlamp"), "ui/images/starlight", art("aladdin_collection"), "ui/images/glow"},
        .symbolFrames = {{kScroll, "Aladdin.png"},
                         {kPegasus, "book.png"},
                         {kBoat, "Flying-carpet.png"},
                         {kHelmet, "wizard.png"},
                         {kHarp, "machete.png"},
                         {kVase, "model.png"},
                         {kGoldCoin, "Sir.png"},
                         {kSilverCoin, "princess.png"},
                         {kBronzeCoin, "The-treasure-chest.png"},
                         {kWreath, "snake.png"},
                         {kZeus, "The-lamp-god.png"},
                         {kWild, "monkey.png"},
                         {kBonus, "lamp.png"}},
        .paytableFolder = "ui/images/aladdin",
        .paytablePageCount = 3,
        .reel = {.size = {150, 527}, .step = 132, .rowCount = 4, .clipFactor = 1.7f},
        .lineGrid = {.left = 99, .top = 635, .cell = {150, 132}},
        .linePace = {.normal = 2.1f, .turbo = 0.6f},
        .trace = {.particles = art("scatter_particle.plist"),
                  .color = {222, 157, 179},
                  .width = 150,
                  .emitters = 1,
                  .duration = 2},
        .entryDialog = {.panel = art("hot_dlg.png"),
                        .captions = {{"freespin_awards.png", cornerAt(350, 114)}},
                        .number = at(502, 330),
                        .numberScale = 1.5f},
        .summaryDialog = {.panel = art("hot_dlg.png"),
                          .captions = {{"creditswon.png", cornerAt(339, 320)}},
                          .number = at(516, 268),
                          .numberScale = 0.8f},
        .bigWinDelay = 8.0f,
        .summaryDelay = 6.0f,
    };
}

Sprite* createBurningLamp()
{
    return createLoop("hot_lamp_%d.png", 1, 13);
}

} // namespace

HotLoading::HotLoading()
    : LoadingOf(kGameId, {art("hotslot.png"), art("smoke1.png"), art("smoke2.png"), art("smoke3.png"),
                          art("smoke4.png"), art("demon_anima.png"), art("hotwild.png"), art("hotlamp.png"),
                          art("fs_bg.png"), art("bg.png"), art("reel_bg.png"), art("hot_bg.png")})
{}

HotSlotMachine::HotSlotMachine() : MachineOf(aladdinSetup(), SlotLogic::create(storedStrips())) {}

void HotSlotMachine::buildScene()
{
    addBackgrounds(art("fs_bg.png"), art("bg.png"));
    mainLayer = add(createCentredLayer());
    Sprite* reelFrame = mainLayer->add(createPicture(art("reel_bg.png")));
    Util::setPos(reelFrame, 0, 0);
    hotFrame_ = reelFrame->add(createPicture(art("hot_bg.png")));
    Util::setPos(hotFrame_, 0, 0);
    hotFrame_->setVisible(false);
    stickyLayer_ = add(Node::create());

    currentReels = addReels(reelFrame, {100, 252, 402, 553, 707}, 108);
    createControlPane();
    currentLine = addLinePainter(mainLayer, setup.lineGrid);
    winLayer = add(Node::create());
    lampLayer_ = add(Node::create());
    // Without a target there is no collection, so `collection_` stays null and its users have to
    // check for that.
    if (dataCenter().free_spin_game.max > 0)
        collection_ = add(LampCollection::create([this] { animinCoin(true); }));
}

ReelView* HotSlotMachine::createReel(int column, const ReelGeometry& geometry)
{
    return make<HotSlotReel>(*this, column, geometry);
}

// The cast holds because `createReel` makes nothing but `HotSlotReel`.
HotSlotReel& HotSlotMachine::reel(int column) const
{
    return static_cast<HotSlotReel&>(*currentReels[column]);
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void HotSlotMachine::clearSpinDisplay()
{
    audio::stopAllEffects();
    lampLayer_->removeAllChildren();
    // The stuck genies and wilds have to outlast the clearing between re-spins; any other spin
    // starts without them.
    if (!isHotSpin())
        stickyLayer_->removeAllChildren();
    HotMachine::clearSpinDisplay();
}

bool HotSlotMachine::payForSpin()
{
    // A re-spin answers true before the base class is asked, so it goes ahead without a stake.
    return isHotSpin() || HotMachine::payForSpin();
}

void HotSlotMachine::startReels()
{
    if (isHotSpin()) {
        startHotReels();
    } else {
        HotSoundUtil::spinBackMusic(kGameId);
        for (ReelView* view : currentReels)
            view->start();
    }
    // The reels turn for a second before the outcome is drawn.
    after(1, &HotSlotMachine::doSpin);
}

void HotSlotMachine::doSpin()
{
    slotState = SlotState::kSpinning;
    // The draw comes before the choice below, which depends on `lastResult.hot`, and before the
    // stops, whose timing depends on the window.
    drawOutcome();
    // Asked first, because a re-spin can also run within free spins and must still take the hot
    // way.
    if (isHotSpin())
        after(stopHotReels(), &HotSlotMachine::showSpinResult);
    else if (inFreeSpins || lastResult.hot)
        after(stopUnreportedReels(), &HotSlotMachine::announceResult);
    else
        playOutcome(getTotalBet());
}

/// Each of the first two reels that carries the run of lamps on holds the later ones back by a second. Answers when
/// the result is due.
float HotSlotMachine::stopUnreportedReels()
{
    // Counts lamps from the first reel on and ends at the first reel without one, so a lamp on the
    // second reel alone delays nothing.
    int lampRun = 0;
    while (lampRun < 2 && lastResult.window.countOnReel(kBonus, lampRun) > 0)
        ++lampRun;

    float wait = 0;
    for (int column = 0; column < kReelCount; ++column) {
        // With lamps on the first two reels, the five stops come at 0.3, 1.6, 2.9, 3.2 and 3.5
        // seconds, and the result is due at 4.3. Without any lamps the last stop is at 1.5 and the
        // result due at 2.3.
        wait = kStopGap * (column + 1) + std::min(column, lampRun);
        reel(column).test(wait);
    }
    return wait + kStopGap + 0.5f;
}

void HotSlotMachine::onSpinSubmited()
{
    if (collection_) {
        collection_->showBonus();
        if (collection_->hasNews()) {
            spinSubmitting = true; // until the collection has shown them
            // While `collectionDue_` is set, the end of the series opens the collection, and a
            // call from here would come too early.
            if (!collectionDue_)
                delayShowCollection();
        }
    }
    // The exchange clears the flag even when nothing was won, so it cannot carry over to the
    // answer for a later spin.
    if (std::exchange(answerOnly_, false) && lastResult.totalWin > 0)
        animinCoin(true);
    HotMachine::onSpinSubmited();
}

void HotSlotMachine::onReelLanded(ReelView& landed)
{
    // Goes on only while the lamps keep pace with the reels: when reel 2 lands, the count up to it
    // must be 2. Later reels than the third are passed over.
    if (landed.reelNo > kLampReels || countUpTo(landed.column, kBonus) != landed.reelNo)
        return;
    playSpecialStop(landed.reelNo);
    // The light moves on to the next reel only if a lamp there would still count.
    if (landed.reelNo < kLampReels)
        reelStarlight(landed.reelNo + 1);
    for (const Cell& lamp : cellsShowing(kBonus)) {
        if (lamp.reel == &landed)
            landed.getItem(lamp.row)->run(pulse());
    }
}

// ---- Its result ------------------------------------------------------------------------------------------------

void HotSlotMachine::announceResult()
{
    // The opening sound gets a second before the re-spins begin; other results follow at once.
    if (lastResult.hot) {
        HotSoundUtil::hotStart();
        after(1, &HotSlotMachine::showSpinResult);
        return;
    }
    if (lastResult.totalWin > 0)
        HotSoundUtil::winning();
    showSpinResult();
}

void HotSlotMachine::showSpinResult()
{
    PlatformAPI::showAppLovin();
    Util::stopBackMusic();
    // The running series is asked about first. In the other order, a re-spin whose own draw is hot
    // would begin the series again and lose the cells that have stuck.
    if (isHotSpin())
        continueHotSpins();
    else if (lastResult.hot)
        beginHotSpins();
    else
        statusShow();
}

void HotSlotMachine::statusShow()
{
    finishSpin();
    const std::int64_t win = lastResult.totalWin;
    showWin(win);
    // Within free spins, neither the coins nor the big win are started from here.
    if (!inFreeSpins && win > 0) {
        animinCoin(true);
        if (isBigWin(win))
            queueBigWin(win);
    }
    awardFreeSpins(lastResult.freeSpins);
    circleWinAnim();
    // Queued after the big win, so that the summary of the series comes behind it.
    if (isSeriesSpent())
        queueFreeWon();
    ifNoAndExecute();
    checkStatus();
}

float HotSlotMachine::showAward()
{
    if (lastResult.freeSpins > 0) {
        for (const Cell& lamp : cellsShowing(kBonus)) {
            // The symbol on the reel is hidden because a burning lamp takes its place at the same
            // position.
            lamp.reel->hideItem(lamp.row);
            lampLayer_->addAt(createBurningLamp(), lamp.position);
            lampLayer_->addAt(createGlow(), lamp.position);
        }
    }
    return 0;
}

// Genies and lamps are replaced by animated loops. A wild keeps a copy of its symbol with the word
// on top, and the plain symbols turn over.
void HotSlotMachine::coverCell(const Cell& cell)
{
    switch (cell.id) {
    case kZeus: winLayer->addAt(createLoop("demon_%d.png", 1, 7), cell.position); break;
    case kBonus: winLayer->addAt(createBurningLamp(), cell.position); break;
    case kWild:
        copySymbol(cell);
        winLayer->addAt(createWildWord(), cell.position);
        break;
    default: copySymbol(cell)->run(turnOver());
    }
}

void HotSlotMachine::frameCell(const Cell& cell, Color color)
{
    Sprite* frame = winLayer->addAt(Sprite::create(setup.highlight), cell.position);
    frame->setColor(color);
    frame->run(blink(2, 5));
}

void HotSlotMachine::checkFree()
{
    // A series that is due opens its entry dialog before any of its spins. Within a series the
    // next spin follows after two seconds, and only when no free spins are left does the base
    // class take over.
    if (isSeriesDue()) {
        queueFreeEnter();
        ifNoAndExecute();
    } else if (getFreeSpinNum() > 0) {
        delayPreSpin(2);
    } else {
        HotMachine::onLinesShown();
    }
}

// ---- Free spins and the collection -----------------------------------------------------------------------------

void HotSlotMachine::unsetEnterFree()
{
    // The burning lamps that `showAward` laid out go when the entry dialog is done with.
    lampLayer_->removeAllChildren();
    HotMachine::unsetEnterFree();
}

void HotSlotMachine::onSeriesBegun()
{
    hotFrame_->setVisible(true);
    HotMachine::onSeriesBegun();
}

void HotSlotMachine::showFreeWon()
{
    // Set before the summary opens, so that an answer which arrives while it is on screen does not
    // bring up the collection over it.
    collectionDue_ = collection_ != nullptr;
    HotMachine::showFreeWon();
}

void HotSlotMachine::onSeriesEnded()
{
    hotFrame_->setVisible(false);
    HotMachine::onSeriesEnded();
    circleWinAnim();
    // From here `delayShowCollection` clears `collectionDue_`. If the answer has arrived, its news
    // is shown; if not, `onSpinSubmited` finds the flag cleared and opens the collection later.
    if (collection_)
        collection_->after(0.5f, [this] { delayShowCollection(); });
}

void HotSlotMachine::delayShowCollection()
{
    collectionDue_ = false; // an answer that is still on its way will come here by itself
    if (!collection_->hasNews())
        return;

    // Lamps beyond the third reel do not count, so they do not fly either.
    std::vector<Vec2> lamps;
    for (const Cell& lamp : cellsShowing(kBonus)) {
        if (lamp.column < kLampReels)
            lamps.push_back(lamp.position);
    }
    // Play resumes only when the news has been shown, which is also when `spinSubmitting` is
    // released. With no news the function has returned above and leaves that flag alone.
    collection_->showNews(lamps, [this] {
        spinSubmitting = false;
        animinCoin(false);
        resumePlay();
    });
}

} // namespace tollvane::slots
