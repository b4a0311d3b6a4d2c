/*
 * Sets up a base and a free-spin screen with the same reel layout, builds suspense as crowns land,
 * and presents their award. All of it reads lastResult, which already holds the whole window while
 * the reels are still stopping, so the delays and pulses can depend on what has landed so far. The
 * crowns' pay is kept apart from the line wins and is added in only when the spin's win is asked
 * for.
 */
#include "slots/Elf/ElfMachine.h"

#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "slots/Elf/SlotLogic.h"

namespace tollvane::slots::Elf {

using namespace engine;

namespace {

constexpr int kGameId = 6;

constexpr PerReel<float> kReelXs{144, 312, 480, 648, 816};
constexpr float kReelY = 150;

/// A crown on one of this many reels, from the left, is announced and slows the rest of a free spin.
constexpr int kEarlyReels = 3;
constexpr SymbolSet kCrownsAndWilds{kCrown, kWild};

MachineSetup elfSetup()
{
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_SPRITE_SPIN",
        .sheets = {"ui/images/glow", "elf/elf"},
        .symbolFrames = {{kApple, "elf_item_0.png"},
                         {kMushroom, "elf_item_1.png"},
                         {kPotion, "elf_item_2.png"},
                         {kKingFrog, "elf_item_3.png"},
                         {kSquirrel, "elf_item_4.png"},
                         {kLeopard, "elf_item_5.png"},
                         {kTreasure, "elf_item_6.png"},
                         {kCastle, "elf_item_7.png"},
                         {kLogo, "elf_item_8.png"},
                         {kCrown, "elf_item_9.png"},
                         {kWild, "elf_item_10.png"}},
        .paytableFolder = "elf",
        .paytablePageCount = 3,
        .reel = {.size = {168, 466}, .step = 155, .clipFactor = 1.2f},
        .lineGrid = {.left = 79, .top = 616, .cell = {166, 155}},
        .trace = {.particles = "elf/scatter_particle.plist", .color = colors::kGreen, .width = 180},
        .entryDialog = entryDialogOn("elf/pop_dlg.png"),
        .summaryDialog = summaryDialogOn("elf/pop_dlg.png"),
    };
}

Node* addFrame(Node* screen)
{
    // The fireflies go in before the frame so that they lie behind it. The frame is returned
    // because the reels become its children.
    screen->addAt(createCyanFireflies(), {windowCenter().x, kReelY});
    return screen->addAt(createPicture("elf/elf_frame.png"), screen->middle());
}

} // namespace

ElfLoading::ElfLoading() : LoadingOf(kGameId, {"elf/bg.png", "elf/elf.png", "elf/bg_free_spin.png", "elf/pop_dlg.png"})
{}

ElfMachine::ElfMachine() : MachineOf(elfSetup(), SlotLogic::create(storedStrips())) {}

void ElfMachine::buildScene()
{
    addScreens("elf/bg.png", "elf/bg_free_spin.png");
    createReels(addFrame(mainLayer), kReelXs, kReelY);
    createFreeReels(addFrame(freeLayer), kReelXs, kReelY);
    createControlPane();
    createLines();
    winLayer = add(Node::create());
}

// ---- Suspense --------------------------------------------------------------------------------------------------

StopDelays ElfMachine::freeStopDelays() const
{
    const StopDelays usual = ThemedMachine::freeStopDelays();
    const int column = columnReaching(1, kCrown);
    // A first crown on column 0, 1 or 2 holds back the reels after it. One on column 3 or 4 leaves
    // the usual delays.
    return column < kEarlyReels ? holdBackAfter(column, usual) : usual;
}

void ElfMachine::onReelLanded(ReelView& reel)
{
    // A wild pulses only once a crown has shown, because without one it does not count. A wild on
    // the first reel stays still if the first crown lands on the second.
    if (reel.column < kEarlyReels && countUpTo(reel.column, kCrown) > 0) {
        const bool crown = pulseSymbol(reel, kCrown);
        // Both calls are made before the results are combined, so a crown on the reel does not
        // keep its wild from pulsing.
        const bool wild = pulseSymbol(reel, kWild);
        if (wild)
            logLine("w->lines[j].data[i]==WILD_SYMBOL_CODE && haveBonus");
        if (crown || wild)
            playSpecialStop(reel.reelNo);
    }
    // Wilds count here even before a crown shows, since a later crown brings them in: wilds on two
    // reels and a crown on a third make three.
    passSuspenseOn(reel, countUpTo(reel.column, kCrownsAndWilds) >= 2);
}

bool ElfMachine::pulseSymbol(const ReelView& reel, int id)
{
    for (int row = 0; reel.showsRow(row); ++row) {
        if (lastResult.window.at(row, reel.column) == id) {
            reel.getItem(row)->run(pulse());
            return true;
        }
    }
    return false;
}

// ---- The result ------------------------------------------------------------------------------------------------

std::int64_t ElfMachine::spinWin() const
{
    return lastResult.totalWin + std::int64_t{lastResult.bonus} * getTotalBet();
}

int ElfMachine::freeSpinsWon() const
{
    // The bonus is a pay, not a count of crowns. Two crowns pay 2 and fall short of the limit of
    // 3, while three pay 5 and pass it. A change to the scatter pays must keep the limit between
    // those two.
    return lastResult.bonus >= kLeastBonusForFreeSpins ? kFreeSpinsAwarded : 0;
}

int ElfMachine::freeSpinFactor() const
{
    return kFreeSpinFactor;
}

void ElfMachine::showResult()
{
    if (lastResult.bonus > 0)
        logLine("WIN -> %d x %d -> %lld", lastResult.bonus, getTotalBet(), static_cast<long long>(drawnWin));
    ThemedMachine::showResult();
}

float ElfMachine::showAward()
{
    // Without a crown pay the award takes no time and leaves the line wins on show.
    if (lastResult.bonus == 0)
        return 0;
    clearWins();
    // A bonus above zero means that a crown is showing, so every wild in the window was counted
    // and is marked too.
    for (const Cell& cell : cellsShowing(kCrownsAndWilds)) {
        logLine(" SCATTER i = %d j = %d", cell.row, cell.column);
        if (Sprite* copy = copySymbol(cell); copy && cell.id == kCrown)
            copy->addAt(Sprite::create("elf_scatter_word.png"), copy->middle())->setScale(0.8f);
        winLayer->addAt(createGlow(1.2f), cell.position);
        addTripleBadge(cell);
    }
    return lineStep();
}

void ElfMachine::coverCell(const Cell& cell)
{
    copySymbol(cell);
    // One badge on the first column is enough for a line, whereas showAward puts one on each cell.
    if (cell.column == 0)
        addTripleBadge(cell);
}

void ElfMachine::addTripleBadge(const Cell& cell)
{
    // The test sits here so that callers need not know which game is running.
    if (inFreeSpins)
        winLayer->addAt(Sprite::create("elf_3x.png"), cell.position, 1);
}

} // namespace tollvane::slots::Elf
