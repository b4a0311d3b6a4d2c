/*
 * Draws the symbols of a spin, evaluates them and notes whether the panel shows one symbol. The
 * overloads of spin build on each other: the wild-land one runs the ordinary spin, covers the
 * window and evaluates again.
 */
#include "slots/Miner/SlotLogic.h"

#include "core/Random.h"

namespace tollvane::slots::Miner {
namespace {

// A wild stands for whatever is found later: kWild, kFish, kWild, kFish passes, kFish, kWild,
// kFrog does not, and four wilds pass too.
bool showsOneSymbol(const PayLine& window)
{
    int symbol = kWild;
    for (const int row : {kPanelTopRow, kPanelBottomRow}) {
        for (int reel = 0; reel < kPanelReels; ++reel) {
            const int id = window.at(row, reel);
            if (symbol == kWild)
                symbol = id;
            else if (id != kWild && id != symbol)
                return false;
        }
    }
    return true;
}

} // namespace

WildLand WildLand::draw()
{
    const auto drawReel = [] {
        return kPanelReels + static_cast<int>(randomness::draw() % (kReelCount - kPanelReels));
    };
    WildLand land{.reel = drawReel()};
    // Draws again until the reels differ, which needs at least two reels right of the panel to
    // end.
    do
        land.extraReel = drawReel();
    while (land.extraReel == land.reel);
    land.extraRow = static_cast<int>(randomness::draw() % kRules.rowCount);
    return land;
}

void WildLand::cover(PayLine& window) const
{
    for (int row = 0; row < window.rowCount; ++row)
        window.at(row, reel) = kWild;
    window.at(extraRow, extraReel) = kWild;
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result)
{
    spin(bet, result, false);
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result, bool holdPanel)
{
    // Has to be read before show() puts the new board into the result.
    Board board = holdPanel ? boardOf(result, kWild) : Board{};
    for (int reel = holdPanel ? kPanelReels : 0; reel < kReelCount; ++reel)
        board[reel] = drawReel(reel);

    // The panel's lower cells spin by themselves.
    if (!holdPanel)
        for (int reel = 0; reel < kPanelReels; ++reel)
            board[reel].cells[kPanelBottomRow] = drawReel(reel).cells[kPanelBottomRow];

    show(board, result);
    reCaculate(bet, result);
}

void SlotLogic::spin(std::int64_t bet, SpinResult& result, bool holdPanel, const WildLand& land)
{
    spin(bet, result, holdPanel);
    // The covered window needs a second evaluation, since the first did not count these wilds.
    land.cover(result.window);
    reCaculate(bet, result);
}

void SlotLogic::reCaculate(std::int64_t bet, SpinResult& result) const
{
    evaluate(bet, boardOf(result, kWild), result);
    result.panel = showsOneSymbol(result.window);
}

} // namespace tollvane::slots::Miner
