#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a text, number or truth value, an array or a dictionary. Reading never fails:
/// a missing key gives an empty value, and a value of the wrong kind gives the fallback.
class PropertyList {
public:
    /// The root value of a file, or nothing when the file is missing or is no property list.
    static std::optional<PropertyList> load(std::string_view file);
    static std::optional<PropertyList> parse(std::string_view xml);

    /// The dictionary entry of that key, or an empty value.
    const PropertyList& operator[](std::string_view key) const;
    bool contains(std::string_view key) const;

    /// The elements of an array or the entries of a dictionary, in the file's order.
    const std::vector<PropertyList>& items() const { return items_; }

    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool boolean() const;

private:
    friend struct PropertyListReader;

    std::string key_;
    std::string text_;
    std::vector<PropertyList> items_;
};

} // namespace engine
