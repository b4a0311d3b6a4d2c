#include "rooms/RoomRecords.h"

#include "core/DataCenter.h"
#include "net/JsonReader.h"

#include <charconv>

Uid ownUid()
{
    const std::string& id = dataCenter().playerId;
    Uid uid = 0;
    std::from_chars(id.data(), id.data() + id.size(), uid);
    return uid;
}

Uid readUid(const JsonReader& id)
{
    return id.asDecimal();
}

bool isOwn(const JsonReader& user)
{
    return readUid(user["uid"]) == ownUid();
}

SocialUser readSeatedUser(const JsonReader& json)
{
    return {.uid = readUid(json["uid"]),
            .nick = json["nick"],
            .sid = json["sid"],
            .actchip = json["actchip"],
            .avatid = json["avatid"],
            .lvl = json["lvl"]};
}

SocialUser readSocialUser(const JsonReader& json, RoomAnswer answer)
{
    SocialUser user = readSeatedUser(json);
    if (user.uid != ownUid())
        return user;
    user.betlvl = json["betlvl"];
    user.exp = json["exp"];
    user.explvlup = json["explvlup"];
    if (answer == RoomAnswer::Status)
        user.lvlupbns = json["lvlupbns"];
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
