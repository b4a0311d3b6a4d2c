#pragma once

#include "rooms/contest/ContestReel.h"
#include "rooms/contest/ContestState.h"

#include <array>

class ContestSlotsObserver {
public:
    virtual void onSpinOver() = 0;

protected:
    ~ContestSlotsObserver() = default;
};

/// The five reels of a contest room, which land on what the server has drawn and then show its winning lines one by
/// one. The room owns the machine and observes it.
class ContestSlots : public engine::Layer, public ContestReelObserver {
public:
    void setObserver(ContestSlotsObserver* observer) { observer_ = observer; }

    void start();
    /// `spin` must be a slot spin. The first reel stops after `delay`, and the others follow.
    void stop(ContestSpin spin, float delay);
    void onReelStop(int reelIndex) override;

    void circleWinAnim();
    void closeWinAnim();

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

    /// What the reels were last told to land on.
    const ContestSpin& result() const { return result_; }

protected:
    struct Build {
        std::string folder; ///< of "select_effect.png" and "select_back.png"
        std::vector<std::string> symbols;
        bool lastSymbolRollsBy;
        std::array<float, ContestSpin::kReels> reelX;
        float bottom;
        engine::Size cell;
    };
    void build(const Build& plan);

    virtual engine::Color lineTint() const = 0;
    /// A cell of the winning run that is being shown. Its ornaments go into `lineOrnaments`.
    virtual void onWinningCell(int /*reel*/, int /*row*/) {}

    engine::Vec2 cellCentre(int reel, int row) const;

    std::array<ContestReel*, ContestSpin::kReels> reels{};
    engine::Node* lineOrnaments = nullptr; ///< emptied after each line

private:
    void showLine(int index);
    void highlight(engine::Vec2 cell, engine::Color tint);
    void dim(engine::Vec2 cell, bool gently);
    void clearLine();

    std::string folder_;
    ContestSpin result_;
    ContestSlotsObserver* observer_ = nullptr;
};
