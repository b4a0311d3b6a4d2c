#pragma once

#include "engine/NineSlice.h"

namespace engine {
class Label;
}

/// The little count on a button's corner, which grows with its number. It is hidden while that is 0, as it is at first.
class Badge : public engine::NineSlice {
public:
    static Badge* create() { return engine::make<Badge>(); }

    bool init() override;
    void setCount(int count);

private:
    engine::Label* label_ = nullptr;
};
