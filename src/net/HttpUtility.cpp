/*
 * Percent-encodes a value byte by byte: a space becomes %20, and a letter of two UTF-8 bytes
 * becomes two escapes.
 */
#include "net/HttpUtility.h"

#include <cctype>

std::string HttpUtility::URLEncode(std::string_view text)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (byte < 0x80 && std::isalnum(byte))
            encoded += static_cast<char>(byte);
        else
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
    return encoded;
}
