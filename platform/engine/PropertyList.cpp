/*
 * Turns XML into a tree of values, in which the reader's two functions call each other and pass
 * the depth along. Values stay text until a caller asks for a number or truth value, so the choice
 * of type and fallback lies with the caller.
 */
#include "engine/PropertyList.h"

#include "engine/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <pugixml.hpp>

namespace engine {

struct PropertyListReader {
    /// Deeper values are left out, so that a hostile file cannot exhaust the stack.
    static constexpr int kMaxDepth = 32;

    static PropertyList read(pugi::xml_node element, int depth = 0)
    {
        PropertyList value;
        const std::string_view kind = element.name();
        // The element's name is the value here, so it is stored as the text that `boolean`
        // compares.
        if (kind == "true" || kind == "false")
            value.text_ = kind;
        else if (kind != "dict" && kind != "array")
            value.text_ = element.text().get();
        else if (depth < kMaxDepth)
            readItems(element, value.items_, depth + 1);
        return value;
    }

    static void readItems(pugi::xml_node container, std::vector<PropertyList>& items, int depth)
    {
        std::string key;
        for (const pugi::xml_node child : container.children()) {
            if (std::string_view(child.name()) == "key") {
                // Holds for the element that follows. An array has no keys, so its items get an
                // empty one.
                key = child.text().get();
            } else if (child.type() == pugi::node_element) {
                items.push_back(read(child, depth));
                items.back().key_ = key;
            }
        }
    }
};

std::optional<PropertyList> PropertyList::load(std::string_view file)
{
    const auto xml = files::read(file);
    return xml ? parse(*xml) : std::nullopt;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").first_child();
    return root ? std::optional(PropertyListReader::read(root)) : std::nullopt;
}

const PropertyList& PropertyList::operator[](std::string_view key) const
{
    // One shared empty value lets lookups be chained through missing keys. Of duplicate keys the
    // first counts.
    static const PropertyList kEmpty;
    const auto entry = std::ranges::find(items_, key, &PropertyList::key_);
    return entry == items_.end() ? kEmpty : *entry;
}

bool PropertyList::contains(std::string_view key) const
{
    return std::ranges::find(items_, key, &PropertyList::key_) != items_.end();
}

float PropertyList::number(float fallback) const
{
    float value = fallback;
    // Leaves the fallback in place when the text does not begin with a number. What follows the
    // number is ignored, so "12px" gives 12.
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    // `from_chars` also accepts "inf" and "nan", which must not reach the callers.
    return std::isfinite(value) ? value : fallback;
}

int PropertyList::integer(int fallback) const
{
    // Parsing stops at a decimal point: "3.7" gives 3.
    std::from_chars(text_.data(), text_.data() + text_.size(), fallback);
    return fallback;
}

bool PropertyList::boolean() const
{
    return text_ == "true" || integer() != 0;
}

} // namespace engine
