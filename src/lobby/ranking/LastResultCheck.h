#pragma once

#include "engine/Notifications.h"
#include "lobby/ranking/LeaderboardAPI.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "ui/CCLayerDialog.h"

/// Tells the player their rank and prize in the tournament that has ended.
class LastRankDialog : public CCLayerDialog {
public:
    static LastRankDialog* create(int rank, std::int64_t prize, const std::string& startTime,
                                  const std::string& endTime)
    {
        return engine::make<LastRankDialog>(rank, prize, startTime, endTime);
    }

    using CCLayerDialog::init;
    virtual bool init(int rank, std::int64_t prize, const std::string& startTime, const std::string& endTime);
};

/// Asks for the player's result in the last tournament, three seconds after a game opens and whenever the ticker
/// reports a new tournament. It shows nothing but a `LastRankDialog`, once for each tournament, even across runs.
class LastResultCheck : public engine::Node, public SocialSlotsNetworkFrame {
protected:
    struct Setup {
        std::string game; ///< names the setting that remembers the last result shown
        std::function<OwnRankAPI*()> request;
        const char* changeNotification = nullptr;
    };

    bool initCheck(Setup setup);

    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;

private:
    void onGetLastRank();
    void onTournamentStartTimeChanged();

    Setup setup_;
    OwnRankAPI* pending_ = nullptr;
    int failures_ = 0;
    engine::NotificationObserver observer_;
};
