/*
 * Supplies ContestSlots with the battle room's symbols and reel layout, and tells where a result's
 * chest lies.
 */
#include "battle/WOWSlots.h"

#include "rooms/contest/Stagecraft.h"

using namespace engine;

bool WOWSlots::init()
{
    contest::loadPackSheet("wow/wow.plist");
    std::vector<std::string> symbols;
    // Ids count from 0 and pictures from 1, so id 0 is wow1.png. The bound is included, as it is
    // the chest.
    for (int id = 0; id <= ContestSpin::kChestSymbol; ++id)
        symbols.push_back("wow" + std::to_string(id + 1) + ".png");
    build({.folder = "wow/",
           .symbols = symbols,
           .lastSymbolRollsBy = false,
           .reelX = {185, 302, 419, 536, 653},
           .bottom = 190,
           .cell = {119, 110}});
    return true;
}

Vec2 WOWSlots::getChestPoint() const
{
    return result().special ? cellCentre(result().column, result().row) : Vec2();
}

Color WOWSlots::lineTint() const
{
    return contest::randomTint();
}
