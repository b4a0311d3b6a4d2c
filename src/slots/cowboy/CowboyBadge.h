#pragma once

#include "engine/Sprite.h"
#include "ui/GameActions.h"

namespace tollvane::slots::cowboy {

/// Takes its target once anticlockwise round a centre, spiralling into it and shrinking to nothing.
class BadgeMoveByCircle : public MoveByCircle {
public:
    static BadgeMoveByCircle* create(float duration, engine::Vec2 centre)
    {
        return engine::make<BadgeMoveByCircle>(duration, centre);
    }
    BadgeMoveByCircle(float duration, engine::Vec2 centre) : MoveByCircle(duration, centre, true) {}

private:
    void start() override;
    void update(float progress) override;
    bool isClockwise() const override { return false; }

    float startScale_ = 1;
};

/// An emblem on its way from a star into the collection. It removes itself when it has arrived.
class CowboyBadge : public engine::Sprite {
public:
    static CowboyBadge* create() { return engine::make<CowboyBadge>("cowboy_star.png"); }

    /// Sets out from somewhere near this point of the machine's 960 x 640 layout.
    void flyFrom(engine::Vec2 star);

private:
    void move(engine::Vec2 start, engine::Vec2 end, engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 centre,
              float duration);
    void moveFinished() { removeFromParent(); }
};

} // namespace tollvane::slots::cowboy
