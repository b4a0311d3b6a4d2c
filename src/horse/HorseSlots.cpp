/*
 * Describes the horse room's reels to `ContestSlots` and animates the wilds that take part in a
 * win. `init` loads the sheets before `build` names their pictures.
 */
#include "horse/HorseSlots.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "rooms/contest/Stagecraft.h"

using namespace engine;

bool HorseSlots::init()
{
    contest::loadPackSheet("horse_racing/horse_icons.plist");
    contest::loadPackSheet("horse_racing/horse_wild_anim.plist");
    std::vector<std::string> symbols;
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "wild", "scatter"})
        symbols.push_back(std::string("horse_item_") + name + ".png");
    build({.folder = "horse_racing/",
           .symbols = symbols,
           .lastSymbolRollsBy = true,
           .reelX = {143, 280, 415, 550, 687},
           .bottom = 156,
           .cell = {130, 130}});
    return true;
}

void HorseSlots::onWinningCell(int reel, int row)
{
    // A cell whose flag in `wildInfo` is not 1 keeps its still picture. For the others the still
    // one is hidden, since the animation is laid over the same cell.
    if (entryAt(entryAt(result().wildInfo, reel), row) != 1)
        return;
    reels[reel]->hideItem(HorseSlotReel::indexOfRow(row));
    lineOrnaments->addAt(Sprite::fromFrame("horse_wild_0.png"), cellCentre(reel, row) + Vec2(4, 12), 1)
        ->run(animate(frames("horse_wild_%d.png", 0, 14), 0.1f));
}
