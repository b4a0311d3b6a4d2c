/*
 * Builds, checks, writes and reads JSON values on top of JsonCpp. Writing leaves non-ASCII
 * characters unescaped, which is why texts from players have to pass the UTF-8 check beforehand.
 */
#include "server/base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

namespace server {
namespace {

/// The length of a UTF-8 sequence by its first byte; 0 for a byte that begins none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF8 ? 4 : 0;
}

} // namespace

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members)
        result[name] = value;
    return result;
}

Json::Value merged(Json::Value base, const Json::Value& more)
{
    // Where both have a member of the same name, the one from `more` wins.
    for (const std::string& name : more.getMemberNames())
        base[name] = more[name];
    return base;
}

bool isUtf8(std::string_view text)
{
    // The smallest code point that needs each length, indexed by length. The bytes C0 80 decode to
    // 0, below the 0x80 for two bytes, and are refused as an overlong form.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || length > text.size())
            return false;
        // The mask keeps the lead byte's payload. For "é", C3 A9, it is 0x7F >> 2 = 0x1F, leaving
        // 3; the next byte adds its low six bits, 3 << 6 | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3F);
        }
        if (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string toText(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

Json::Value parseJson(const std::string& text)
{
    Json::Value value;
    std::istringstream stream(text);
    // The valid text "null" gives the same result as a failure, so callers cannot tell the two
    // apart.
    return Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr) ? value : Json::Value();
}

} // namespace server
