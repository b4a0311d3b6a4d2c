#pragma once

#include "engine/Action.h"
#include "engine/Sprite.h"

/// An action without duration that gives a sprite another picture, for the middle of a sequence.
class ChangeImageAnim : public engine::Action {
public:
    static ChangeImageAnim* create(std::string fileName) { return engine::make<ChangeImageAnim>(std::move(fileName)); }
    explicit ChangeImageAnim(std::string fileName) : fileName_(std::move(fileName)) {}

protected:
    void update(float) override
    {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(target()))
            sprite->setPicture(fileName_);
    }

private:
    std::string fileName_;
};
