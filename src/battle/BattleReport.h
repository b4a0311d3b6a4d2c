#pragma once

#include "battle/WowBattleDataCenter.h"
#include "engine/Node.h"

/// The table at the end of a battle: the winners on red rows and the others on blue, with their scores. The jackpot at
/// its top runs out into their prizes. It goes in the middle of the window.
class BattleReport : public engine::Node {
public:
    static BattleReport* create(const WowFightInfo& battle, std::int64_t jackpot)
    {
        return engine::make<BattleReport>(battle, jackpot);
    }
    BattleReport(const WowFightInfo& battle, std::int64_t jackpot);

    void drawTree(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    void addRow(const WowFightResult& result, const char* picture, float y);

    std::vector<engine::Node*> rows_;
};
