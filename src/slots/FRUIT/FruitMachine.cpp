/*
 * Builds the same framed reels on a base and a free-spin screen, slows the later reels once
 * scatters appear, and marks the scatters that won. The holdback and the landing effects read the
 * finished result while the reels are still stopping. The result's bonus is a number of free spins
 * here, so it adds nothing to the money won.
 */
#include "slots/FRUIT/FruitMachine.h"

#include "engine/Log.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/FRUIT/SlotLogic.h"

namespace tollvane::slots::FRUIT {

using namespace engine;

namespace {

constexpr int kGameId = 15;

constexpr Size kHolderSize{1136, 640};
constexpr Vec2 kFrameCentre{568, 364};
constexpr Vec2 kFruitPile{220, 180};
constexpr PerReel<float> kReelXs{158, 322, 486, 650, 814};
constexpr float kReelY = 140;

MachineSetup fruitSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_SPRITE_SPIN",
        .autoSpinEvent = "SLOTS_ARTHUR_SPIN",
        .sheets = {"fruit/fruit", "ui/images/glow"},
        .symbolFrames = numberedFrames("fruit_item_%d.png", 0, 7,
                                       {{kWild, "fruit_item_wild.png"}, {kScatter, "fruit_item_scatter.png"}}),
        .paytableFolder = "fruit",
        .paytablePageCount = 4,
        .reel = {.size = {164, 450}, .step = 150, .clipFactor = 1.2f},
        .lineGrid = {.left = 79, .top = 590, .cell = {166, 150}},
        .trace = {.particles = "fruit/scatter_particle.plist", .color = colors::kGreen, .width = 180},
        .entryDialog = entryDialogOn("fruit/pop_dlg.png"),
        .summaryDialog = summaryDialogOn("fruit/pop_dlg.png"),
    };
}

} // namespace

FruitLoading::FruitLoading()
    : LoadingOf(kGameId, {"fruit/bg.png", "fruit/fruit.png", "fruit/bg_free_spin.png", "fruit/pop_dlg.png"})
{}

FruitMachine::FruitMachine() : MachineOf(fruitSetup(), SlotLogic::create(storedStrips())) {}

void FruitMachine::buildScene()
{
    // The ending picks the set of pictures: ".png" gives fruit_frame.png and "_free.png" gives
    // fruit_frame_free.png.
    const auto addFramedReels = [this](Node* screen, const std::string& ending) {
        Node* holder = screen->addAt(Node::create(kHolderSize), screen->middle() - kHolderSize.center());
        holder->addAt(createPicture("fruit/fruit_frame_bg" + ending), kFrameCentre);
        // The reels go between the background and the frame, so the frame and the fruit pile
        // overlap them.
        const ReelSet reels = addReels(holder, kReelXs, kReelY);
        holder->addAt(createPicture("fruit/fruit_frame" + ending), kFrameCentre);
        holder->addAt(createPicture("fruit/more_fruit" + ending), kFruitPile);
        return reels;
    };

    // The screens must exist before the reels, which are attached to their layers.
    addScreens("fruit/bg.png", "fruit/bg_free_spin.png");
    normalReels = addFramedReels(mainLayer, ".png");
    freeReels = addFramedReels(freeLayer, "_free.png");
    createControlPane();
    createLines();
    winLayer = add(Node::create());
}

StopDelays FruitMachine::freeStopDelays() const
{
    // The first scatter is enough to hold back the reels that follow it.
    return holdBackAfter(columnReaching(1, kScatter), ThemedMachine::freeStopDelays());
}

void FruitMachine::onReelLanded(ReelView& reel)
{
    if (reel.reelNo <= 3 && lastResult.window.countOnReel(kScatter, reel.column) > 0)
        playSpecialStop(reel.reelNo);
    // Two scatters win nothing, but a third would bring ten free spins, so the suspense begins at
    // two.
    passSuspenseOn(reel, countUpTo(reel.column, kScatter) >= 2);
}

int FruitMachine::freeSpinFactor() const
{
    return kFreeSpinFactor;
}

float FruitMachine::showAward()
{
    // The callback adds a log line and a glow for each scatter cell it is given.
    return coverAward(kScatter, [this](const Cell& cell) {
        logLine(" SCATTER i = %d j = %d", cell.row, cell.column);
        winLayer->addAt(createGlow(1.2f), cell.position);
    });
}

} // namespace tollvane::slots::FRUIT
