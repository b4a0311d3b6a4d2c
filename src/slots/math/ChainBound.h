#pragma once

#include <algorithm>
#include <string_view>

namespace tollvane::slots {

/// How far a chain that goes on by itself may run: a cascade, a run of re-spins, a free-spin series. The strips decide
/// how long each runs, and strips come from the server, so odd strips could keep a player in one for ever. The code
/// that drives each kind of chain asks its bound before every link, and a chain that reaches it ends there, paid as it
/// stands. Each bound lies far beyond what the machines' own strips ever reach, yet a chain at the bound plays out in
/// minutes.
struct ChainBound {
    std::string_view chain; ///< for the log line of a chain that met its bound
    int most = 0;           ///< links: winning cascade steps, re-spins, or free spins

    /// Whether a chain that has come `links` links may have one more.
    constexpr bool allowsAfter(int links) const { return links < most; }
    /// How many of `count` links more, after `links`, the bound leaves room for.
    constexpr int roomFor(int links, int count) const { return std::clamp(most - links, 0, count); }
};

/// Winning evaluations of one spin: its first window and each cascade step that wins again.
inline constexpr ChainBound kCascadeBound{"cascade", 50};
/// Re-spins that follow one spin because a new sticky wild has landed.
inline constexpr ChainBound kReSpinBound{"run of re-spins", 30};
/// Free spins of one series: those that began it and all that it won.
inline constexpr ChainBound kSeriesBound{"free-spin series", 1000};

} // namespace tollvane::slots
