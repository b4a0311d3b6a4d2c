#include "rooms/RoomRecords.h"

#include "core/DataCenter.h"
#include "net/JsonReader.h"

#include <charconv>

int ownUid()
{
    const std::string& id = dataCenter().playerId;
    int uid = 0;
    std::from_chars(id.data(), id.data() + id.size(), uid);
    return uid;
}

SocialUser readSocialUser(const JsonReader& json)
{
    SocialUser user{.uid = json["uid"],
                    .nick = json["nick"],
                    .sid = json["sid"],
                    .actchip = json["actchip"],
                    .avatid = json["avatid"],
                    .lvl = json["lvl"]};
    if (user.uid == ownUid()) {
        user.betlvl = json["betlvl"];
        user.exp = json["exp"];
        user.explvlup = json["explvlup"];
        user.lvlupbns = json["lvlupbns"];
    }
    return user;
}

spin_data readSpinData(const JsonReader& json)
{
    const auto readLine = [](const JsonReader& line) {
        return combination{.lineChoose = line["lineChoose"], .win = line["win"], .winLine = line["winLine"]};
    };
    const JsonReader scatters = json["scatterInfo"];
    return {.combinations = json["combinations"].map(readLine),
            .matrix = json["matrix"],
            .scatterNumber = scatters["scatterNumber"],
            .scatters = scatters["scatters"],
            .winScatter = scatters["winScatter"],
            .wildInfo = json["wildInfo"],
            .totalWin = json["totalWin"]};
}
