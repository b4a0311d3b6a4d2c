#pragma once

#include "engine/Sprite.h"

/// The reward centre's wheel: seven prizes, each on two opposite segments. The prize at the top wins.
class LuckyWheel : public engine::Sprite {
public:
    static constexpr int kValueCount = 7;
    static constexpr float kStoppingTime = 1;

    /// Without `kValueCount` values (in hundredths) the segments stay blank.
    static LuckyWheel* create(const std::vector<int>& values);

    /// Until `stopAt`.
    void spin();
    /// For a segment that the wheel does not have, it stops where it is.
    void stopAt(int segment);
};
