// Util's number, money and time formats, and its text helpers.

#include "core/Util.h"

#include "engine/Log.h"
#include "net/HttpUtility.h"

#include <algorithm>
#include <cstdlib>

using engine::format;

namespace {

// Coin amounts are whole numbers of hundredths; the functions that take `hundredths` divide by
// this to get coins.
constexpr int kHundredths = 100;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::uint64_t magnitude(std::int64_t number)
{
    // Negating as unsigned also works for the smallest 64-bit number, whose positive counterpart
    // does not fit a signed one.
    return number < 0 ? 0 - static_cast<std::uint64_t>(number) : number;
}

std::string minusOf(std::int64_t number)
{
    return number < 0 ? "-" : "";
}

std::string grouped(std::uint64_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma never moves the digits still to be grouped:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t groupEnd = digits.size(); groupEnd > 3; groupEnd -= 3)
        digits.insert(groupEnd - 3, 1, ',');
    return digits;
}

// Where "K" starts: above 10,000 coins, or from 1,000 on.
enum class Thousands { AboveTen, FromOne };

// In single precision throughout, which decides how the last shown digit rounds.
std::string shortChips(float hundredths, int decimals, Thousands thousands = Thousands::AboveTen)
{
    // With one decimal, 12,345 coins give "12.3K", 5,000,000 give "5000.0K" and 25,000,000 give
    // "25.0M". The limits for M and B are exclusive, and so is AboveTen: exactly 10,000 coins stay
    // "10000.0". Negative amounts are below every limit and are written out in full.
    const float coins = hundredths / kHundredths;
    if (coins > 1e10f)
        return format("%.*fB", decimals, coins / 1000 / 1000 / 1000);
    if (coins > 1e7f)
        return format("%.*fM", decimals, coins / 1000 / 1000);
    if (thousands == Thousands::FromOne ? coins >= 1e3f : coins > 1e4f)
        return format("%.*fK", decimals, coins / 1000);
    return format("%.*f", decimals, coins);
}

} // namespace

std::string Util::int2Str(std::int64_t number)
{
    return std::to_string(number);
}

std::string Util::float2Str(double number)
{
    return format("%.1f", number);
}

std::string Util::formatNumber(std::int64_t number)
{
    // The sign is added after the grouping, which would otherwise count it as a digit and turn
    // -123 into "-,123".
    return minusOf(number) + grouped(magnitude(number));
}

std::string Util::formatCoins(std::int64_t hundredths)
{
    // Splitting the magnitude keeps the sign of amounts below one coin: -5 gives "-0.05", and
    // -12345 gives "-123.45".
    const std::uint64_t amount = magnitude(hundredths);
    return minusOf(hundredths) + grouped(amount / kHundredths) +
           format(".%02d", static_cast<int>(amount % kHundredths));
}

std::string Util::formatCoins2(std::int64_t hundredths)
{
    // The division cuts towards zero, so 199 gives "1" and -50 gives "0".
    return formatNumber(hundredths / kHundredths);
}

std::string Util::smartFormatCoins(std::int64_t hundredths)
{
    // Exactly 100 coins still show "100.00"; 10001 hundredths show "100". Negative amounts keep
    // their hundredths.
    return hundredths > 100 * kHundredths ? formatCoins2(hundredths) : formatCoins(hundredths);
}

std::string Util::formatChips(std::int64_t hundredths)
{
    return shortChips(static_cast<float>(hundredths), 1);
}

std::string Util::formatChips(const std::string& hundredths)
{
    // Text that does not begin with a number counts as 0 and gives "0.0".
    return shortChips(std::strtof(hundredths.c_str(), nullptr), 1);
}

std::string Util::formatChipsInteger(std::int64_t hundredths)
{
    // The format rounds and does not cut: 12,600 coins give "13K".
    return shortChips(static_cast<float>(hundredths), 0);
}

std::string Util::formatChipsSmall(std::int64_t hundredths)
{
    return shortChips(static_cast<float>(hundredths), 1, Thousands::FromOne);
}

std::string Util::formatTimeoutWithoutHour(int seconds)
{
    // Whole hours are dropped, which lets formatTimeout put them in front: 3725 gives "02:05" here
    // and "01:02:05" there. Negative times count as zero.
    seconds = std::max(seconds, 0);
    return format("%02d:%02d", seconds % kHour / kMinute, seconds % kMinute);
}

std::string Util::formatTimeout(int seconds)
{
    // Hours do not wrap at a day: 90000 seconds give "25:00:00".
    return format("%02d:", std::max(seconds, 0) / kHour) + formatTimeoutWithoutHour(seconds);
}

std::string Util::formatTimeWithDay(int seconds)
{
    // 90061 seconds give "1 Day,01:01:01". Below one day the result is that of formatTimeout.
    const int days = seconds / kDay;
    const std::string time = formatTimeout(seconds % kDay);
    return days < 1 ? time : format("%d %s,", days, days == 1 ? "Day" : "Days") + time;
}

std::string Util::trim(std::string& text)
{
    // Changes the caller's text as well as returning it. Text of one kind of blank ends up empty:
    // the first erase takes everything, and npos + 1 is 0 for the second.
    for (const char blank : {'\n', '\r', '\t', ' '}) {
        text.erase(0, text.find_first_not_of(blank));
        text.erase(text.find_last_not_of(blank) + 1);
    }
    return text;
}

std::vector<std::string> Util::split(std::string_view text, std::string_view delimiters, bool skipEmpty, bool)
{
    std::vector<std::string> pieces;
    // The bound includes the text's size, so "a," yields "a" and an empty piece, and empty text
    // yields one empty piece, unless empty ones are skipped. Each character of `delimiters`
    // separates by itself.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start || !skipEmpty)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Util::splitInLines(std::string text, unsigned width, std::string_view separators)
{
    // `lineEnd` is the last place a line may fill. After a break it moves past the newline and one
    // width on, hence width + 1. With width 10, "hello big world" becomes "hello big\nworld".
    for (std::size_t lineEnd = width - 1; lineEnd < text.size(); lineEnd += width + 1) {
        // Looking one place further lets a line that fills the width exactly stay whole. If no
        // separator is found, the rest stays unbroken.
        const std::size_t separator = text.find_last_of(separators, lineEnd + 1);
        if (separator == std::string::npos)
            break;
        lineEnd = text.find_last_not_of(separators, separator);
        if (lineEnd == std::string::npos)
            break;
        // The whole run of separators gives way to one newline, so the next line starts with a
        // word.
        const std::size_t nextWord = std::min(text.find_first_not_of(separators, lineEnd + 1), text.size());
        text.replace(lineEnd + 1, nextWord - lineEnd - 1, "\n");
    }
    return text;
}

std::string Util::toLower(std::string text)
{
    // Changes only the ASCII letters, so the bytes of other UTF-8 characters stay intact whatever
    // the locale.
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

std::string Util::urlencode(const std::string& text)
{
    return HttpUtility::URLEncode(text);
}
