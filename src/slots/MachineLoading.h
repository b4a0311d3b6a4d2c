#pragma once

#include "core/Util.h"
#include "lobby/PreGameLoading.h"
#include "slots/math/Rules.h"

namespace tollvane::slots {

/// The screen before a machine: it loads the machine's large pictures while the player's data and the strips arrive.
class MachineLoading : public PreGameLoading {
public:
    /// `pictures` are named as in Assets.h. Strips are refused on which a chain of the machine's `rules` never stops.
    MachineLoading(int gameId, std::vector<std::string> pictures, const Rules* rules = nullptr)
        : gameId_(gameId), pictures_(std::move(pictures)), rules_(rules)
    {}

    int getGameID() override { return gameId_; }
    void loadResource() override;

protected:
    bool isPlayableOn(const DataCenter::Columns& normal, const DataCenter::Columns& free) const override;

private:
    int gameId_;
    std::vector<std::string> pictures_;
    const Rules* rules_;
};

/// Gives a machine's loading scene its factories, and has it open `Machine`, whose arithmetic is `kMachineRules`. All
/// that is left to write is a constructor that names the game and its pictures.
template <class Loading, class Machine, const Rules& kMachineRules>
class LoadingOf : public MachineLoading {
public:
    LoadingOf(int gameId, std::vector<std::string> pictures)
        : MachineLoading(gameId, std::move(pictures), &kMachineRules)
    {}

    static Loading* create() { return engine::make<Loading>(); }
    static engine::Scene* scene() { return sceneWith(create()); }

    void onLoadFinish() override { Util::replaceScene(Machine::scene()); }
};

} // namespace tollvane::slots
