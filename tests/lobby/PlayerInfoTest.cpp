/*
 * Checks that player data read from JSON keeps ids whole, whether they come as numbers or as text.
 */
#include "lobby/social/PlayerInfo.h"
#include "net/JsonReader.h"

#include <gmock/gmock.h>

using testing::FieldsAre;

TEST(PlayerInfo, IdsBeyondThirtyTwoBitsAndIdsAsTextStayWhole)
{
    // The id goes in as raw JSON, so the caller decides between a number and a quoted text.
    const auto profile = [](const char* id) {
        return PlayerInfo::fromUserInfo(JsonReader::parse(std::string(R"({"status": "ok", "playerId": )") + id +
                                                          R"(, "credits": 6000000000, "isFriend": true})"));
    };
    EXPECT_EQ(profile("12345678901").playerId, "12345678901");
    EXPECT_EQ(profile(R"("12345678901")").playerId, "12345678901");
    EXPECT_EQ(profile(R"("a7")").playerId, "a7");
    // This value lies beyond 2^53, where a double can no longer hold each whole number; passing
    // through one would lose the final 1.
    EXPECT_EQ(profile("2.0000000000000001e16").playerId, "20000000000000001");
    EXPECT_EQ(profile("12345678901").credits, 6'000'000'000);

    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold.
    const JsonReader row = JsonReader::parse(
        R"({"fid": 9007199254740993, "playerName": "Bo", "avatarId": "bo7", "level": 3, "online": true})");
    const PlayerInfo friendRow = PlayerInfo::fromFriendRow(row);
    EXPECT_THAT(std::tie(friendRow.playerId, friendRow.name, friendRow.avatar, friendRow.level, friendRow.online),
                FieldsAre("9007199254740993", "Bo", "bo7", 3, true));
    EXPECT_FALSE(PlayerInfo::fromRequestRow(row).online) << "a request tells nothing of being online";
}
