/*
 * Looks up the named values of a request and checks their form before a handler uses them. Each
 * getter goes through `text`, which refuses a missing value, and then adds its own test of
 * characters or range. Every failure ends in the same kind of `Refusal`, which names the value but
 * does not repeat its content.
 */
#include "server/base/Request.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {
namespace {

constexpr std::size_t kLongestWord = 64;
// An `std::int64_t` holds over 9,000 times this, so adding a few amounts cannot overflow.
constexpr std::int64_t kLargestAmount = 1'000'000'000'000'000;

[[noreturn]] void refuseValue(std::string_view name)
{
    throw Refusal("bad value of " + std::string(name));
}

} // namespace

const std::string& Request::text(std::string_view name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        refuseValue(name);
    return found->second;
}

const std::string& Request::word(std::string_view name) const
{
    const std::string& value = text(name);
    // Takes an unsigned char because `std::isalnum` is undefined for negative values, which bytes
    // above 127 can have as plain char.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    // The test of the first character rules out "..", ".name" and "-name", which the set of
    // allowed characters alone would let through.
    if (value.empty() || value.size() > kLongestWord || !std::isalnum(static_cast<unsigned char>(value.front())) ||
        !std::ranges::all_of(value, allowed))
        refuseValue(name);
    return value;
}

int Request::integer(std::string_view name, int min, int max) const
{
    // The cast loses nothing, since both bounds are ints.
    return static_cast<int>(number(name, min, max));
}

std::int64_t Request::amount(std::string_view name) const
{
    return number(name, 0, kLargestAmount);
}

std::uint64_t Request::playerId(std::string_view name) const
{
    const std::string& digits = text(name);
    std::uint64_t id = 0;
    // Accepts no leading space or sign, and fails on empty text or a number beyond 64 bits. The
    // comparison of `end` then refuses trailing text, as in "12x".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size())
        refuseValue(name);
    return id;
}

std::int64_t Request::number(std::string_view name, std::int64_t min, std::int64_t max) const
{
    const std::string& digits = text(name);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < min || value > max)
        refuseValue(name);
    return value;
}

} // namespace server
