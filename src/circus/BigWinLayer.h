#pragma once

#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The full-screen show of a big win: coins fly while a counter climbs through the tiers that the server named, and the
/// banner changes with each. It adds itself to the running scene, and removes itself when it is over.
class BigWinLayer : public engine::Layer {
public:
    static BigWinLayer* create() { return engine::make<BigWinLayer>(); }
    bool init() override;

    /// `amounts` are where each tier ends, ascending. Nothing happens when it is already showing.
    void showBigWin(std::vector<std::int64_t> amounts, float duration);

    void update(float seconds) override;

private:
    engine::Node* addSide(float x);
    void slideSides(float inset);
    void launchCoin();
    void showAmount(std::int64_t amount);
    void changeBanner(int newTier);
    void stop();
    void stopAnim();

    engine::Sprite* banner = nullptr;
    engine::Label* amountLabel = nullptr;
    engine::Node* leftSide = nullptr;
    engine::Node* rightSide = nullptr;
    engine::Sprite* coinBackground = nullptr;
    double counter = 0;
    double step = 0;
    std::vector<std::int64_t> tiers;
    int tier = 0;
};
