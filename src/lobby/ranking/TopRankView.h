#pragma once

#include "lobby/ranking/RankingPanel.h"

/// A tournament machine's leaderboard: the global tournament and, where the machine has one, the satellite, behind the
/// two halves of a tab. The machine's scene owns it.
class TopRankView : public RankingPanel {
public:
    static TopRankView* create(int gameId) { return engine::make<TopRankView>(gameId); }

    using Node::init;
    virtual bool init(int gameId);

private:
    Pages addGlobalPages(int gameId);
    Pages addSatellitePages(int gameId);
    void addTabButtons();
    void onTabPress(bool satellite);
    const char* tabPicture() const;

    bool hasSatellite_ = false;
    bool satelliteMode_ = false;
    Pages global_;
    Pages satellite_;
};
