/*
 * Reads the rooms' JSON answers into plain records. `readSocialUser` starts from what
 * `readSeatedUser` gives for anyone and adds the fields told of the own player.
 */
#include "rooms/RoomRecords.h"

#include "net/JsonReader.h"

bool isOwn(const JsonReader& user)
{
    return PlayerId::read(user["uid"]).isOwn();
}

SocialUser readSeatedUser(const JsonReader& json)
{
    return {.uid = PlayerId::read(json["uid"]),
            .nick = json["nick"],
            .sid = json["sid"],
            .actchip = json["actchip"],
            .avatid = json["avatid"],
            .lvl = json["lvl"]};
}

SocialUser readSocialUser(const JsonReader& json, RoomAnswer answer)
{
    SocialUser user = readSeatedUser(json);
    // For other players the remaining fields keep the defaults of the record, so a 0 there means
    // unknown.
    if (!user.uid.isOwn())
        return user;
    user.betlvl = json["betlvl"];
    user.exp = json["exp"];
    user.explvlup = json["explvlup"];
    // After a join the bonus stays 0, whatever the level.
    if (answer == RoomAnswer::Status)
        user.lvlupbns = json["lvlupbns"];
    return user;
}

spin_data readSpinData(const JsonReader& json)
{
    const auto readLine = [](const JsonReader& line) {
        return combination{.lineChoose = line["lineChoose"], .win = line["win"], .winLine = line["winLine"]};
    };
    // The scatter fields are nested in the answer but lie flat in the record.
    const JsonReader scatters = json["scatterInfo"];
    return {.combinations = json["combinations"].map(readLine),
            .matrix = json["matrix"],
            .scatterNumber = scatters["scatterNumber"],
            .scatters = scatters["scatters"],
            .winScatter = scatters["winScatter"],
            .wildInfo = json["wildInfo"],
            .totalWin = json["totalWin"]};
}
