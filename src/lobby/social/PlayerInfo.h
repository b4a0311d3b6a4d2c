#pragma once

#include <cstdint>
#include <string>

class JsonReader;

/// A player as profiles, friends lists and the bingo winners' list show them. Each source fills only the fields that it
/// knows.
struct PlayerInfo {
    std::string playerId; ///< also the friend code
    std::int64_t credits = 0;
    int level = 0;
    int like = 0;
    std::string avatar;
    std::string name;
    bool online = false;
    bool isFriend = false;
    int place = 0; ///< among the winners of a bingo round

    /// The player at this device.
    static PlayerInfo mine();
    static PlayerInfo fromUserInfo(const JsonReader& answer);
    static PlayerInfo fromFriendRow(const JsonReader& row);
    /// A row of the friend requests, which tells nothing of being online.
    static PlayerInfo fromRequestRow(const JsonReader& row);
};
