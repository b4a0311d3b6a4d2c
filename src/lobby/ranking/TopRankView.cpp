/*
 * Fills the shared ranking panel with two pairs of pages, global and satellite, and switches
 * between them by the halves of one tab picture. Each page gets factories that build its requests
 * with this view as the receiver, so the base class can ask again on each turn. The satellite flag
 * has to be known before the panel is set up, because the choice of tab picture depends on it.
 */
#include "lobby/ranking/TopRankView.h"

#include "core/DataCenter.h"
#include "engine/Sprite.h"
#include "lobby/ranking/MachineRankAPIs.h"

using namespace engine;

namespace {

constexpr Vec2 kTabPosition{228, 520};

} // namespace

bool TopRankView::init(int gameId)
{
    // A game that is not in the data centre counts as one without a satellite.
    const auto game = dataCenter().games.find(gameId);
    hasSatellite_ = game != dataCenter().games.end() && game->second.satellite;
    if (!initPanel(RankedBy::Winnings, tabPicture()))
        return false;
    // Global goes first because the first pair added is the one chosen at the start, which agrees
    // with satelliteMode_ being false.
    global_ = addGlobalPages(gameId);
    satellite_ = addSatellitePages(gameId);
    addTabButtons();
    return true;
}

RankingPanel::Pages TopRankView::addGlobalPages(int gameId)
{
    return addPages({.prizes = CoinsType::JackpotShare,
                     .tableRequest = [=, this] { return GetTopRankAPI::create(this, gameId, false); },
                     .rankRequest = [=, this] { return GetPlayerRankAPI::create(this, gameId); }},
                    {.prizes = CoinsType::Chips,
                     .tableRequest = [=, this] { return GetTopRankAPI::create(this, gameId, true); },
                     .rankRequest = [=, this] { return GetPlayerLastRankAPI::create(this, gameId); }});
}

RankingPanel::Pages TopRankView::addSatellitePages(int gameId)
{
    return addPages({.prizes = CoinsType::SmallChips,
                     .tableRequest = [=, this] { return GetSatTopRankAPI::create(this, gameId, false); },
                     .rankRequest = [=, this] { return GetSatRankAPI::create(this, gameId); },
                     .hasJackpot = false,
                     .emptyText = "Spin to join\nSatellite Tournament\nGood Luck!"},
                    {.prizes = CoinsType::SmallChips,
                     .tableRequest = [=, this] { return GetSatTopRankAPI::create(this, gameId, true); },
                     .rankRequest = [=, this] { return GetSatLastRankAPI::create(this, gameId); },
                     .hasJackpot = false});
}

void TopRankView::addTabButtons()
{
    // The tab is one picture with two buttons over it, each half as wide and centred a quarter of
    // the width from the middle. A tab 200 wide gives centres at x 178 and 278.
    const Size half{tab->width() / 2, tab->height()};
    const Vec2 offset{half.width / 2, 0};
    // Keeps a touch just above the tab from the machine behind.
    addHitArea({tab->width(), 140}, {kTabPosition.x - offset.x, 620}, nullptr);
    addHitArea(half, kTabPosition - offset, [this] { onTabPress(false); });
    addHitArea(half, kTabPosition + offset, [this] { onTabPress(true); });
}

void TopRankView::onTabPress(bool satellite)
{
    // A tap on the half already chosen turns no page, and without a satellite neither half does,
    // so the satellite pages stay out of reach.
    if (satellite != satelliteMode_ && hasSatellite_) {
        // Set before the picture is changed, since tabPicture reads it.
        satelliteMode_ = satellite;
        tab->setPicture(tabPicture());
        choose(satellite ? satellite_ : global_);
    }
    tab->setPosition(kTabPosition);
}

const char* TopRankView::tabPicture() const
{
    if (!hasSatellite_)
        return "tournament_tab_global_only.png";
    return satelliteMode_ ? "tournament_tab_satellite.png" : "tournament_tab_global.png";
}
