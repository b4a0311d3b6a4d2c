#pragma once

#include <json/forwards.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json_detail {
template <class T>
constexpr bool kReadable =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, unsigned> || std::same_as<T, std::int64_t> ||
    std::same_as<T, long long> || std::floating_point<T> || std::same_as<T, std::string>;
template <class T>
constexpr bool kReadable<std::vector<T>> = kReadable<T>;
} // namespace json_detail

/// A view of one value in a JSON text from outside, which never throws: whatever is missing, or of a type that does
/// not convert, reads as 0, false, "" or an empty list. It is cheap to copy and keeps the parsed text alive.
///
/// A value converts to whatever it is assigned to, so most answers read like this:
///
///     const auto answer = JsonReader::parse(body);
///     if (!answer.ok())
///         return;
///     level = answer["level"];                         // int, int64, bool, float, double, string
///     columns = answer["normal_columns"];              // vectors of these, to any depth
///     errorCode = answer["msg"]["code"];               // 0 when "msg" is missing or a text
///     answer["zip_url"].readInto(url);                 // only when present
///     const bool tournament = answer["tour"] == 1;
///     const int due = now + answer["seconds"].asInt(); // name the type inside an expression
///     for (const JsonReader row : answer["pays"])
///         pays.push_back({.id = row["id"], .coin = row["coin"]});
///     users = answer["users"].map(readUser);           // a vector of what readUser returns
class JsonReader {
public:
    /// A missing value.
    JsonReader() = default;

    /// The root of a text (comments allowed); a missing value when the text is not JSON.
    static JsonReader parse(std::string_view text);

    /// A member of an object or an element of an array; missing when there is none.
    JsonReader operator[](std::string_view key) const;
    JsonReader operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonReader operator[](int index) const;

    /// False for a missing value and for the root of a text that did not parse; true for an explicit null.
    bool exists() const { return value_ != nullptr; }
    bool has(std::string_view key) const { return (*this)[key].exists(); }
    /// Whether this is a server answer whose "status" is "ok".
    bool ok() const;

    bool isNull() const; ///< missing or null
    bool isBool() const;
    bool isInt() const; ///< a whole number that fits 32 bits
    bool isInt64() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// Numbers and booleans convert to each other (fractions are cut off) and to text; a text is never a number.
    /// The fallback stands for a value that is missing, null, out of range or does not convert.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    unsigned asUInt(unsigned fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    std::string asString(std::string_view fallback = {}) const;
    /// For numbers that may come as text: a number as `asInt64` reads it, or the leading decimal digits of a text.
    std::int64_t asDecimal() const;
    /// For ids: a whole number from 0 to 2^64 - 1 in decimal, read from the digits as the text writes them, so that
    /// "20000000000000001.0" and "2.0000000000000001e16" give every digit; "" for anything else, text included.
    std::string asWholeText() const;

    template <class T>
    requires json_detail::kReadable<T> T as()
    const;

    template <class T>
    requires json_detail::kReadable<T>
    operator T() const { return as<T>(); }

    /// Sets `target` only when the value exists, and says whether it does.
    template <class T>
    bool readInto(T& target) const
    {
        if (exists())
            target = as<T>();
        return exists();
    }

    bool operator==(int number) const { return asInt64() == number; }
    bool operator==(const char* text) const { return asString() == text; }
    bool operator==(const std::string& text) const { return asString() == text; }

    /// The number of elements of an array; 0 for anything else, which therefore iterates as an empty array.
    int size() const;
    bool empty() const { return size() == 0; }

    class Iterator;
    Iterator begin() const;
    Iterator end() const;

    /// What `read` makes of each element of an array.
    template <class Read>
    auto map(Read read) const
    {
        std::vector<decltype(read(*this))> results;
        for (int i = 0; i < size(); ++i)
            results.push_back(read((*this)[i]));
        return results;
    }

    /// The members of an object in ascending order of their keys; none for anything else.
    std::vector<std::pair<std::string, JsonReader>> members() const;

private:
    struct Document;

    JsonReader(std::shared_ptr<const Json::Value> value, const std::string* text)
        : value_(std::move(value)), text_(text)
    {}
    JsonReader part(const Json::Value* value) const;

    std::shared_ptr<const Json::Value> value_;
    const std::string* text_ = nullptr; ///< the text that `value_` was parsed from, which `value_` keeps alive
};

class JsonReader::Iterator {
public:
    Iterator(const JsonReader& array, int index) : array_(&array), index_(index) {}

    JsonReader operator*() const { return (*array_)[index_]; }
    void operator++() { ++index_; }
    bool operator==(const Iterator&) const = default;

private:
    const JsonReader* array_;
    int index_;
};

template <class T>
requires json_detail::kReadable<T> T JsonReader::as()
const
{
    if constexpr (std::same_as<T, bool>)
        return asBool();
    else if constexpr (std::same_as<T, int>)
        return asInt();
    else if constexpr (std::same_as<T, unsigned>)
        return asUInt();
    else if constexpr (std::integral<T>)
        return asInt64();
    else if constexpr (std::floating_point<T>)
        return static_cast<T>(asDouble());
    else if constexpr (std::same_as<T, std::string>)
        return asString();
    else
        return map([](const JsonReader& element) { return element.as<typename T::value_type>(); });
}

/// The compact text of a value: no spaces, members in ascending order of their keys, a line feed at the end.
std::string compactJson(const Json::Value& value);
