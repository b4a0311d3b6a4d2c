#pragma once

#include "server/base/Service.h"

namespace server {

/// The rolling tournaments of the machines and of the battle room. Only people's scores are stored: who else takes
/// part in a round, and how far they have got, follows from the round's number and the clock.
class Tournaments : public Service {
public:
    explicit Tournaments(Casino& casino);

    /// Rounds follow one another without a gap, and are numbered from 1970.
    static constexpr Duration kRoundLength = 30min;
    /// A board is named after its machine's id, or is this one.
    static constexpr const char* kBattleBoard = "wow";

    enum class League {
        Global,    ///< everybody, for shares of a jackpot
        Satellite, ///< one person and a few computer players, for fixed prizes
    };

    struct Place {
        const Player* player;
        std::int64_t score;
        double share = 0; ///< of the jackpot
        Money prize = 0;
    };

    struct Standings {
        std::vector<Place> places; ///< best first
        Money jackpot = 0;

        /// Counted from 1; 0 for a player who has not taken part.
        int rankOf(PlayerId player) const;
    };

    struct Notice {
        int id = 0; ///< the second at which it was written
        const Player* player = nullptr;
        Money win = 0;
    };

    int currentRound() const { return static_cast<int>(now().time_since_epoch() / kRoundLength); }
    static Time startOf(int round) { return Time(round * kRoundLength); }
    /// Refuses the request for a game without a tournament.
    static void checkBoard(const std::string& board);

    /// A satellite is that of `member`, and is empty unless they have taken part.
    Standings standings(const std::string& board, int round, League league = League::Global, PlayerId member = 0);
    const Player& leaderOf(const std::string& board);
    Notice latestNotice(const std::string& board);

    /// Enters the player in the running round.
    void addScore(const Player& player, const std::string& board, std::int64_t score);
    void recordSpin(const Player& player, int gameId, Money stake, Money win);
    /// Pays what the player has won in rounds that have ended. Call it just before the player is told their totals.
    void payPrizes(Player& player);

private:
    std::vector<Place> rivals(const std::string& board, int round, League league, PlayerId member);

    std::map<std::string, Notice> bigWins_;
    std::map<PlayerId, Money> lastStakes_;
};

} // namespace server
