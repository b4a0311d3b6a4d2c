#pragma once

#include "engine/GridAction.h"

namespace tollvane::slots::RedHat {

/// Curls its target away like a page in the wind, by rolling the window round an ever narrower cone.
class Blow3D : public engine::GridAction {
public:
    static Blow3D* create(float duration, int columns, int rows)
    {
        return engine::make<Blow3D>(duration, columns, rows);
    }
    using GridAction::GridAction;

    /// Where a point of the flat window is at that progress.
    static engine::GridVertex curl(engine::GridVertex flat, float progress);

private:
    void update(float progress) override;
};

} // namespace tollvane::slots::RedHat
