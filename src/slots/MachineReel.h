#pragma once

#include "slots/ReelView.h"

namespace tollvane::slots {

/// A reel that scrolls its strip downwards while it spins, and bounces as it stops on the result.
class MachineReel : public ReelView {
public:
    using ReelView::ReelView;

    static MachineReel* create(ReelOwner& machine, int column, const ReelGeometry& geometry)
    {
        return engine::make<MachineReel>(machine, column, geometry);
    }

    void start() override;
    /// Freezes the symbols where they are.
    void stop();
    bool isSpinning() const { return spinning_; }

    /// A second call replaces the first. A reel that never started still lays out the result and makes its sound.
    void test(float delay) override { test(delay, nullptr); }
    void test(float delay, std::function<void()> done);

    void update(float) override { moveTo(geometry.speed); }

protected:
    /// The tag of a child that lasts only until the reel has stopped.
    static constexpr int kWhileSpinningTag = 1234;

    virtual void onStop();

private:
    void moveTo(float distance);
    void itemsPlayStop();

    bool spinning_ = false;
};

} // namespace tollvane::slots
