#include "journeys/monkey/Garbling.h"

#include "journeys/monkey/Chance.h"

#include <json/json.h>

#include <limits>
#include <sstream>

namespace {

constexpr int kMostFlaws = 6;

using Int32 = std::numeric_limits<std::int32_t>;
using Int64 = std::numeric_limits<std::int64_t>;

// clang-format off
const Json::Value kOddNumbers[] = {
    0, -1, 1, 2, 7, 16, 76, 1000, -1000, 0.5, 1'000'000'000, Int32::max(), Int32::min(),
    Int64::max(), Int64::min(), 9'000'000'000'000'000, 4'000'000'000, 1e30, -1e300,
};
const Json::Value kOddTexts[] = {
    "", "0", "-1", "2147483647", "99999999999999999999", "%s%n%d", "../..", "a,b|c;d", "\xff\xfe", "\xF0\x9F\x8E\xB0\n",
    std::string(3000, 'W'),
};
const Json::Value kOddTypes[] = {
    Json::nullValue, Json::arrayValue, Json::objectValue, true, "text", 3,
};
// clang-format on

/// Every value below the root, under the member names that lead to it. All elements of an array share one path, so
/// that a long list does not draw all the flaws to itself.
using Places = std::map<std::string, std::vector<Json::Value*>>;

void collect(Json::Value& container, const std::string& path, Places& places)
{
    for (auto member = container.begin(); member != container.end(); ++member) {
        const std::string here = path + (container.isArray() ? "[]" : "." + member.name());
        places[here].push_back(&*member);
        collect(*member, here, places);
    }
}

Json::Value resized(Json::Value array, Chance& chance)
{
    const Json::ArrayIndex size = array.size();
    if (chance.percent(70))
        array.resize(chance.below(size));
    else
        for (Json::ArrayIndex copied = 0; copied < 3 * size; ++copied)
            array.append(Json::Value(array[copied]));
    return array;
}

Json::Value spoilt(Json::Value value, Chance& chance)
{
    if (chance.percent(20))
        return chance.oneOf(kOddTypes);
    if (value.isObject() && !value.empty()) {
        value.removeMember(chance.oneOf(value.getMemberNames()));
        return value;
    }
    if (value.isArray() && !value.empty())
        return resized(std::move(value), chance);
    return value.isString() ? chance.oneOf(kOddTexts) : chance.oneOf(kOddNumbers);
}

std::string textOf(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

/// Spoils one value, or all that share its path, and says how.
std::string addFlaw(Json::Value& root, Chance& chance)
{
    Places places{{"", {&root}}};
    collect(root, "", places);
    const auto& [path, values] = *std::next(places.begin(), chance.below(places.size()));

    Json::Value* chosen = chance.oneOf(values);
    *chosen = spoilt(*chosen, chance);
    const bool everywhere = values.size() > 1 && chance.percent(50);
    if (everywhere)
        for (Json::Value* value : values)
            *value = Json::Value(*chosen);
    return " " + path + (everywhere ? "(all)=" : "=") + textOf(*chosen).substr(0, 40);
}

} // namespace

Garbled garble(const std::string& body, Chance& chance)
{
    Json::Value root;
    std::istringstream text(body);
    if (!body.starts_with('{') || !Json::parseFromStream(Json::CharReaderBuilder(), text, &root, nullptr))
        return {body.substr(0, chance.below(body.size() + 1)), " cut off"};

    std::string account;
    for (int flaws = 1 + chance.below(kMostFlaws); flaws > 0; --flaws)
        account += addFlaw(root, chance);
    return {textOf(root), account};
}
