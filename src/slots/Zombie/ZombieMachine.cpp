/*
 * Builds the zombie slot's scene and carries its held wilds from spin to spin. Every wild that is
 * kept has two sides that must agree: a hold count in a grid, and a picture on the layer that
 * belongs to it. When the reels start, the pictures are rebuilt from the grid; the draw then
 * receives the same grid, and wilds that land add the pictures still lacking. A bet change cuts in
 * on this cycle, as it first asks whether to let the held wilds go.
 */
#include "slots/Zombie/ZombieMachine.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "slots/Assets.h"
#include "slots/ChangeBetDialog.h"
#include "slots/Zombie/Graveyard.h"
#include "slots/Zombie/SlotLogic.h"

namespace tollvane::slots::Zombie {

using namespace engine;

namespace {

// The setup and the loading screen both take the id from here, so the two cannot disagree.
constexpr int kGameId = 10;

// The positions lie one reel width of 142 apart, so the reels stand side by side without gaps.
constexpr PerReel<float> kReelXs{144, 286, 428, 570, 712};
constexpr float kReelY = 114;

// The nine plain symbols follow a numbered pattern, and the three special ones are named one by
// one. A reel is 426 high with a step of 142, which makes three rows.
MachineSetup zombieSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_ZOMBIE_SPIN",
        .sheets = {"zombie/zombie", "zombie/zombie_wild_number"},
        .symbolFrames = numberedFrames(
            "zombie_item_%d.png", 0, 8,
            {{kWild, "zombie_item_9.png"}, {kScatter, "zombie_item_10.png"}, {kBonus, "zombie_item_11.png"}}),
        .paytableFolder = "zombie",
        .paytablePageCount = 3,
        .reel = {.size = {142, 426}, .step = 142, .clipFactor = 1.6f},
        .lineGrid = {.left = 126, .top = 540, .cell = {142, 142}},
        .highlight = "item_frame.png",
        .trace = {.particles = "zombie/scatter_particle.plist", .color = colors::kGreen, .width = 142},
        .entryDialog = {.panel = "zombie/pop_dlg.png",
                        .captions = {{"freespin_awards.png", midway(160, 70)},
                                     {"click_start_bonus.png", midway(100, 70)}},
                        .number = midway(280, 50)},
        .summaryDialog = {.panel = "zombie/pop_dlg.png",
                          .captions = {{"creditswon.png", midway(317, 50)}},
                          .number = midway(210, 50),
                          .numberScale = 0.8f},
    };
}

} // namespace

ZombieLoading::ZombieLoading() : LoadingOf(kGameId, {"zombie/bg.png", "zombie/bg_free_spin.png", "zombie/zombie.png"})
{}

ZombieMachine::ZombieMachine() : MachineOf(zombieSetup(), SlotLogic::create(storedStrips())) {}

void ZombieMachine::buildScene()
{
    bonusLayer_ = add(Graveyard::create([this](int multiplier) { onGravestoneOpened(multiplier); }));
    bonusLayer_->setVisible(false);

    addScreens("zombie/bg.png", "zombie/bg_free_spin.png");
    createReels(mainLayer->addAt(createPicture("zombie/zombie_frame.png"), mainLayer->middle()), kReelXs, kReelY);
    createFreeReels(freeLayer->addAt(createPicture("zombie/zombie_frame_free_spin.png"), freeLayer->middle()), kReelXs,
                    kReelY);
    createLines();
    addOverlays("zombie/fog.png");
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void ZombieMachine::startReels()
{
    // Both layers are emptied because `showHeldWild` only adds pictures; without this, each spin
    // would stack another wild on the same cell.
    baseHeld.layer->removeAllChildren();
    freeHeld.layer->removeAllChildren();
    // The spin that starts now uses up one hold, so the picture shows one less than the grid: a
    // hold of 3 counts as 2, and a hold of 1 becomes a still wild.
    for (const Cell& cell : heldCells())
        showHeldWild(cell, holdOf(cell) - 1);
    MachineOf::startReels();
}

void ZombieMachine::drawOutcome()
{
    // `held()` gives the holds that apply at present, so those of the base game and of the free
    // spins stay apart.
    logicAs<SlotLogic>().spin(getBet(), lastResult, held().grid);
}

StopDelays ZombieMachine::freeStopDelays() const
{
    return delaysAwaiting({kBonus, kScatter});
}

int ZombieMachine::symbolZOrder(int id) const
{
    return id == kBonus ? 2 : 0;
}

void ZombieMachine::onReelLanded(ReelView& reel)
{
    // Wilds on other reels are left to the landing of their own reel.
    for (const Cell& cell : cellsShowing(kWild)) {
        if (cell.reel == &reel)
            onResetWild(cell);
    }
    greetSpecialSymbols(reel, {kBonus, kScatter});
}

// A cell that was held since the start of the spin already has its picture and must not get a
// second one.
void ZombieMachine::onResetWild(const Cell& cell)
{
    if (!heldPicture(cell))
        showHeldWild(cell, holdOf(cell));
}

float ZombieMachine::showAward()
{
    return coverAward(kBonus);
}

void ZombieMachine::coverCell(const Cell& cell)
{
    // A wild already has its picture on the layer of held wilds.
    if (cell.id != kWild)
        copySymbol(cell);
}

// ---- Held wilds ------------------------------------------------------------------------------------------------

void ZombieMachine::showHeldWild(const Cell& cell, int spinsLeft)
{
    Sprite* flash = held().layer->addAt(Sprite::create("green_light.png"), cell.position);
    flash->setOpacity(0);
    flash->run(sequence(fadeIn(1), fadeOut(1), removeSelf()));

    Sprite* wild = addHeldPicture(cell, symbolFrame(kWild));
    if (spinsLeft > 0) {
        // The name is filled in two steps: `%%d` survives the first as `%d`, so 2 spins left give
        // "zombie_wild_2_%d.png", into which `frames` puts the frame number.
        wild->run(sequence(delay(0.1f), animate(frames(format("zombie_wild_%d_%%d.png", spinsLeft), 0, 5), 0.1f)));
        playSound("zombie/sound/wild_anim");
    }
}

void ZombieMachine::menuAddBetCallback()
{
    if (!confirmBetChange())
        MachineOf::menuAddBetCallback();
}

void ZombieMachine::menuSubBetCallback()
{
    if (!confirmBetChange())
        MachineOf::menuSubBetCallback();
}

// True means that the question has taken over the press, and the callers then leave the bet as it
// is. With no wilds held, or while the bet is locked, it answers false and the usual handling
// runs.
bool ZombieMachine::confirmBetChange()
{
    if (!canChangeBet() || heldCells().empty())
        return false;
    // The dialog is made on first use and kept for later questions.
    if (!changeBetDialog_) {
        changeBetDialog_ = addPopup(ChangeBetDialog::create({.panel = "zombie/change_bet_confirm_dialog.png",
                                                             .centre = windowCenter(),
                                                             .yes = {330, 90},
                                                             .no = {500, 100},
                                                             .openingTime = 0.3f}));
    }
    changeBetDialog_->ask([this] { releaseHeldWilds(); });
    return true;
}

void ZombieMachine::releaseHeldWilds()
{
    for (const Cell& cell : heldCells()) {
        // The old picture goes first, or its countdown would play on beneath the still wild that
        // replaces it.
        if (Node* counting = heldPicture(cell))
            counting->removeFromParent();
        showHeldWild(cell, 0);
    }
    // Emptied only after the loop, which needs the holds to find the cells. The still wilds remain
    // in view until the next `startReels` clears the layer.
    baseHeld.grid = {};
}

} // namespace tollvane::slots::Zombie
