#pragma once

#include "engine/Action.h"

/// Plays another action and keeps the target turned along the way that it moves, without ever turning it upside down.
class RotateWithAction : public engine::Action {
public:
    static RotateWithAction* create(engine::Action* inner) { return engine::make<RotateWithAction>(inner); }
    explicit RotateWithAction(engine::Action* inner) : Action(inner->duration()), inner_(inner) {}

    void seek(double seconds) override;
    void finish() override;

protected:
    void start() override { beginPart(*inner_); }

private:
    void faceAwayFrom(engine::Vec2 earlier);

    engine::Ref<engine::Action> inner_;
};
