#include "slots/TheJurassic/TheJurassicMachine.h"

#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "net/JsonReader.h"
#include "slots/Assets.h"
#include "slots/ChangeBetDialog.h"
#include "slots/Effects.h"
#include "slots/TheJurassic/EggRow.h"
#include "slots/TheJurassic/SlotLogic.h"
#include "ui/GraySprite.h"

namespace tollvane::slots::TheJurassic {

using namespace engine;
using enum JurassicEgg;

namespace {

constexpr int kGameId = 13;

constexpr PerReel<float> kReelXs{17, 167, 317, 467, 617};
constexpr float kReelY = 115;
constexpr Vec2 kFrameCentre{390, 339};

constexpr float kPlacingTime = 2;
constexpr float kHatchingTime = 3;
constexpr float kCrackingTime = 1;
constexpr float kFrameTime = 0.1f;

// From the middle of a cell
constexpr Vec2 kBreakOffset{0, 50};
constexpr Vec2 kPrizeOffset{0, 70};
constexpr Vec2 kWinFrameOffset{0, 4};

MachineSetup jurassicSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_SPRITE_SPIN",
        .autoSpinEvent = "SLOTS_ARTHUR_SPIN",
        .sheets = {"jurassic/jurassic", "jurassic/machine_hand_egg_random", "jurassic/machine_hand_egg_w",
                   "jurassic/machine_hand_egg_coin", "jurassic/machine_hand_egg_free", "jurassic/break_egg_anim_1",
                   "jurassic/break_egg_anim_2", "jurassic/break_egg_anim_3", "jurassic/jurassic_wild_anim"},
        .symbolFrames = numberedFrames("jurassic_item_%d.png", 0, 9, {{kWild, "jurassic_item_wild.png"}}),
        .paytableFolder = "jurassic",
        .paytablePageCount = 7,
        .reel = {.size = {150, 414}, .step = 138, .clipFactor = 1.2f},
        .entryDialog = {.panel = "free_dlg.png",
                        .captions = {{"freespin_awards.png", midway(174)}, {"click_start_bonus.png", midway(89)}},
                        .number = midway(289)},
        .summaryDialog = {.panel = "free_dlg.png",
                          .captions = {{"credit_won.png", midway(300)}},
                          .number = midway(200),
                          .numberScale = 0.8f},
    };
}

} // namespace

// ---- Loading ---------------------------------------------------------------------------------------------------

TheJurassicLoading::TheJurassicLoading()
    : MachineLoading(kGameId, {"jurassic/bg.png", "jurassic/bg_free_spin.png", "jurassic/jurassic.png"})
{}

void TheJurassicLoading::onGetSlotsConfigure(const HttpResponse& response)
{
    if (!readColumns(response))
        return;
    const JsonReader special = JsonReader::parse(response.body)["special"];
    eggPool_ = special["eggs_in_pool"].map([](const JsonReader& name) { return eggNamed(name.asString()); });
    std::erase(eggPool_, EGG_NONE);
    eggProbability_ = special["egg_probability"];
    finishSoon();
}

void TheJurassicLoading::onLoadFinish()
{
    Util::replaceScene(TheJurassicMachine::scene(eggPool_, eggProbability_));
}

// ---- Building --------------------------------------------------------------------------------------------------

TheJurassicMachine::TheJurassicMachine(std::vector<JurassicEgg> pool, int probability)
    : ThemedMachine(jurassicSetup(), SlotLogic::create(storedStrips())), eggPool_(std::move(pool)),
      eggProbability_(probability)
{}

TheJurassicMachine* TheJurassicMachine::create(std::vector<JurassicEgg> pool, int probability)
{
    return make<TheJurassicMachine>(std::move(pool), probability);
}

Scene* TheJurassicMachine::scene(std::vector<JurassicEgg> pool, int probability)
{
    return Scene::create(create(std::move(pool), probability));
}

void TheJurassicMachine::buildScene()
{
    addScreens("jurassic/bg.png", "jurassic/bg_free_spin.png");
    createReels(mainLayer, kReelXs, kReelY);
    createFreeReels(freeLayer, kReelXs, kReelY);
    winLayer = add(Node::create());
    add(createCentredLayer())->addAt(createPicture("jurassic/jurassic_frame.png"), kFrameCentre);
    eggLayer_ = add(EggRow::create());
    eggEffectLayer_ = add(Node::create());
    createControlPane();
    winFrameLayer_ = add(Node::create());
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void TheJurassicMachine::startReels()
{
    eggLayer_->moveEggs();
    ThemedMachine::startReels();
}

/// Which eggs break is settled here, so an egg that is placed after the reels have stopped waits for the next spin.
void TheJurassicMachine::drawOutcome()
{
    logicAs<SlotLogic>().spin(getBet(), lastResult, eggLayer_->kinds());

    hatchings_.clear();
    for (int column = 0; column < kReelCount; ++column) {
        const JurassicEgg kind = eggLayer_->kinds()[column];
        const int wilds = lastResult.window.countOnReel(kWild, column);
        if (kind == EGG_NONE || wilds == 0)
            continue;
        const JurassicEgg prize = kind == EGG_RANDOM ? prizeEggFor(randomness::draw()) : kind;
        hatchings_.push_back({column, kind, prize});
        lastResult.totalWin += std::int64_t{getBet()} * kindOf(prize).lineBets * wilds;
    }
}

// ---- Eggs ------------------------------------------------------------------------------------------------------

void TheJurassicMachine::checkPutEgg()
{
    if (randomness::draw() % 100 < static_cast<unsigned>(eggProbability_) && !eggPool_.empty()) {
        eggBet_ = spinBet;
        eggLayer_->putEgg(eggPool_[randomness::draw() % eggPool_.size()]);
        after(kPlacingTime, &TheJurassicMachine::checkWinEgg);
    } else {
        checkWinEgg();
    }
}

void TheJurassicMachine::checkWinEgg()
{
    for (const Hatching& egg : hatchings_) {
        eggLayer_->removeEgg(egg.column);
        for (const Cell& cell : cellsShowing(kWild)) {
            if (cell.column == egg.column)
                breakEgg(egg, cell);
        }
    }
    // Only once every egg has broken, since a wild reel lays out all the reels again, the cells of the others too.
    bool wildReel = false;
    for (const Hatching& egg : hatchings_) {
        if (egg.kind == EGG_W) {
            turnReelWild(egg.column);
            wildReel = true;
        }
    }
    if (wildReel)
        showWildReels();

    if (hatchings_.empty())
        ThemedMachine::onReelsStopped();
    else
        after(kHatchingTime, [this] { ThemedMachine::onReelsStopped(); });
}

void TheJurassicMachine::breakEgg(const Hatching& egg, const Cell& cell)
{
    cell.reel->hideItem(cell.row);
    playSound("jurassic/sound/break_egg");

    const std::string name = "break_egg_" + shellOf(egg.kind);
    Sprite* shell = eggEffectLayer_->addAt(Sprite::create(name + "_0.png"), cell.position + kBreakOffset);
    shell->run(animate(frames(name + "_%d.png", 0, 11), kFrameTime));

    const EggKind& prize = kindOf(egg.prize);
    if (prize.freeSpins > 0) {
        awardFreeSpins(prize.freeSpins);
        showPrize(format("jurassic_free_%d.png", prize.freeSpins), cell.position);
    } else if (prize.lineBets > 0) {
        eggEffectLayer_->addAt(createCoinBurst(), cell.position);
        showPrize(format("jurassic_bet_x_%d.png", prize.lineBets), cell.position);
    }
}

void TheJurassicMachine::showPrize(const std::string& picture, Vec2 cell)
{
    Sprite* prize = eggEffectLayer_->addAt(Sprite::create(picture), cell + kPrizeOffset, 1);
    prize->setOpacity(0);
    prize->run(sequence(delay(kCrackingTime), fadeIn(0.2f)));

    Sprite* flash = eggEffectLayer_->addAt(Sprite::create(), cell + kPrizeOffset);
    flash->run(sequence(delay(kCrackingTime), repeat(animate(frames("jurassic_flash_%d.png", 0, 4), kFrameTime), 3),
                        removeSelf()));
}

void TheJurassicMachine::turnReelWild(int column)
{
    for (int row = 0; row < kRules.rowCount; ++row)
        lastResult.window.at(row, column) = kWild;
}

/// The reels not in play are uncovered but keep their board: in free spins, those of the base game still show the spin
/// that began the series, to which they return at its end.
void TheJurassicMachine::showWildReels()
{
    uncoverAllReels();
    for (ReelView* reel : currentReels)
        reel->reset();
}

// ---- Lines -----------------------------------------------------------------------------------------------------

void TheJurassicMachine::animLine(const Outcome& outcome)
{
    clearWins();
    for (int column = 0; column < kReelCount; ++column) {
        for (int row = 0; row < kRules.rowCount; ++row) {
            const Cell cell = cellAt(column, row);
            if (row != outcome.line.rows[column]) {
                cell.reel->hideItem(row);
                winLayer->addAt(GraySprite::createWithSpriteFrameName(symbolFrame(cell.id)), cell.position);
            } else if (outcome.looks[column]) {
                lightCell(cell);
            } else {
                copySymbol(cell)->setColor({127, 127, 127});
            }
        }
    }
}

void TheJurassicMachine::lightCell(const Cell& cell)
{
    Sprite* copy = copySymbol(cell);
    if (cell.id == kWild) {
        copy->run(animate(frames("jurassic_wild_anim_%d.png", 0, 10), kFrameTime));
    } else {
        Sprite* light = copy->addAt(Sprite::create(symbolFrame(cell.id)), copy->middle());
        light->setBlend(Blend::Additive);
        light->setOpacity(0);
        light->run(forever(sequence(fadeIn(1), fadeOut(1))));
    }
    winFrameLayer_->addAt(Sprite::create("jurassic_item_frame.png"), cell.position + kWinFrameOffset);
}

void TheJurassicMachine::hideLines()
{
    winFrameLayer_->removeAllChildren();
    eggEffectLayer_->removeAllChildren();
}

// ---- Raising the bet -------------------------------------------------------------------------------------------

void TheJurassicMachine::menuAddBetCallback()
{
    // The next denomination is 0 when the bet cannot be raised.
    if (!canChangeBet() || eggLayer_->isEmpty() || eggBet_ >= nextDenomination()) {
        ThemedMachine::menuAddBetCallback();
        return;
    }
    if (!betConfirmDialog_) {
        betConfirmDialog_ = addPopup(ChangeBetDialog::create({.panel = "free_dlg.png",
                                                              .centre = FreeSpinDialog::panelCentre(),
                                                              .words = "jurassic/change_bet_word.png",
                                                              .yes = {260, 40},
                                                              .no = {500, 40},
                                                              .openingTime = 0.2f}));
    }
    betConfirmDialog_->ask([this] { onChangeBetAddOK(); });
}

void TheJurassicMachine::onChangeBetAddOK()
{
    for (int slot = 0; slot < kReelCount; ++slot)
        eggLayer_->removeEgg(slot);
    ThemedMachine::menuAddBetCallback();
}

} // namespace tollvane::slots::TheJurassic
