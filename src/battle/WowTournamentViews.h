#pragma once

#include "lobby/ranking/LastResultCheck.h"
#include "lobby/ranking/RankingPanel.h"
#include "lobby/ranking/TopRankCell.h"
#include "lobby/ranking/TournamentTicker.h"

// The battle room's tournament, which ranks by the scores of battles. The slot room's scene owns the three views.

using WowTopRankCell = TopRankCell;
using WowLastRankDialog = LastRankDialog;

/// The leaderboard. While it is open it keeps all touches from the room.
class WowTopRankView : public RankingPanel {
public:
    static WowTopRankView* create(const std::string& kind) { return engine::make<WowTopRankView>(kind); }
    /// Closes every one that is open.
    static void hideTopRank();

    using Node::init;
    virtual bool init(const std::string& kind);

private:
    void onOpened() override;
    void onClosed() override;

    engine::NotificationObserver observer_;
};

/// The ticker, which tells of the player's rank but not of others' wins.
class WowNotificationView : public TournamentTicker {
public:
    static WowNotificationView* create(const std::string& kind) { return engine::make<WowNotificationView>(kind); }

    using Node::init;
    virtual bool init(const std::string& kind);
};

/// The check for the last tournament's result.
class WowLastTournamentView : public LastResultCheck {
public:
    static WowLastTournamentView* create(const std::string& kind) { return engine::make<WowLastTournamentView>(kind); }

    using Node::init;
    virtual bool init(const std::string& kind);
};
