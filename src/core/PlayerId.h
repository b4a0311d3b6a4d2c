#pragma once

#include <string>
#include <string_view>

class JsonReader;

/// A player's id as the rooms, bingo, the rankings and the friends lists know it: the decimal value of the id, read as
/// its leading digits. It is kept as those digits, without leading zeros, so that an id of any length, 64 bits and
/// beyond, stays exact; it goes back to the servers as that one text.
///
/// An id without digits, or whose digits read as 0, is nobody's: it names no player, not even another nobody, so an
/// entry that lacks an id is never taken for the own player's. That is why two ids are compared with `isSamePlayer`,
/// and not with `==`.
class PlayerId {
public:
    /// Nobody.
    PlayerId() = default;

    /// The leading digits of a text: "20000000000000000", "00120" as 120, "7 (guest)" as 7; "" and "guest" are nobody.
    static PlayerId fromText(std::string_view text);
    /// An id of an answer: a whole number from 0 up, or a text read as `fromText` reads it. Anything else, a negative
    /// or fractional number included, is nobody.
    static PlayerId read(const JsonReader& value);
    /// The signed-in player, from the id that sign-in stored.
    static PlayerId own();

    bool isNobody() const { return digits_.empty(); }
    /// Whether both name the same player. Nobody is nobody's match.
    bool isSamePlayer(const PlayerId& other) const { return !isNobody() && digits_ == other.digits_; }
    bool isOwn() const { return isSamePlayer(own()); }

    /// The decimal text, as it is sent and shown: "0" for nobody.
    std::string text() const { return isNobody() ? "0" : digits_; }

    /// An order by value, for maps keyed by id.
    friend bool operator<(const PlayerId& a, const PlayerId& b)
    {
        return a.digits_.size() != b.digits_.size() ? a.digits_.size() < b.digits_.size() : a.digits_ < b.digits_;
    }

private:
    std::string digits_; ///< without leading zeros; empty for nobody
};
