/*
 * Pins down the texts that the Util formatters make of amounts and times, and how its string
 * helpers cut, join and encode. Coins and chips are counted in hundredths, so 100 is shown as
 * 1.00.
 */
#include "core/Util.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// type_identity_t keeps the cases out of deduction: Value comes from the formatter alone, and
// plain int literals convert to it.
template <class Value>
void expectTexts(std::string (*format)(Value),
                 std::initializer_list<std::pair<std::type_identity_t<Value>, const char*>> cases)
{
    for (const auto& [value, text] : cases)
        EXPECT_EQ(format(value), text);
}

} // namespace

TEST(Formats, Coins)
{
    // The smallest 64-bit number has no positive counterpart, so it cannot be formatted by
    // negating it first.
    expectTexts(
        Util::formatNumber,
        {{0, "0"}, {999, "999"}, {1234567, "1,234,567"}, {-123, "-123"}, {INT64_MIN, "-9,223,372,036,854,775,808"}});
    expectTexts(Util::formatCoins, {{0, "0.00"},
                                    {5, "0.05"},
                                    {100, "1.00"},
                                    {100000000, "1,000,000.00"},
                                    {-5, "-0.05"},
                                    {-12345678, "-123,456.78"}});
    // Hundredths are cut off, not rounded, and -99 loses its sign along with them.
    expectTexts(Util::formatCoins2, {{99, "0"}, {-99, "0"}, {123499, "1,234"}});
    // Hundredths are shown up to 10000 and dropped above it.
    expectTexts(Util::smartFormatCoins, {{10000, "100.00"}, {10001, "100"}});
}

TEST(Formats, Chips)
{
    // The type is spelled out to pick one overload, as formatChips also takes text. The step to K
    // comes just above 1000000, which is still written in full.
    expectTexts<std::int64_t>(Util::formatChips, {{100000, "1000.0"},
                                                  {1000000, "10000.0"},
                                                  {1000001, "10.0K"},
                                                  {2'000'000'000, "20.0M"},
                                                  {200'000'000'000, "2000.0M"},
                                                  {1'500'000'000'000, "15.0B"}});
    // Rounds instead of cutting: 1260 is 12.6 chips and becomes 13.
    expectTexts(Util::formatChipsInteger, {{1260, "13"}, {1260000, "13K"}});
    expectTexts(Util::formatChipsSmall, {{99990, "999.9"}, {100000, "1.0K"}});
    EXPECT_EQ(Util::formatChips("2500000"), "25.0K");
}

TEST(Formats, Times)
{
    expectTexts(Util::formatTimeoutWithoutHour, {{-1, "00:00"}, {3661, "01:01"}});
    expectTexts(Util::formatTimeout, {{-3661, "00:00:00"}, {90061, "25:01:01"}});
    // 90061 seconds are one day of 86400 plus 3661, which is 01:01:01. Negative times count as
    // zero.
    expectTexts(Util::formatTimeWithDay,
                {{-90061, "00:00:00"}, {3661, "01:01:01"}, {90061, "1 Day,01:01:01"}, {172800, "2 Days,00:00:00"}});
}

TEST(Formats, Texts)
{
    std::string padded = " \n x\t\r\n";
    // Only the end is trimmed, and the argument itself is changed as well.
    EXPECT_EQ(Util::trim(padded), "\n x");
    EXPECT_EQ(padded, "\n x");
    std::string blank = "   ";
    EXPECT_EQ(Util::trim(blank), "");

    // Each character of the second argument separates. The flag drops empty pieces, including the
    // one after the last comma.
    EXPECT_THAT(Util::split("a,;b,", ",;", false), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Util::split("a,;b,", ",;", true), ElementsAre("a", "b"));

    // Lines hold up to 9 characters, and the spaces at a break disappear.
    EXPECT_EQ(Util::splitInLines("good luck   to all of you", 9, " "), "good luck\nto all of\nyou");
    EXPECT_EQ(Util::splitInLines("unbreakable word", 4, " "), "unbreakable word");
    // Encoding goes byte by byte, so the accented letter gives two codes.
    EXPECT_EQ(Util::urlencode("aZ9 -é"), "aZ9%20%2D%C3%A9");
}
