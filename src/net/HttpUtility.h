#pragma once

#include <string>
#include <string_view>

/// Helpers for putting values into URLs.
struct HttpUtility {
    /// Keeps ASCII letters and digits; every other byte becomes "%" and two uppercase hexadecimal digits.
    static std::string URLEncode(std::string_view text);
};
