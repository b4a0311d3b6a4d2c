#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// The vocabulary in which each machine writes down its rules. It is all constant data: the game pays by it, and the
/// pay-table pages and the reel strips are made from it.
namespace tollvane::slots {

inline constexpr int kReelCount = 5;

/// One value for each reel, from the left.
template <class T>
using PerReel = std::array<T, kReelCount>;

enum class SymbolType { kNormal = 1, kWild = 2, kScatter = 3, kSubstitutable = 4 };

/// What a cell of a strip holds. Ids are each machine's own.
struct Symbol {
    int id = 0;
    SymbolType type = SymbolType::kNormal;

    constexpr bool isWild() const { return type == SymbolType::kWild; }
    bool operator==(const Symbol&) const = default;
};

/// Symbols that count as one, such as the parts of a tall figure. Nearly always it has a single member.
class SymbolSet {
public:
    static constexpr int kIdLimit = 64;

    constexpr SymbolSet(std::convertible_to<int> auto... ids) : bits_((0ull | ... | (1ull << ids))) {}

    constexpr bool contains(int id) const { return bits_ >> id & 1; }
    constexpr int first() const { return __builtin_ctzll(bits_); }

private:
    std::uint64_t bits_;
};

/// A pay line: the row that it crosses on each reel, 0 at the top. Written as five digits, with A to C for 10 to 12.
struct LineData {
    PerReel<int> rows{};

    constexpr LineData() = default;
    constexpr LineData(const char (&digits)[kReelCount + 1])
    {
        for (int reel = 0; reel < kReelCount; ++reel)
            rows[reel] = digits[reel] >= 'A' ? digits[reel] - 'A' + 10 : digits[reel] - '0';
    }

    bool operator==(const LineData&) const = default;
};

/// A row of a pay table: what two, three, four and five of a kind are worth, 0 for nothing.
struct Pays {
    static constexpr int kShortestRun = 2;

    SymbolSet symbols;
    std::array<int, 4> values{};
    SymbolType type = SymbolType::kNormal;

    constexpr int valueOf(int count) const { return values[count - kShortestRun]; }
};

/// How a symbol's name reads with the machine's free-spin prefix.
enum class FreeTwin { kSame, kNotWild, kNone };

/// A symbol as the server's strips name it, without the machine's prefix.
struct SymbolName {
    std::string_view name;
    int id = 0;
    SymbolType type = SymbolType::kNormal;
    FreeTwin twin = FreeTwin::kSame;
};

/// The words of the box that reports a strip name which the machine does not know.
enum class Complaint { kCannotMatch, kCannotMatchAndName, kName };

/// Whether a scatter award wants exactly its number of symbols, so that six win nothing, or at least that many.
enum class Counting { kExactly, kAtLeast };

/// The field of the result that a machine's scene reads its scatter award from.
enum class AwardField { kFreeSpins, kBonus };

/// What a symbol awards wherever it stands in the window.
struct ScatterRule {
    Pays awards;
    Counting counting = Counting::kExactly;
    AwardField field = AwardField::kFreeSpins;
};

/// How far a chain that goes on by itself may run: a cascade, a run of re-spins, a free-spin series. The strips decide
/// how long each runs, and strips come from the server, so odd strips could keep a player in one for ever. The code
/// that drives each kind of chain asks its bound before every link, and a chain that reaches it ends there, paid as it
/// stands. Each machine's bounds are twice and more the longest chains that `slotsim rtp` finds on its own strips in a
/// hundred million spins, so that its players never meet them.
struct ChainBound {
    int most = 0; ///< links: winning steps of a cascade, re-spins, or what a series shows (`seriesLinksOf`)

    /// Whether a chain that has come `links` links may have one more.
    constexpr bool allowsAfter(int links) const { return links < most; }
};

/// What goes on by itself once a spin has started it.
struct Chains {
    bool cascades = false;   ///< Winning cells vanish and the window pays again, until a step wins nothing.
    ChainBound cascadeSteps; ///< The winning evaluations of one spin: its first window and each step.
    ChainBound reSpins;      ///< Re-spins that follow one spin because a new sticky wild has landed.
    /// What one free-spin series shows and wins: each evaluation of its free spins with the lines it wins on
    /// (`seriesLinksOf`), every cascade step and re-spin among them, so that chains nested in a series cannot multiply
    /// its length, and each free spin it wins, so that a series that wins ten spins a spin ends ten times sooner.
    ChainBound seriesLinks;
};

/// Everything about a machine's arithmetic that can be said as data.
struct Rules {
    int rowCount = 3;
    std::span<const LineData> lines;
    int linesBet = 0; ///< The total bet, in bets per line.

    std::string_view prefix;
    std::string_view freePrefix;
    std::span<const SymbolName> names;
    int fallbackId = 0; ///< Stands in for an unknown name.
    Complaint complaint = Complaint::kCannotMatch;

    std::span<const Pays> pays;        ///< In bets per line, for runs from the left.
    std::span<const Pays> lineBonuses; ///< The best of these over all lines becomes the result's `bonus`.
    std::span<const ScatterRule> scatters;

    bool longestWinsFirst = false; ///< Otherwise the outcomes stay in line order.
    bool seedsCosmetics = false;
    Chains chains;
};

} // namespace tollvane::slots
