#pragma once

#include "server/base/Service.h"
#include "server/services/Games.h"

namespace server {

/// What the lobbies list, and the timed bonus. The bonus grows with every collection and starts small again after the
/// largest, which also brings tickets.
class Lobby : public Service {
public:
    explicit Lobby(Casino& casino);

    static constexpr Duration kBonusInterval = 15min;

    bool levelLocks;
    /// The ids of the machines on the list.
    std::vector<int> listedGames;

    bool isOpenTo(const Player& player, const Game& game) const { return !levelLocks || player.level >= game.level; }
    /// The next bonus is the one of this level, counted from 0, and is due after `wait`.
    void setBonus(const Player& player, int level, Duration wait);

private:
    struct Bonus {
        int level;
        Time due;
    };

    Answer listMachines(const Request& request);
    Answer listRooms(const Request& request);
    Answer timeUntilBonus(const Request& request);
    Answer collectBonus(const Request& request);

    Json::Value entryOf(const Game& game, const Player& player) const;
    Json::Value packOf(const std::string& pack) const;
    Json::Value kingOf(const std::string& room);
    Bonus bonusOf(const Player& player);
};

} // namespace server
