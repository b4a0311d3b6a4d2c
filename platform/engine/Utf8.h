#pragma once

#include <string>
#include <string_view>

/// Text from outside may hold any bytes: each one that is no UTF-8 is read as U+FFFD.
namespace engine::utf8 {

std::string repaired(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace engine::utf8
