/*
 * Checks how JsonReader turns JSON into C++ values. Reading never throws: a missing path gives a
 * reader that does not exist, and a value that does not fit gives the caller's fallback or an
 * empty result.
 */
#include "net/JsonReader.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(JsonReader, ConvertsToWhateverItIsAssignedTo)
{
    // The parser accepts a comment within the JSON. The big number is 2^53 + 1, which would lose
    // its last digit as a double.
    const auto answer = JsonReader::parse(R"({"status": "ok", // a comment
        "big": 9007199254740993, "half": -2.9, "yes": true, "reels": [["a", "b"], [], [7]], "msg": {"code": 3101}})");
    EXPECT_TRUE(answer.ok());

    const std::int64_t big = answer["big"];
    // Fractions are cut towards zero, so -2.9 becomes -2 and not -3.
    const int cut = answer["half"];
    const int flag = answer["yes"];
    std::string digits;
    digits = answer["msg"]["code"];
    std::vector<std::vector<std::string>> reels;
    reels = answer["reels"];

    EXPECT_EQ(big, 9007199254740993);
    EXPECT_EQ(cut, -2);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(digits, "3101");
    EXPECT_THAT(reels, ElementsAre(ElementsAre("a", "b"), IsEmpty(), ElementsAre("7")));
    EXPECT_EQ(JsonReader::parse(R"("1700 s")").asDecimal(), 1700);
}

TEST(JsonReader, WhatDoesNotConvertReadsAsTheFallback)
{
    // Quoted digits are not taken as a number, and 2147483648 is one more than an int can hold.
    for (const char* text : {R"("12")", "[1]", R"({"a": 1})", "null", "2147483648", "-1e300", "18446744073709551615"})
        EXPECT_EQ(JsonReader::parse(text).asInt(-7), -7) << text;
    // Even the two outermost 64-bit values read as the fallback, so the accepted range ends just
    // inside them.
    for (const char* text : {"1e19", "9223372036854775807", "-9223372036854775808"})
        EXPECT_EQ(JsonReader::parse(text).asInt64(-7), -7) << text;
    EXPECT_EQ(JsonReader::parse("-1").asUInt(7), 7u);
    EXPECT_EQ(JsonReader::parse("[1]").asString("none"), "none");
    EXPECT_FALSE(JsonReader::parse(R"("true")").asBool());
}

// Numbers with a whole value of zero or more give their digits, even when written as 10234.0.
// Negative, broken or too large numbers and other types, quoted digits among them, give an empty
// text.
TEST(JsonReader, AWholeNumberIsWrittenOutWithEveryDigit)
{
    const struct {
        const char *json, *text;
    } cases[] = {
        {"18446744073709551615", "18446744073709551615"},
        {"2147483648", "2147483648"},
        {"10234.0", "10234"},
        {"0", "0"},
        {"-1", ""},
        {"1.5", ""},
        {"1e30", ""},
        {R"("10234")", ""},
        {"true", ""},
        {"null", ""},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(JsonReader::parse(json).asWholeText(), text) << json;
}

TEST(JsonReader, NoTextAndNoPathThrows)
{
    // Broken text leaves nothing behind, and neither do 5000 open brackets, which must not exhaust
    // the stack.
    for (const std::string& text :
         {std::string(), std::string("<html>"), std::string(R"({"status": "ok")"), std::string(5000, '[')})
        EXPECT_FALSE(JsonReader::parse(text).exists());

    // These parse, so the root exists, but none has the text "ok" as its status. Steps into a
    // wrong type or a negative index lead to a missing part.
    for (const char* text : {"[]", "7", R"("ok")", R"({"status": ["ok"], "msg": "text"})"}) {
        const auto answer = JsonReader::parse(text);
        EXPECT_TRUE(answer.exists());
        EXPECT_FALSE(answer.ok());
        EXPECT_FALSE(answer["msg"]["code"][0].exists());
        EXPECT_FALSE(answer[-1].exists());
        EXPECT_THAT(answer["msg"].as<std::vector<int>>(), IsEmpty());
    }
}

TEST(JsonReader, APartOutlivesTheRootItCameFrom)
{
    // The root is a temporary that is gone after this line, so the part must keep the data alive
    // itself. Members come sorted by key: "b" is written first, but "a1" is read first.
    const JsonReader rows = JsonReader::parse(R"({"rows": [{"b": 2, "a": 1}]})")["rows"];
    std::string seen;
    for (const JsonReader row : rows)
        for (const auto& [key, value] : row.members())
            seen += key + value.asString();
    EXPECT_EQ(seen, "a1b2");
}
