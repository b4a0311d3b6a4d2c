#pragma once

#include "bingo/BingoTheme.h"
#include "engine/Sprite.h"

namespace engine {
class BitmapLabel;
}

/// The dark panel that stands in for the cards until the player's round starts. Its middle shows one of three things:
/// the wait for players, as at first, the count-down, or the bingos left in the round that is being watched.
class BingoWaitingPanel : public engine::Sprite {
public:
    static BingoWaitingPanel* create(const BingoTheme& theme, int cardsBought);
    BingoWaitingPanel(const BingoTheme& theme, int cardsBought);

    void showWaitingForPlayers() { showOnly(waiting_); }
    void showCountDown(int seconds);
    void showBingoCount(int count);

private:
    void showOnly(const engine::Node* part);

    engine::Node* waiting_;
    engine::Node* countDown_;
    engine::Node* bingos_;
    engine::BitmapLabel* time_;
    engine::BitmapLabel* bingoCount_;
    engine::BitmapLabel* bingoCaption_;
};
