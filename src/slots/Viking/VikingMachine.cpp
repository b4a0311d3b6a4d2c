/*
 * Builds Viking's two screens and stages what surrounds a result: bonus flashes and suspense while
 * the reels land, and the storm that leads into free spins. `onReelLanded` weighs the bonuses seen
 * so far against the reels still to come. `switchToFreeScreen` draws the clouds shut, and the
 * right cloud's sequence then calls `darkCloudsCloseFinished`, which swaps the screens and parts
 * the clouds again. The lightning actions on the free layer repeat forever, so their sound checks
 * `inFreeSpins` for itself.
 */
#include "slots/Viking/VikingMachine.h"

#include "core/HotSoundUtil.h"
#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/Viking/SlotLogic.h"

namespace tollvane::slots::Viking {

using namespace engine;

namespace {

constexpr int kGameId = 8;

constexpr PerReel<float> kReelXs{39, 211, 383, 555, 727};
constexpr float kReelY = 148;

// Has to agree with the scatter table in the rules, whose first award is for three bonus symbols.
constexpr int kBonusesForFreeSpins = 3;
/// A bonus symbol on one of this many reels, from the left, slows the rest of a free spin.
constexpr int kEarlyReels = 3;
constexpr int kThunderclaps = 3;

/// Where the clouds' outer corners lie along the top of the window, in window widths.
constexpr float kLeftCloudAway = -2, kLeftCloudClosed = 0, kRightCloudClosed = 1, kRightCloudAway = 4;

MachineSetup vikingSetup()
{
    std::map<int, std::string> symbolFrames;
    for (int id = kBonus; id <= kDiamond; ++id)
        symbolFrames[id] = format("viking_item_%d.png", kDiamond - id);

    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_VIKING_SPIN",
        .sheets = {"viking/viking"},
        .symbolFrames = symbolFrames,
        .paytableFolder = "viking",
        .paytablePageCount = 4,
        .reel = {.size = {194, 468}, .step = 156, .clipFactor = 1.6f},
        .lineGrid = {.left = 79, .top = 616, .cell = {166, 156}},
        .highlight = "choose_frame.png",
        .linePace = {.turboNeedsAutoSpin = false},
        .trace = {.particles = "viking/scatter_particle.plist", .color = {222, 157, 179}, .width = 180},
        .entryDialog = {.panel = "viking/pop_dlg.png",
                        .captions = {{"freespin_awards.png", midway(200)}, {"click_start_bonus.png", midway(150)}},
                        .number = midway(320)},
        .summaryDialog = summaryDialogOn("viking/pop_dlg.png"),
    };
}

Node* addFrame(Node* screen)
{
    return screen->addAt(createPicture("viking/viking_frame.png"), screen->middle());
}

// A point on the window's top edge, measured in window widths: 0 is the left corner, 1 the right
// one, and values outside that range lie beyond the sides.
Vec2 alongTheTop(float widths)
{
    return {widths * windowSize().width, windowSize().height};
}

Action* driftTo(float widths)
{
    return sequence(delay(1), moveTo(1, alongTheTop(widths)));
}

} // namespace

VikingLoading::VikingLoading() : LoadingOf(kGameId, {"viking/bg.png", "viking/bg_free_spin.png", "viking/viking.png"})
{}

VikingMachine::VikingMachine() : MachineOf(vikingSetup(), SlotLogic::create(storedStrips())) {}

// ---- Building --------------------------------------------------------------------------------------------------

void VikingMachine::buildScene()
{
    addScreens("viking/bg.png", "viking/bg_free_spin.png");
    addStorm();
    createReels(addFrame(mainLayer), kReelXs, kReelY);
    createFreeReels(addFrame(freeLayer), kReelXs, kReelY);
    createControlPane();
    createLines();
    winLayer = add(Node::create());
    addDarkClouds();
}

void VikingMachine::addStorm()
{
    // Ends on the clear picture, so that nothing is seen of the flash during the pause before the
    // next one.
    const Frames flicker = frames({"clear.png", "lightning_0.png", "lightning_1.png", "lightning_2.png", "clear.png"});
    freeLayer->addAt(Sprite::create("lightning_0.png"), {20, 570})
        ->run(forever(sequence(delay(1), animate(flicker, 0.1f))));

    // Makes a new sequence on each call, one for either picture. Both cycles last 3.2 seconds, 1.2
    // of fading and 2 of waiting, and the right one waits a second first, so it keeps striking one
    // second after the left.
    const auto strike = [this] { return sequence(call(this, &VikingMachine::lightningAction), fadeOut(1.2f)); };
    freeLayer->addAt(createPicture("viking/lightning_left.png"), {120, 530})
        ->run(forever(sequence(strike(), delay(2))));
    freeLayer->addAt(createPicture("viking/lightning_right.png"), {940, 425})
        ->run(forever(sequence(delay(1), strike(), delay(1))));
}

void VikingMachine::addDarkClouds()
{
    // They close over everything on the screen, the tournament views too.
    const auto addCloud = [this](const std::string& picture, Vec2 anchor, float widths) {
        Sprite* cloud = addAt(createPicture(picture), alongTheTop(widths), kTournamentZ);
        cloud->setAnchor(anchor);
        // Unseen until `switchToFreeScreen` raises the opacity.
        cloud->setOpacity(0);
        return cloud;
    };
    leftCloud_ = addCloud("viking/dark_clouds_left.png", anchors::kTopLeft, kLeftCloudAway);
    rightCloud_ = addCloud("viking/dark_clouds_right.png", anchors::kTopRight, kRightCloudAway);
}

// ---- Suspense --------------------------------------------------------------------------------------------------

int VikingMachine::symbolZOrder(int id) const
{
    return id == kBonus ? 2 : 0;
}

// A first bonus on column 2 leaves two reels, just enough for three bonuses at one to a reel, so
// the later stops are held back. From column 3 on the usual delays stand.
StopDelays VikingMachine::freeStopDelays() const
{
    const StopDelays usual = ThemedMachine::freeStopDelays();
    const int column = columnReaching(1, kBonus);
    return column < kEarlyReels ? holdBackAfter(column, usual) : usual;
}

void VikingMachine::onReelLanded(ReelView& reel)
{
    const int bonuses = countUpTo(reel.column, kBonus);
    // Counts one bonus for each reel still to come. One bonus at reel number 3 gives 1 + 2 = 3, so
    // it flashes; one at reel number 4 gives 1 + 1 = 2, so it does not.
    const bool withinReach = bonuses + (kReelCount - reel.reelNo) >= kBonusesForFreeSpins;
    for (int row = 0; withinReach && reel.showsRow(row); ++row) {
        if (lastResult.window.at(row, reel.column) == kBonus)
            onResetBonus(reel, row);
    }
    // Reached for each landing, even with no bonus within reach; the flag is true once two bonuses
    // are down and one more would win.
    passSuspenseOn(reel, bonuses >= kBonusesForFreeSpins - 1);
}

void VikingMachine::onResetBonus(const ReelView& reel, int row)
{
    winLayer->addAt(createBurst(symbolFrame(kBonus)), reel.getItemPosition(row));
    HotSoundUtil::reelSpecialStop1();
}

// ---- The result ------------------------------------------------------------------------------------------------

float VikingMachine::showAward()
{
    return coverAward(kBonus);
}

void VikingMachine::coverCell(const Cell& cell)
{
    // `copySymbol` may give null, so the pointer is tested before the wild gets its word.
    if (Sprite* copy = copySymbol(cell); copy && cell.id == kWild) {
        Sprite* word = copy->addAt(Sprite::create("wild_0.png"), copy->middle() - Vec2(0, 30));
        word->run(forever(sequence(animate(frames("wild_%d.png", 1, 7), 0.2f), delay(1))));
    }
}

// ---- The storm -------------------------------------------------------------------------------------------------

void VikingMachine::switchToFreeScreen()
{
    leftCloud_->setOpacity(255);
    rightCloud_->setOpacity(255);
    // `place` puts the cloud at its far position before the drift. Both clouds take two seconds,
    // one of delay and one of movement, so a callback on the right one alone is enough to know
    // that both have closed.
    leftCloud_->run(sequence(place(alongTheTop(kLeftCloudAway)), driftTo(kLeftCloudClosed)));
    rightCloud_->run(sequence(place(alongTheTop(kRightCloudAway)), driftTo(kRightCloudClosed),
                              call(this, &VikingMachine::darkCloudsCloseFinished)));
}

void VikingMachine::darkCloudsCloseFinished()
{
    // The swap comes first, while the clouds are shut; the delay in `driftTo` keeps the new screen
    // covered for another second.
    showScreen(true);
    leftCloud_->run(driftTo(kLeftCloudAway));
    rightCloud_->run(driftTo(kRightCloudAway));
    HotSoundUtil::freeSpinBackMusic();
}

void VikingMachine::lightningAction()
{
    // The remainder is 0, 1 or 2, which is the number in the sound's name.
    if (inFreeSpins)
        playSound(format("viking/lightning_%d", static_cast<int>(randomness::cosmetic() % kThunderclaps)));
}

} // namespace tollvane::slots::Viking
