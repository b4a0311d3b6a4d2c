#pragma once

#include "engine/Layer.h"
#include "rooms/wheel/WheelDealDataCenter.h"

/// The box that drops over the reels to name who has unlocked the jackpot wheel, or who has won its draw. The room adds
/// it and calls `show`. The first kind removes itself; the second stays until the room gives way to the wheel.
class WheelMsgLayer : public engine::Layer {
public:
    explicit WheelMsgLayer(const wheelunlock_data& unlock);
    explicit WheelMsgLayer(const wheel_data& wheel);

    void show();

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    engine::Node* addBox();
    void showUnlock();
    void showWinner();

    std::string nick;
    std::string avatid;
    int wtype;
    bool isWinner;
};

/// The first player of a draw who is marked as its winner; an empty record when there is none.
WheelDealUser firstWinnerOf(const wheel_data& wheel);
