/*
 * Checks how ids sent as JSON numbers or as text become PlayerId values, and when two of them mean
 * the same player. Whatever gives no positive whole number becomes nobody, whose text is 0 and who
 * matches no one, not even another nobody. own() and isOwn() rely on the player id in the data
 * center, so tests set it before comparing.
 */
#include "core/PlayerId.h"
#include "core/DataCenter.h"
#include "net/JsonReader.h"
#include "support/LibraryTest.h"

#include <map>

class PlayerIdTest : public LibraryTest {};

TEST_F(PlayerIdTest, AnIdIsTheValueOfItsLeadingDigitsWhetherNumberOrText)
{
    // Text loses its leading zeros and ends at the first character that is no digit. It may be
    // longer than 64 bits allow, as the 30 digits show.
    const struct {
        const char *json, *text;
    } cases[] = {
        {"18446744073709551615", "18446744073709551615"},
        {R"("18446744073709551615")", "18446744073709551615"},
        {"20000000000000000", "20000000000000000"},
        {R"("20000000000000000")", "20000000000000000"},
        {R"("123456789012345678901234567890")", "123456789012345678901234567890"},
        {R"("00120")", "120"},
        {R"x("7 (guest)")x", "7"},
        {"9223372036854775808", "9223372036854775808"},
        {"10234.0", "10234"},
        // A number is read from its digits, however it is written, and not through a double.
        {"20000000000000001.0", "20000000000000001"},
        {"2.0000000000000001e16", "20000000000000001"},
        {"200000000000000010E-1", "20000000000000001"},
        {"1.8446744073709551615e19", "18446744073709551615"},
        {"15e+0", "15"},
    };
    for (const auto& [json, text] : cases) {
        const PlayerId id = PlayerId::read(JsonReader::parse(json));
        EXPECT_FALSE(id.isNobody()) << json;
        EXPECT_EQ(id.text(), text) << json;
    }
}

TEST_F(PlayerIdTest, WhatHasNoDigitsOrReadsAsZeroIsNobodysAndMatchesNoOne)
{
    // Besides words and zeros, this covers negative numbers, fractions such as 0.75e1 = 7.5, and
    // numbers above 18446744073709551615, the largest that 64 bits hold. The huge exponents must
    // be turned down without writing out their digits.
    for (const char* json : {"0",
                             R"("0")",
                             R"("000")",
                             R"("")",
                             R"("guest")",
                             R"("-5")",
                             "-5",
                             "1.5",
                             "1e30",
                             "null",
                             "true",
                             "[7]",
                             R"({"uid": 7})",
                             "20000000000000001.5",
                             "2.00000000000000015e16",
                             "1e-1",
                             "0.75e1",
                             "18446744073709551616",
                             "1.8446744073709551616e19",
                             "1e999999999999",
                             "1e-999999999999",
                             "-2e16",
                             "-0",
                             "-0.0e3"}) {
        const PlayerId id = PlayerId::read(JsonReader::parse(json));
        EXPECT_TRUE(id.isNobody()) << json;
        EXPECT_EQ(id.text(), "0") << json;
        // If two nobodies were equal, a player without an id would own every entry that lacks one.
        EXPECT_FALSE(id.isSamePlayer(PlayerId())) << json;
    }
    EXPECT_TRUE(PlayerId::read(JsonReader::parse("{}")["uid"]).isNobody()) << "a missing id";

    // A player whose own id has no digits is not the owner of an entry without one.
    dataCenter().playerId = "guest";
    EXPECT_FALSE(PlayerId().isOwn());
    // Even the player's own id is not their own when it has no digits.
    EXPECT_FALSE(PlayerId::own().isOwn());
    EXPECT_EQ(PlayerId::own().text(), "0");
}

TEST_F(PlayerIdTest, IdsAreComparedByValueAndExactlyToTheLastDigit)
{
    // The largest unsigned 64-bit number. The ids refused below are near misses: one less, the
    // largest signed number, and the same digits without the last.
    dataCenter().playerId = "18446744073709551615";
    EXPECT_TRUE(PlayerId::read(JsonReader::parse("18446744073709551615")).isOwn());
    EXPECT_TRUE(PlayerId::read(JsonReader::parse(R"("018446744073709551615")")).isOwn());
    EXPECT_FALSE(PlayerId::read(JsonReader::parse("18446744073709551614")).isOwn());
    EXPECT_FALSE(PlayerId::read(JsonReader::parse("9223372036854775807")).isOwn());
    EXPECT_FALSE(PlayerId::fromText("1844674407370955161").isOwn()) << "a digit short";

    dataCenter().playerId = "20000000000000000";
    // Doubles of this size lie 4 apart, so a read through a double would round 20000000000000001
    // to the player's own id.
    for (const char* json : {"20000000000000001.0", "2.0000000000000001e16", "20000000000000001"})
        EXPECT_FALSE(PlayerId::read(JsonReader::parse(json)).isOwn()) << json << " is the next player";
    EXPECT_TRUE(PlayerId::read(JsonReader::parse("2e16")).isOwn());

    // As text, 10 would sort before 9 and 010 would be a third key. By value there are two keys,
    // and the map keeps the first entry for 10, so its value is 2 and not 3.
    std::map<PlayerId, int> byId{
        {PlayerId::fromText("9"), 1}, {PlayerId::fromText("10"), 2}, {PlayerId::fromText("010"), 3}};
    EXPECT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId.begin()->second, 1) << "9 comes before 10";
    EXPECT_EQ(byId.at(PlayerId::fromText("010")), 2) << "010 is 10";
}
