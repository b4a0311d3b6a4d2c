#pragma once

#include "engine/Notifications.h"
#include "engine/TableView.h"
#include "lobby/ranking/RankingStyle.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
} // namespace engine
struct TopRankInfo;

/// One row of a tournament's table: place, avatar, name, winnings or score, and prize. The player's own row is gold.
class TopRankCell : public engine::TableCell {
public:
    static constexpr engine::Size kSize{462, 52};

    static TopRankCell* create(RankedBy measure = RankedBy::Winnings) { return engine::make<TopRankCell>(measure); }

    using Node::init;
    bool init(RankedBy measure);

    void setIndex(int row);
    void setRankNumber(int rank);
    void setTopRankInfo(const TopRankInfo& entry, CoinsType kind);

private:
    void onAvartaUpdate(engine::Object* avatarId);

    RankedBy measure_ = RankedBy::Winnings;
    std::string avatarId_;
    engine::NineSlice* background_ = nullptr;
    engine::Label* rank_ = nullptr;
    engine::Sprite* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* achievement_ = nullptr;
    engine::Label* prize_ = nullptr;
    engine::NotificationObserver observer_;
};
