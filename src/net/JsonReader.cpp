/*
 * Parses outside text with jsoncpp and reads it through views that turn a mismatch into a
 * fallback. `parse` puts a copy of the text and the value tree into one shared `Document`, and a
 * reader points to one value in it while sharing ownership of the whole. The indexing operators go
 * down through `part`, so a chain over missing members stays missing. The conversions test the
 * type first, because jsoncpp throws on a conversion it cannot make. Ids take a separate path:
 * `asWholeText` goes back to the source text and works on its digits with `readDecimal` and
 * `wholeDigits`.
 */
#include "net/JsonReader.h"

#include <json/json.h>

#include <cstdlib>
#include <optional>

namespace {

/// Larger numbers are out of range, which leaves the game room to add and subtract amounts without overflow.
constexpr double kLargestWhole = 1e16;

template <class T>
T toInteger(const Json::Value* value, T fallback)
{
    // The range is tested on the double first, because `asInt64` throws for a number that 64 bits
    // cannot hold.
    if (!value || !(value->isBool() || value->isNumeric()) || std::abs(value->asDouble()) > kLargestWhole)
        return fallback;
    const std::int64_t whole = value->asInt64();
    // A second check for narrower types: 3000000000 read as int, or -1 read as unsigned, gives the
    // fallback instead of a wrapped number.
    return std::in_range<T>(whole) ? static_cast<T>(whole) : fallback;
}

constexpr std::string_view kLargestId = "18446744073709551615"; // 2^64 - 1
/// An exponent beyond this makes any number other than 0 too large, or too small, to be an id.
constexpr int kLargestExponent = 1000;

/// The digits of a number as JSON writes it ("-12.50e+3"), with its point moved to the end: "1250" and 1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Takes sign, whole digits, fraction and exponent in turn, and fails if there are no digits or
// anything is left over. "0.050e1" gives the digits "50" and the exponent -2, that is -3 for the
// fraction and +1 as written.
std::optional<Decimal> readDecimal(std::string_view number)
{
    Decimal decimal;
    std::size_t at = 0;
    const auto digitsFrom = [&] {
        const std::size_t end = std::min(number.find_first_not_of("0123456789", at), number.size());
        const std::string_view digits = number.substr(at, end - at);
        at = end;
        return digits;
    };
    decimal.negative = number.starts_with('-');
    at = decimal.negative;
    decimal.digits = digitsFrom();
    if (at < number.size() && number[at] == '.') {
        ++at;
        const std::string_view fraction = digitsFrom();
        decimal.digits += fraction;
        decimal.exponent -= static_cast<int>(fraction.size());
    }
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        const bool below = at < number.size() && number[at] == '-';
        at += at < number.size() && (number[at] == '-' || number[at] == '+');
        const std::string_view digits = digitsFrom();
        int exponent = 0;
        // Capped at every digit, so that a long exponent cannot overflow the int.
        for (const char digit : digits)
            exponent = std::min(exponent * 10 + (digit - '0'), kLargestExponent);
        decimal.exponent += below ? -exponent : exponent;
    }
    if (at != number.size() || decimal.digits.empty())
        return std::nullopt;
    // Leading zeros go, so that the length of the digits tells their size; a zero of any form ends
    // up with no digits at all.
    decimal.digits.erase(0, std::min(decimal.digits.find_first_not_of('0'), decimal.digits.size()));
    return decimal;
}

/// The whole number that a decimal stands for, without leading zeros ("0" for zero); "" for a fraction.
std::string wholeDigits(const Decimal& decimal)
{
    std::string digits = decimal.digits;
    if (digits.empty())
        return "0";
    // A negative exponent cuts digits off the end, which leaves a whole number only if they are
    // all zeros: "12.50e1" is 1250 with exponent -1 and gives "125", while "12.5" gives "".
    if (decimal.exponent < 0) {
        // Capped at one more than there are digits. Reaching that cap means a value below 1, since
        // the first digit is not zero: "5e-3" has one digit and a cut of 2.
        const std::size_t cut = std::min<std::size_t>(-decimal.exponent, digits.size() + 1);
        if (cut > digits.size() || digits.find_first_not_of('0', digits.size() - cut) != std::string::npos)
            return {};
        return digits.substr(0, digits.size() - cut);
    }
    // As many zeros as the largest id has digits. The length test below keeps `zeros` within them,
    // and a longer number is given up before it is built.
    constexpr std::string_view kZeros = "00000000000000000000";
    const auto zeros = static_cast<std::size_t>(decimal.exponent);
    return digits.size() + zeros <= kLargestId.size() ? digits.append(kZeros.substr(0, zeros)) : std::string();
}

} // namespace

// Tree and text live together because a value knows only its offsets in the text, which
// `asWholeText` needs later.
struct JsonReader::Document {
    std::string text;
    Json::Value root;
};

JsonReader JsonReader::parse(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    auto document = std::make_shared<Document>(Document{.text = std::string(text)});
    const std::string& copy = document->text;
    try {
        // The shared pointer points at the root but counts references to the whole document, so
        // the text stays alive with it.
        if (!copy.empty() && reader->parse(copy.data(), copy.data() + copy.size(), &document->root, nullptr))
            return JsonReader(std::shared_ptr<const Json::Value>(document, &document->root), &copy);
    } catch (const Json::Exception&) {
        // Nested beyond the parser's limit: as unreadable as any other broken text.
    }
    return {};
}

JsonReader JsonReader::part(const Json::Value* value) const
{
    return value ? JsonReader(std::shared_ptr<const Json::Value>(value_, value), text_) : JsonReader();
}

JsonReader JsonReader::operator[](std::string_view key) const
{
    // `find` takes the key as a range, so the view needs no terminating zero, and it gives null
    // for an absent key without adding one.
    return part(isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr);
}

JsonReader JsonReader::operator[](int index) const
{
    return part(index >= 0 && index < size() ? &(*value_)[index] : nullptr);
}

bool JsonReader::ok() const
{
    return (*this)["status"] == "ok";
}

bool JsonReader::isNull() const
{
    return !value_ || value_->isNull();
}

bool JsonReader::isBool() const
{
    return value_ && value_->isBool();
}

bool JsonReader::isInt() const
{
    return value_ && value_->isInt();
}

bool JsonReader::isInt64() const
{
    return value_ && value_->isInt64();
}

bool JsonReader::isNumber() const
{
    return value_ && value_->isNumeric();
}

bool JsonReader::isString() const
{
    return value_ && value_->isString();
}

bool JsonReader::isArray() const
{
    return value_ && value_->isArray();
}

bool JsonReader::isObject() const
{
    return value_ && value_->isObject();
}

bool JsonReader::asBool(bool fallback) const
{
    return isBool() || isNumber() ? value_->asBool() : fallback;
}

int JsonReader::asInt(int fallback) const
{
    return toInteger(value_.get(), fallback);
}

unsigned JsonReader::asUInt(unsigned fallback) const
{
    return toInteger(value_.get(), fallback);
}

std::int64_t JsonReader::asInt64(std::int64_t fallback) const
{
    return toInteger(value_.get(), fallback);
}

double JsonReader::asDouble(double fallback) const
{
    return isBool() || isNumber() ? value_->asDouble() : fallback;
}

std::string JsonReader::asString(std::string_view fallback) const
{
    return isString() || isBool() || isNumber() ? value_->asString() : std::string(fallback);
}

std::int64_t JsonReader::asDecimal() const
{
    if (!isString())
        return asInt64();
    // Wrapped in a value again so that the same range limit applies: "25 coins" gives 25, "abc"
    // gives 0, and a text too long for 64 bits is clamped by `strtoll` to a number beyond the
    // limit, which gives 0.
    const Json::Value number = std::int64_t{std::strtoll(value_->asCString(), nullptr, 10)};
    return toInteger<std::int64_t>(&number, 0);
}

std::string JsonReader::asWholeText() const
{
    // A number is read from its own digits: through a double, ids above 2^53 would run together.
    if (!isNumber() || !text_)
        return {};
    const auto start = static_cast<std::size_t>(value_->getOffsetStart());
    const auto limit = static_cast<std::size_t>(value_->getOffsetLimit());
    if (limit <= start || limit > text_->size())
        return {};
    const std::optional<Decimal> decimal = readDecimal(std::string_view(*text_).substr(start, limit - start));
    if (!decimal)
        return {};
    std::string digits = wholeDigits(*decimal);
    // With no leading zeros, a shorter text is a smaller number, and texts of equal length compare
    // like numbers: 18446744073709551616 is refused for its last digit. "-0" passes as "0".
    const bool fits = digits.size() < kLargestId.size() || (digits.size() == kLargestId.size() && digits <= kLargestId);
    return fits && !(decimal->negative && digits != "0") ? digits : std::string();
}

int JsonReader::size() const
{
    return isArray() ? static_cast<int>(value_->size()) : 0;
}

JsonReader::Iterator JsonReader::begin() const
{
    // The iterator keeps a pointer to this reader, which must therefore outlive the loop.
    return {*this, 0};
}

JsonReader::Iterator JsonReader::end() const
{
    return {*this, size()};
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const
{
    std::vector<std::pair<std::string, JsonReader>> members;
    if (isObject())
        for (auto member = value_->begin(); member != value_->end(); ++member)
            members.emplace_back(member.name(), part(&*member));
    return members;
}

std::string compactJson(const Json::Value& value)
{
    return Json::FastWriter().write(value);
}
