#pragma once

#include <string>

/// The key of a request that moves money or stock. It is made once, when the player acts, and travels with the request
/// and with every resend of it, so that the server can answer a repeat as it answered the first, however late the
/// repeat comes. A server that knows nothing of it may ignore it.
namespace requestKey {

/// The name of the form field or query value that carries it.
inline constexpr const char* kField = "req";

/// 32 hexadecimal digits, never the same twice.
std::string make();

} // namespace requestKey
