/*
 * Binds the shared ticker and the shared last-result check to one machine by giving them request
 * factories that carry its game id. Both get the same notification name, which the ticker posts
 * when a new rank belongs to another tournament.
 */
#include "lobby/ranking/TournamentNotices.h"

#include "lobby/ranking/MachineRankAPIs.h"

namespace {

constexpr const char* kTournamentChanged = "TOURNAMENT_START_TIME_CHANGED";

} // namespace

bool NotificationView::init(int gameId)
{
    return initTicker({.rankRequest = [=, this] { return GetPlayerRankAPI::create(this, gameId); },
                       .noticeRequest = [=, this] { return GetTournamentNotifyAPI::create(this, gameId); },
                       .changeNotification = kTournamentChanged});
}

bool LastTournamentView::init(int gameId)
{
    return initCheck({.game = std::to_string(gameId),
                      .request = [=, this] { return GetPlayerLastRankAPI::create(this, gameId); },
                      .changeNotification = kTournamentChanged});
}
