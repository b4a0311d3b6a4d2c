#pragma once

#include "bingo/BingoScreen.h"

namespace bingo {
class LoadingPanel;
}

/// The card shop, before each round: the player buys one to four cards for gems, and the answer opens the room.
class BingoBuyCardScene : public BingoScreen {
public:
    using Offers = std::vector<BingoCardOnSale>;

    static engine::Scene* scene(const BingoTheme& theme, const Offers& offers);
    static BingoBuyCardScene* create(const BingoTheme& theme, const Offers& offers);
    BingoBuyCardScene(const BingoTheme& theme, const Offers& offers);

private:
    void addOffers(engine::Node* panel, const Offers& offers);
    void onCardSelectAction(int count, int price);
    void setWaiting(bool waiting);

    void onSettled(const BingoBaseAPI& request) override;
    void onBuyCard(const std::string& answer) override;
    void onTopBarBackHomePressed() override;

    std::vector<engine::MenuItem*> offerItems_;
    bingo::LoadingPanel* loadingPanel_;
    int chosenCount_ = 0;
};
