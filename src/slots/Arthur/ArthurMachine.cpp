/*
 * Describes the Arthur machine in a setup table and adds the effects of its tall figures to the
 * themed base. When a reel lands, onReelLanded compares the result with that reel's threshold,
 * flashes the figures and passes the suspense on. In free spins, freeStopDelays spreads the stops
 * by the same count of reels. These steps read lastResult, so the outcome must be drawn before the
 * reels stop.
 */
#include "slots/Arthur/ArthurMachine.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "slots/Arthur/SlotLogic.h"
#include "slots/Assets.h"
#include "slots/Effects.h"

namespace tollvane::slots::Arthur {

using namespace engine;

namespace {

constexpr int kGameId = 7;

constexpr PerReel<float> kReelXs{60, 228, 396, 564, 732};
constexpr float kReelY = 116;

/// The least award at which a reel lights its figures: that of a run which reaches it.
constexpr PerReel<int> kAwardToLight{0, 5, 10, 20, 50};
constexpr int kLastTracedReel = 4;

constexpr int kPartsOfAFigure = 3;

/// The number that a figure has in the names of its frames.
int figureNumber(int id)
{
    return kCaesar.contains(id) ? 11 : 10;
}

// The figures' ids run in threes from 0, top to bottom, so the remainder is the part:
// kCleopatraMiddle is 4 and gives arthur_item_10_1.png. Reordering the enum would mix up the
// pictures.
std::string partFrame(int id, const char* variant = "")
{
    return format("arthur_item_%d_%d%s.png", figureNumber(id), id % kPartsOfAFigure, variant);
}

std::string wildOverlay(int id)
{
    return format("arthur_item_%d_wild.png", figureNumber(id));
}

MachineSetup arthurSetup()
{
    std::map<int, std::string> symbolFrames;
    // Plain symbols count backwards from kPlum: kPlum itself takes arthur_item_0.png and
    // kColosseum, 15 - 6, takes arthur_item_9.png, which leaves 10 and 11 to the figures. The loop
    // ends before kWild, which gets no frame.
    for (int id = kCaesarTop; id <= kPlum; ++id)
        symbolFrames[id] = kFigures.contains(id) ? partFrame(id) : format("arthur_item_%d.png", kPlum - id);

    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_ARTHUR_SPIN",
        .sheets = {"arthur/arthur"},
        .symbolFrames = symbolFrames,
        .paytableFolder = "arthur",
        .paytablePageCount = 4,
        .reel = {.size = {168, 500}, .step = 125, .rowCount = 4, .clipFactor = 1.2f, .speed = 42},
        .lineGrid = {.left = 79, .top = 616, .cell = {166, 125}},
        .highlight = "choose_frame.png",
        .linePace = {.turboNeedsAutoSpin = false},
        .trace = {.particles = "arthur/test.plist", .color = colors::kRed, .width = 168},
        .entryDialog = entryDialogOn("arthur/pop_dlg.png"),
        .summaryDialog = summaryDialogOn("arthur/pop_dlg.png"),
    };
}

Node* addFrame(Node* screen)
{
    screen->addAt(createCyanFireflies(), {windowCenter().x, kReelY});
    return screen->addAt(createPicture("arthur/arthur_frame.png"), screen->middle());
}

void flashOver(Node* item, const std::string& frame)
{
    Sprite* flash = item->addAt(Sprite::create(frame), item->middle());
    // Starts transparent, so that the flash rises from nothing and has faded again after one
    // second.
    flash->setOpacity(0);
    flash->run(sequence(fadeIn(0.5f), fadeOut(0.5f)));
}

} // namespace

ArthurLoading::ArthurLoading() : LoadingOf(kGameId, {"arthur/bg.png", "arthur/arthur.png"}) {}

ArthurMachine::ArthurMachine() : MachineOf(arthurSetup(), SlotLogic::create(storedStrips())) {}

void ArthurMachine::buildScene()
{
    addScreens("arthur/bg.png", "arthur/bg_free_spin.png");
    createReels(addFrame(mainLayer), kReelXs, kReelY);
    createFreeReels(addFrame(freeLayer), kReelXs, kReelY);
    createControlPane();
    createLines();
    winLayer = add(Node::create());
}

// ---- Suspense --------------------------------------------------------------------------------------------------

int ArthurMachine::reelsWithFigures() const
{
    int count = 0;
    // The first reel without a figure ends the count, so figures on reels 1, 2 and 4 give 2.
    while (count < kReelCount && lastResult.window.countOnReel(kFigures, count) > 0)
        ++count;
    return count;
}

StopDelays ArthurMachine::freeStopDelays() const
{
    // A figure on the first reel holds all later ones back by a second, one on the second by two more, and so on.
    StopDelays delays = ThemedMachine::freeStopDelays();
    // With figures on reels 1 and 2, the five base delays grow by 0, 1, 3, 3 and 3.
    for (int reelNo = 1; reelNo <= reelsWithFigures(); ++reelNo) {
        for (int later = reelNo; later < kReelCount; ++later)
            delays[later] += reelNo;
    }
    return delays;
}

void ArthurMachine::onReelLanded(ReelView& reel)
{
    // Figures must reach this reel without a gap, and the award must be large enough as well. An
    // award of 10 lets reels 1 to 3 light, while reel 4 needs 20. The first reel needs no award.
    const bool lit = reel.reelNo <= reelsWithFigures() && lastResult.bonus >= kAwardToLight[reel.column];
    if (lit)
        lightFigures(reel);
    // Reel 3 is the last that can hand the trace on; a reel that stays dark reports false.
    passSuspenseOn(reel, lit && reel.reelNo < kLastTracedReel);
}

void ArthurMachine::lightFigures(const ReelView& reel)
{
    for (int row = 0; reel.showsRow(row); ++row) {
        if (const int id = lastResult.window.at(row, reel.column); kFigures.contains(id)) {
            flashOver(reel.getItem(row), partFrame(id, "_light"));
            flashOver(reel.getItem(row), wildOverlay(id));
        }
    }
    HotSoundUtil::reelSpecialStop1();
}

// ---- The result ------------------------------------------------------------------------------------------------

float ArthurMachine::showAward()
{
    return coverAward(kFigures);
}

void ArthurMachine::coverCell(const Cell& cell)
{
    // There may be no copy, so it is tested before use. The overlay is added after the turning
    // light.
    if (Sprite* copy = copySymbol(cell); copy && kFigures.contains(cell.id)) {
        copy->addAt(Sprite::create("wild_light.png"), copy->middle())->run(keepTurning(50));
        copy->addAt(Sprite::create(wildOverlay(cell.id)), copy->middle());
    }
}

} // namespace tollvane::slots::Arthur
