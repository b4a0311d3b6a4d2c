#pragma once

#include "core/Util.h"
#include "lobby/PreGameLoading.h"

namespace tollvane::slots {

/// The screen before a machine: it loads the machine's large pictures while the player's data and the strips arrive.
class MachineLoading : public PreGameLoading {
public:
    /// `pictures` are named as in Assets.h.
    MachineLoading(int gameId, std::vector<std::string> pictures) : gameId_(gameId), pictures_(std::move(pictures)) {}

    int getGameID() override { return gameId_; }
    void loadResource() override;

private:
    int gameId_;
    std::vector<std::string> pictures_;
};

/// Gives a machine's loading scene its factories, and has it open `Machine`. All that is left to write is a
/// constructor that names the game and its pictures.
template <class Loading, class Machine>
class LoadingOf : public MachineLoading {
public:
    using MachineLoading::MachineLoading;

    static Loading* create() { return engine::make<Loading>(); }
    static engine::Scene* scene() { return sceneWith(create()); }

    void onLoadFinish() override { Util::replaceScene(Machine::scene()); }
};

} // namespace tollvane::slots
