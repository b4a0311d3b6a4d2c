#pragma once

#include "engine/TableView.h"
#include "lobby/ranking/LeaderboardAPI.h"
#include "lobby/ranking/RankingStyle.h"
#include "net/SocialSlotsNetworkFrame.h"

namespace engine {
class BitmapLabel;
}

/// One page of a `RankingPanel`: a tournament's table with its jackpot, its time left or its period, and the player's
/// own standing. It knows the two requests that fill it, and has at most one of each on its way.
class RankingPage : public engine::Node, public engine::TableSource {
public:
    struct Setup {
        bool previous = false;
        CoinsType prizes = CoinsType::JackpotShare;
        std::function<RankTableAPI*()> tableRequest;
        std::function<OwnRankAPI*()> rankRequest;
        bool hasJackpot = true;
        const char* emptyText = nullptr; ///< shown over an empty table
        /// Of the table's touches: ahead of whatever the panel lays over the game while it is open.
        int touchPriority = 0;
    };

    static RankingPage* create(RankedBy measure, Setup setup)
    {
        return engine::make<RankingPage>(measure, std::move(setup));
    }

    using Node::init;
    bool init(RankedBy measure, Setup setup);

    bool isPrevious() const { return setup_.previous; }

    /// Asks for the table and for the player's standing, through the frame that the requests report to.
    void refresh(SocialSlotsNetworkFrame& frame);
    /// Takes the outcome of a request, if it is one of this page's.
    void receive(const SocialSlotsRequest* request, bool succeeded);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void showLoading();
    void showTable(const RankTableAPI& answer);
    void showOwnRank(const OwnRankAPI& answer);
    void updateLeftTime();

    RankedBy measure_ = RankedBy::Winnings;
    Setup setup_;
    RankTableAPI* pendingTable_ = nullptr;
    OwnRankAPI* pendingRank_ = nullptr;
    std::vector<TopRankInfo> entries_;
    std::int64_t secondsLeft_ = 0;

    engine::TableView* table_ = nullptr;
    engine::BitmapLabel* jackpot_ = nullptr;
    engine::BitmapLabel* time_ = nullptr;
    engine::BitmapLabel* ownAchievement_ = nullptr;
    engine::BitmapLabel* ownRank_ = nullptr;
    engine::Node* loadingIcon_ = nullptr;
    engine::Node* emptyNotice_ = nullptr;
};
