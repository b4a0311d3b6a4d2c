/*
 * Converts between UTF-8 and code points with GLib; `decode` repairs its input first, because
 * GLib's stepping functions expect valid text.
 */
#include "engine/Utf8.h"

#include <memory>

#include <glib.h>

namespace engine::utf8 {

std::string repaired(std::string_view text)
{
    // An empty view may hold a null pointer, for which GLib would return null.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
    return valid.get();
}

std::u32string decode(std::string_view text)
{
    const std::string valid = repaired(text);
    std::u32string characters;
    for (const char* cursor = valid.c_str(); *cursor; cursor = g_utf8_next_char(cursor))
        characters += g_utf8_get_char(cursor);
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        // `g_unichar_to_utf8` may write up to 6 bytes and returns how many it wrote.
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

} // namespace engine::utf8
