/*
 * Builds pack paths in file(), which fills the star in folder and name separately; sprite sheets
 * and sounds are found through it.
 */
#include "bingo/BingoTheme.h"

#include "core/Util.h"
#include "engine/SpriteFrame.h"
#include "resources/ResManager.h"

std::string BingoTheme::file(const std::string& pattern) const
{
    return ResManager::getResPath(named("*_bingo/") + named(pattern));
}

void BingoTheme::loadSheet(const std::string& pattern) const
{
    engine::loadSheet(file(pattern + ".plist"), file(pattern + ".png"));
}

void BingoTheme::play(const std::string& sound) const
{
    Util::playEffect(file("sound/" + sound));
}
