/*
 * Sets up the battle room's tournament views by telling the shared ranking classes which requests
 * to make. The leaderboard gets one page for the running tournament and one for the last, the
 * ticker asks for the player's current rank and the check for the last one. The leaderboard is
 * closed from outside through a notification, while the ticker and the check are given one common
 * name for a changed tournament.
 */
#include "battle/WowTournamentViews.h"

#include "battle/WowTournamentRequests.h"
#include "engine/Menu.h"

using namespace engine;

namespace {

constexpr const char* kHideRequested = "ON_WOW_TOP_RANK_HIDE";
constexpr const char* kTournamentChanged = "WOW_TOURNAMENT_START_TIME_CHANGED";

constexpr int kShieldZ = 2;
constexpr int kShieldTag = 21984;
constexpr int kTablePriority = Menu::kTouchPriority;
// A lower number is served earlier, so one more than the tables' puts the shield directly behind
// them.
constexpr int kShieldPriority = kTablePriority + 1;

} // namespace

// Works through a notification, so the room can call it without holding a pointer to the view.
void WowTopRankView::hideTopRank()
{
    postNotification(kHideRequested);
}

bool WowTopRankView::init(const std::string& kind)
{
    if (!initPanel(RankedBy::Score, "tournament_tab_global_only.png"))
        return false;
    // The tables scroll under the finger before the shield, which lies just behind them, takes the touch.
    addPages({.prizes = CoinsType::JackpotShare,
              .tableRequest = [=, this] { return WowGetTopRankAPI::create(this, kind, false); },
              .rankRequest = [=, this] { return WowGetPlayerRankAPI::create(this, kind); },
              .touchPriority = kTablePriority},
             {.prizes = CoinsType::Chips,
              .tableRequest = [=, this] { return WowGetTopRankAPI::create(this, kind, true); },
              .rankRequest = [=, this] { return WowGetPlayerLastRankAPI::create(this, kind); },
              .touchPriority = kTablePriority});
    observer_.observe(kHideRequested, this, &WowTopRankView::hide);
    return true;
}

void WowTopRankView::onOpened()
{
    // Served after the panel's own arrows and tables, and before the room's buttons and seats.
    add(CCLayerDialog::create(), kShieldZ, kShieldTag)->setHandlerPriority(kShieldPriority);
}

void WowTopRankView::onClosed()
{
    // A shield left behind would go on keeping touches from the room after the panel has closed.
    removeChildByTag(kShieldTag);
}

bool WowNotificationView::init(const std::string& kind)
{
    return initTicker({.rankRequest = [=, this] { return WowGetPlayerRankAPI::create(this, kind); },
                       .rankInterval = 3,
                       .changeNotification = kTournamentChanged});
}

bool WowLastTournamentView::init(const std::string& kind)
{
    return initCheck({.game = kind,
                      .request = [=, this] { return WowGetPlayerLastRankAPI::create(this, kind); },
                      .changeNotification = kTournamentChanged});
}
