#pragma once

#include "rooms/EmojLayer.h"

using CustomEmojLayerDelegate = EmojLayerDelegate;

/// The jackpot wheel's emoji picker, which slides in from the right. The scene makes one for each opening, and one for
/// each emoji that it plays.
class CustomEmojLayer : public EmojLayer {
public:
    static CustomEmojLayer* create(CustomEmojLayerDelegate* delegate)
    {
        return engine::make<CustomEmojLayer>(delegate);
    }
    using EmojLayer::EmojLayer;

    /// The playing emoji, for the caller to place; null for an unknown id. This layer goes when it has ended.
    engine::Sprite* play(int emojiId);

private:
    Arrangement arrange() const override;
};
