#include "net/JsonReader.h"

#include <json/json.h>

#include <cstdlib>

namespace {

/// Larger numbers are out of range, which leaves the game room to add and subtract amounts without overflow.
constexpr double kLargestWhole = 1e16;

template <class T>
T toInteger(const Json::Value* value, T fallback)
{
    if (!value || !(value->isBool() || value->isNumeric()) || std::abs(value->asDouble()) > kLargestWhole)
        return fallback;
    const std::int64_t whole = value->asInt64();
    return std::in_range<T>(whole) ? static_cast<T>(whole) : fallback;
}

} // namespace

JsonReader JsonReader::parse(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    auto root = std::make_shared<Json::Value>();
    try {
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), root.get(), nullptr))
            return JsonReader(std::move(root));
    } catch (const Json::Exception&) {
        // Nested beyond the parser's limit: as unreadable as any other broken text.
    }
    return {};
}

JsonReader JsonReader::part(const Json::Value* value) const
{
    return value ? JsonReader(std::shared_ptr<const Json::Value>(value_, value)) : JsonReader();
}

JsonReader JsonReader::operator[](std::string_view key) const
{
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
    const Json::Value number = std::int64_t{std::strtoll(value_->asCString(), nullptr, 10)};
    return toInteger<std::int64_t>(&number, 0);
}

std::string JsonReader::asWholeText() const
{
    return isNumber() && value_->isUInt64() ? std::to_string(value_->asUInt64()) : std::string();
}

int JsonReader::size() const
{
    return isArray() ? static_cast<int>(value_->size()) : 0;
}

JsonReader::Iterator JsonReader::begin() const
{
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
