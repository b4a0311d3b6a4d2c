#pragma once

#include "core/PlayerId.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class JsonReader;

// The plain records of the multiplayer slot rooms, and their readers. Money counts hundredths of a shown chip.

/// A slot spin costs this many times the bet per line.
inline constexpr int kRoomLineCount = 30;

/// A player seated in a room. Each game derives a record with its own fields from this one.
struct SocialUser {
    PlayerId uid;
    std::string nick;
    int sid = 0; ///< the seat, 0 to 6
    std::int64_t actchip = 0;
    std::string avatid;
    int lvl = 0;

    // Known of the own player only.
    int betlvl = 0;
    std::int64_t exp = 0;
    std::int64_t explvlup = 0;
    int lvlupbns = 0;

    std::string commonData; ///< the second figure on the seat, which the game fills in
    std::string giftImage;
};

/// One chat line.
struct Message {
    PlayerId uid;
    int sid = 0;
    std::string nick;
    std::string txt;
    bool fromSystem = false; ///< written by the room itself, under the nick "SYSTEM", and by no player
};

struct MessageEmoji {
    PlayerId uid;
    int sid = 0;
    int eid = 0;
};

/// One level of stakes on offer in the room chooser.
struct SocialRoomType {
    int id = 0;
    int minbetchip = 0;
    int maxbetchip = 0;
};

/// One winning line of a spin.
struct combination {
    std::vector<int> lineChoose; ///< for each reel, 1 when it belongs to the winning run
    std::int64_t win = 0;
    std::vector<int> winLine; ///< the line's row on each reel
};

/// The result of one own spin, exactly as the server sent it: whoever shows it checks sizes and symbol ids.
struct spin_data {
    std::vector<combination> combinations;
    std::vector<std::vector<int>> matrix; ///< symbol ids by reel, and then by row from the top
    int scatterNumber = 0;
    std::vector<int> scatters; ///< for each reel the row of its bonus symbol, or a negative number
    bool winScatter = false;
    std::vector<std::vector<int>> wildInfo; ///< laid out like `matrix`, 1 for a wild
    std::int64_t totalWin = 0;
};

/// Whether an element of "users" is the own player's.
bool isOwn(const JsonReader& user);

/// The two answers that describe a room: a join ("quickjoin", "reconnect") and a status. They tell the own player
/// differently.
enum class RoomAnswer { Join, Status };

/// A player of a list that tells no more of him than the room's seats: "uid", "nick", "sid", "actchip", "avatid" and
/// "lvl".
SocialUser readSeatedUser(const JsonReader& json);
/// An element of a room's "users": the own player's also tells "betlvl", "exp" and "explvlup", and in a status
/// "lvlupbns".
SocialUser readSocialUser(const JsonReader& json, RoomAnswer answer);
/// A player's "lastspin".
spin_data readSpinData(const JsonReader& json);

/// `list[index]`, or `fallback` when there is no such entry: for lists and indices that come from the server.
template <class List>
typename List::value_type entryAt(const List& list, int index, typename List::value_type fallback = {})
{
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

template <class User>
bool containUser(const PlayerId& uid, const std::vector<User>& users)
{
    return std::ranges::any_of(users, [&uid](const User& user) { return user.uid.isSamePlayer(uid); });
}

/// The last record with that uid, or an empty one.
template <class User>
User getUserByID(const PlayerId& uid, const std::vector<User>& users)
{
    const auto found =
        std::find_if(users.rbegin(), users.rend(), [&uid](const User& user) { return user.uid.isSamePlayer(uid); });
    return found == users.rend() ? User() : *found;
}
