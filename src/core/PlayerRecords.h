#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One machine of the lobby's game list.
struct GameInfo {
    int id = 0;
    std::string name;
    std::string img;
    std::string video;
    int level_restriction = 0;
    int player_owned = 0;
    std::string zip_url; ///< of its resource pack
    int zip_version = 0;
    bool tour = false; ///< it holds a tournament
    bool satellite = false;
    std::string game_url;
};

/// One row of a shop.
struct PayInfo {
    std::string id; ///< the store's product id
    int coin = 0;
    int bonus = 0;
    int ticket = 0;
    std::string cost; ///< the price as it is shown
};

/// The bet state of the machine being played, in hundredths. `DataCenter` keeps it sealed between uses.
struct GameBet {
    int bet = 0; ///< the chosen denomination
    int totalBet = 0;
    std::int64_t won = 0; ///< the amount in the win box
    int freeSpin = 0;     ///< free spins left
    int star_id = 0;
    int freeCount = 0; ///< free spins won since the last report
};

/// The server's collecting game ("free_spin" or "star_collect") on the machine being played.
struct FreeSpinGame {
    int count = 0;
    int max = 0;
    std::vector<int> maxList;
    int bonus = 0;
    int credits_to_award = 0;
    std::string credits_to_award_s;
    std::string bonus_s;
    int left_time = 0;
    int stage = 0;

    /// Clears all but `credits_to_award` and `left_time`.
    void reset() { *this = {.credits_to_award = credits_to_award, .left_time = left_time}; }
};

/// A kind of room, and the player who leads it.
struct SocialGameKing {
    bool open = false;
    std::string kingId; ///< "0": nobody
    std::string nick;
    std::string avatar;
};
