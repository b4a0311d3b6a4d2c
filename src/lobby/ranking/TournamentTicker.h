#pragma once

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "lobby/ranking/LeaderboardAPI.h"
#include "net/SocialSlotsNetworkFrame.h"

#include <deque>
#include <optional>

class ColorTTFLabel;

/// The banner that drops from the top edge of a game for ten seconds at a time, with the player's new rank or
/// somebody's big win. It polls for both, at the pace that the server asks for, and posts a notification when the
/// player's rank turns out to be in another tournament than before.
class TournamentTicker : public engine::Node, public SocialSlotsNetworkFrame {
public:
    struct Piece {
        engine::Color color;
        std::string text;
        bool operator==(const Piece&) const = default;
    };
    using Message = std::vector<Piece>;

    /// Fills in whichever of "$player" and "$coins" the template has: the first in gold, the second in red.
    static Message fillTemplate(const std::string& text, const std::string& player, std::int64_t winning);

protected:
    struct Setup {
        std::function<OwnRankAPI*()> rankRequest;
        int rankInterval = 30;
        std::function<TournamentNoticeAPI*()> noticeRequest; ///< without it, big wins are not polled
        const char* changeNotification = nullptr;
    };

    bool initTicker(Setup setup);

    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;

private:
    using Poll = void (TournamentTicker::*)();

    void onGetNotification();
    void onGetRank();
    void announceWin(const TournamentNoticeAPI& notice);
    void announceRank(const OwnRankAPI& place);
    void adoptPace(engine::Timer& timer, Poll poll, int& interval, int next);
    void startPolling(engine::Timer& timer, Poll poll, int interval);
    void showMessage();

    Setup setup_;
    engine::Timer noticePoll_;
    engine::Timer rankPoll_;
    TournamentNoticeAPI* pendingNotice_ = nullptr;
    OwnRankAPI* pendingRank_ = nullptr;
    int noticeInterval_ = 30;
    int lastNoticeId_ = 0;
    int lastRank_ = 0;
    std::optional<int> tournamentId_;

    ColorTTFLabel* label_ = nullptr;
    std::deque<Message> messages_;
    bool showing_ = false;
};
