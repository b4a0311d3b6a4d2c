#pragma once

#include "engine/Button.h"

/// A control button made of one picture, which turns grey while it is held, selected or disabled. It acts as soon as
/// the finger comes down.
class ZLButton : public engine::Button {
public:
    /// An `image` that begins with "#" names a sprite frame, and any other a file.
    static ZLButton* create(const std::string& image, Handler onTouchDown = {})
    {
        return engine::make<ZLButton>(image, std::move(onTouchDown));
    }

    bool init(const std::string& image, Handler onTouchDown);
};
