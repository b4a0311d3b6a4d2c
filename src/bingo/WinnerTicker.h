#pragma once

#include "bingo/BingoTheme.h"
#include "engine/ClippingNode.h"
#include "lobby/social/PlayerInfo.h"

#include <vector>

/// The window in the top bar through which the round's winners slide, one a second, each with picture and place. It has
/// room for the three newest.
class WinnerTicker : public engine::ClippingNode {
    class BoxStrip;

public:
    static WinnerTicker* create(const BingoTheme& theme) { return engine::make<WinnerTicker>(theme); }
    explicit WinnerTicker(const BingoTheme& theme);

    /// Queues those whose place is new.
    void showWinner(const std::vector<PlayerInfo>& list);
    /// Starts from an empty window.
    void startShowWinner();
    void stopShowWinner();
    void clearWinner();

private:
    void _showWinner();
    engine::Node* createBox(const PlayerInfo& winner) const;

    const BingoTheme& theme_;
    BoxStrip* strip_; ///< holds a box for each of the first winners
    std::vector<PlayerInfo> winners;
};
