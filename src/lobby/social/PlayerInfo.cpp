#include "lobby/social/PlayerInfo.h"

#include "core/DataCenter.h"
#include "core/PlayerId.h"
#include "net/JsonReader.h"

PlayerInfo PlayerInfo::mine()
{
    const DataCenter& me = dataCenter();
    return {.playerId = me.playerId,
            .credits = me.getCoin(),
            .level = me.level,
            .like = me.like,
            .avatar = me.avatar,
            .name = me.name};
}

PlayerInfo PlayerInfo::fromUserInfo(const JsonReader& answer)
{
    // The id is also the friend code: a text stands as it is, and a number as its digits.
    const JsonReader id = answer["playerId"];
    return {.playerId = id.isString() ? id.asString() : id.asWholeText(),
            .credits = answer["credits"],
            .level = answer["level"],
            .like = answer["like"],
            .avatar = answer["avatar"],
            .name = answer["name"],
            .isFriend = answer["isFriend"]};
}

PlayerInfo PlayerInfo::fromFriendRow(const JsonReader& row)
{
    PlayerInfo player = fromRequestRow(row);
    player.online = row["online"];
    return player;
}

PlayerInfo PlayerInfo::fromRequestRow(const JsonReader& row)
{
    return {.playerId = PlayerId::read(row["fid"]).text(),
            .level = row["level"],
            .avatar = row["avatarId"],
            .name = row["playerName"]};
}
