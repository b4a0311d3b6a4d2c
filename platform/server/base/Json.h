#pragma once

#include <json/value.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// `object({{"name", player.name}, {"level", player.level}})`
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// An array of what `describe` makes of each item; an empty range gives an empty array, never null.
template <class Range, class Describe = std::identity>
Json::Value arrayOf(Range&& items, Describe describe = {})
{
    Json::Value array(Json::arrayValue);
    for (auto&& item : items)
        array.append(std::invoke(describe, item));
    return array;
}

/// `base` with the members of `more` added.
Json::Value merged(Json::Value base, const Json::Value& more);

/// Answers carry texts as they stand, so a text that a player sends for others to read must be UTF-8 throughout: in the
/// shortest form, and neither a surrogate nor beyond the last code point.
bool isUtf8(std::string_view text);

std::string toText(const Json::Value& value);
/// Null when the text is not JSON.
Json::Value parseJson(const std::string& text);

} // namespace server
