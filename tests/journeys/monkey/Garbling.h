#pragma once

#include <string>

class Chance;

struct Garbled {
    std::string body;
    std::string account; ///< what was done to it
};

/// Spoils a few values of a JSON answer and leaves the rest true, so that the game reads far into it: members go
/// missing, change their type, or become huge, and arrays shrink or swell. Half the flaws go to values that the answers
/// name, each spoilt as befits what it holds: ids, counts, sums, balls, cards, offers and reel strips. Any other body
/// is cut off.
Garbled garble(const std::string& body, Chance& chance);
