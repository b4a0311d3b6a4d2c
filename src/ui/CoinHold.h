#pragma once

#include "engine/Layer.h"

/// A layer that shows an amount of coins, which may lag behind the player's balance while it counts. It is the base of
/// the machines, which override `setCoin` to write their coin label.
class CoinHold : public engine::Layer {
public:
    virtual std::int64_t getCoin() { return coin; }
    virtual void setCoin(std::int64_t amount) { coin = amount; }
    /// Counts to the player's balance in a second, whatever the argument.
    virtual void animinCoin(bool = true);
    /// Shows the player's balance at once, and stops every action of the layer.
    virtual void updateData();

private:
    std::int64_t coin = 0;
};
