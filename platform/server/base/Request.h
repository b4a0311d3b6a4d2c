#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// Thrown by a handler to answer with "status": "fail". What the handler has changed by then stays changed, so check
/// first and change afterwards.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& message, int code = 400) : runtime_error(message), code(code) {}

    int code;
    /// The key of the request whose outcome this refusal is (`Resends`): every copy of that request gets it. Empty for
    /// a refusal of one copy alone, made before its key was looked up.
    std::string key;
};

/// The named values of one request, wherever they travelled: in the query, in a form body, as an uploaded file, or as
/// "/name/value" pairs after the route's own path. A value that is missing or malformed refuses the request.
class Request {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit Request(Values values) : values_(std::move(values)) {}

    bool has(std::string_view name) const { return values_.contains(name); }
    const std::string& text(std::string_view name) const;
    /// A text of at most 64 letters, digits, "_", "-" and ".", starting with a letter or a digit: safe in a file name.
    const std::string& word(std::string_view name) const;
    int integer(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    /// A player's id: any 64-bit whole number, in decimal.
    std::uint64_t playerId(std::string_view name) const;
    /// From 0 to a limit far above any wallet, and far below what a sum could overflow with.
    std::int64_t amount(std::string_view name) const;

    /// The name of a last path step that has no partner, as in "packs/cowboy.zip".
    static constexpr const char* kLastStep = "file";

private:
    std::int64_t number(std::string_view name, std::int64_t min, std::int64_t max) const;

    Values values_;
};

} // namespace server
