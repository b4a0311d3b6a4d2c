#pragma once

#include "server/base/Service.h"

namespace server {

/// What a player collects across spins: free spins for aladdin's genie, and emblems in three stages for cowboy. A pool
/// grows with every stake and is paid when a target is reached. Both calls answer the "games" array of a machine's
/// answer, which is empty for the other machines.
class Collections : public Service {
public:
    explicit Collections(Casino& casino) : Service(casino, "collections") {}

    static constexpr int kLampTarget = 40;
    static constexpr int kEmblemTargets[] = {40, 120, 250}; ///< each counted from the start
    static constexpr Duration kEmblemPeriod = 72h;

    Json::Value describe(const Player& player, int gameId);
    /// Books a spin, and pays the player for every target that it reaches.
    Json::Value collect(Player& player, int gameId, Money stake, int collected);

    void setCount(const Player& player, int gameId, int count);

private:
    struct Progress {
        int count = 0;
        Money pool = 0;
        Time ends; ///< for the emblems
    };

    Progress load(const Player& player, int gameId);
    void store(const Player& player, int gameId, const Progress& progress);
    Json::Value describe(int gameId, const Progress& progress, Money award) const;
};

} // namespace server
