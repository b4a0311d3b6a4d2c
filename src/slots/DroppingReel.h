#pragma once

#include "slots/ReelView.h"

namespace tollvane::slots {

class CascadeMachine;

/// A reel of three cells that never scrolls: a spin knocks its symbols out downwards and drops new ones in, and after a
/// cascade step the symbols fall into the gaps. How a symbol falls and lands is up to each machine's subclass.
class DroppingReel : public ReelView {
public:
    static constexpr int kRows = 3;

    template <class T>
    using PerRow = std::array<T, kRows>;

    DroppingReel(CascadeMachine& machine, int column, const ReelGeometry& geometry);

    /// The old symbols fall out after `delay`, and the result drops in a second later.
    void test(float delay) override;

    /// Hands the symbols that the cascade step has removed to the machine, to fly away.
    void fz();
    /// Shows the cascade step's result; whatever has moved or is new falls into its place after `delay`.
    void dx(float delay);

    /// From how many cells above its place each row falls. A survivor starts where it stood, a new symbol higher up.
    static PerRow<int> fallsAfter(const PerRow<bool>& removed);

protected:
    /// The symbols of one reel land one after another, the lowest first.
    static float landingTime(int order) { return 0.6f + 0.2f * order; }

    /// Brings a spin's symbol from above the window to `rest`. It is the `order`th from the bottom.
    virtual void dropIn(ReelItem& item, engine::Vec2 rest, int order) = 0;
    /// Lets a symbol that has been lifted fall back to `rest` after `delay`. It is the `order`th of those that fall.
    virtual void fallBack(ReelItem& item, engine::Vec2 rest, float delay, int order) = 0;

private:
    void kickout(float delay);
    void fillin();
    PerRow<bool> removedRows() const;

    CascadeMachine& cascade_;
};

} // namespace tollvane::slots
