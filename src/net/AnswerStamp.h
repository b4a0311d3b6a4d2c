#pragma once

#include "engine/HttpClient.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// The server numbers its answers in the order it serves them, and a repeat that it answers from what it kept carries
/// the number of the totals in it. Answers may reach the game in another order (one held on a slow line, a resend
/// answered after a later request), so the player's record takes the totals of an answer only if its number is not
/// older than the newest it has taken. While the game handles an answer, this tells that answer's number; the two
/// transports (`ZLHTTPRequest` and the engine's `HttpClient`, through `stamped`) set it around each delivery.
class AnswerStamp {
public:
    /// The member of an answer's top object that holds the number. A server that writes none is taken as before.
    static constexpr const char* kField = "stamp";

    /// The number of the answer being handled now; none outside an answer, or for one without a number.
    static std::optional<std::int64_t> ofTheAnswerBeingHandled() { return current_; }

    /// While it lives, the answer with this body is the one being handled.
    class Handling {
    public:
        explicit Handling(std::string_view body);
        ~Handling();
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        std::optional<std::int64_t> outer_;
    };

    /// The handler, called while its answer is the one being handled.
    static engine::HttpHandler stamped(engine::HttpHandler handler);

    /// The number that an answer's body carries, if any.
    static std::optional<std::int64_t> read(std::string_view body);

private:
    static inline std::optional<std::int64_t> current_;
};
