#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class ContestReelObserver {
public:
    /// Reels count from 1.
    virtual void onReelStop(int reelIndex) = 0;

protected:
    ~ContestReelObserver() = default;
};

/// One reel of a contest room: four symbols that roll downwards behind a window of three. Its machine owns it, sets it
/// up, calls `fill` and observes it.
class ContestReel : public engine::Layer {
public:
    static ContestReel* create(int index, ContestReelObserver* observer)
    {
        return engine::make<ContestReel>(index, observer);
    }
    ContestReel(int index, ContestReelObserver* observer) : index_(index), observer_(observer) {}

    void setReelBottomSize(float y) { bottom_ = y; }
    void setReelItemSize(float width, float height) { itemSize_ = {width, height}; }
    /// The box outside which nothing shows; the machine clips its reels to it.
    void setReelSize(float width, float height) { setSize({width, height}); }
    /// The frames by symbol id. The last one is special: it is never dealt at rest, and rolls by only if allowed.
    void setReelResFile(std::vector<std::string> frames, bool lastRollsBy);

    void fill();
    void start(float delayMs);
    /// `result` has the symbol ids from the top. An id that is no symbol leaves its place as it is.
    void stop(float delay, std::vector<int> result);

    /// The index by which the functions below know a row of the result.
    static constexpr int indexOfRow(int row) { return row + 2; }
    engine::Sprite* getItem(int index) const { return items_[kItemCount - index]; }
    /// Its centre, in the machine.
    engine::Vec2 getItemPosition(int index) const;
    void hideItem(int index);
    void showItem(int index);
    float getAllItemTotalHeight() const { return kItemCount * itemSize_.height; }

    void update(float seconds) override;

private:
    static constexpr int kItemCount = 4;

    void roll();
    void land(const std::vector<int>& result);
    engine::Vec2 restingPlace(int slot) const;
    const std::string& randomFrame(bool mayBeLast) const;

    int index_;
    ContestReelObserver* observer_;
    engine::Size itemSize_;
    float bottom_ = 0;
    std::vector<std::string> frames_;
    bool lastRollsBy_ = false;
    std::vector<engine::Sprite*> items_; ///< from the bottom
};
