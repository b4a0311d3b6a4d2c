#pragma once

#include "art/Theme.h"
#include "bingo/BingoTheme.h"
#include "server/bingo/Rules.h"

/// What the files that fill the three bingo packs have in common. They paint to the game's own table of positions and
/// to the server's rules.
namespace art::bingo {

using Rule = BingoTheme::Rule;
using server::bingo::Powerup;

struct Room {
    const BingoTheme& theme;
    const Look& look;
    Color accent; ///< of its buttons and marks
    const char* emblem;

    std::string named(const std::string& pattern) const { return theme.named(pattern); }
    Folder pack(Catalogue& catalogue) const { return catalogue.pack(named("*_bingo")); }
    /// Of the three, the one for this room.
    template <class T>
    T choose(T egypt, T pirate, T magic) const
    {
        return theme.rule == Rule::Patterns ? egypt : theme.rule == Rule::Bags ? pirate : magic;
    }
};

inline constexpr Room kRooms[] = {
    {kEgyptBingo, looks::kEgyptBingo, 0x0f9aa8, "🪲"},
    {kPirateBingo, looks::kPirateBingo, 0xd42a2a, "☠️"},
    {kMagicBingo, looks::kMagicBingo, 0xd6339f, "🔮"},
};

inline constexpr Color kColumnColors[] = {kBlue, kRed, kPurple, kGreen, kOrange};
inline constexpr Color kPaperInk = 0x532f10;

inline std::string letterOf(int column)
{
    return std::string(1, "BINGO"[column]);
}

/// The blot that a dauber leaves.
inline Art blot(Color color)
{
    return (star(12, 0.86).fill(candy(color)).outlined(color.darker(0.6), 1.5).inset(2) +
            circle().stroke(kWhite.alpha(0.5), 1.5).scaled(0.72))
        .square();
}

inline Art iconOf(Powerup kind)
{
    const Art daub = blot(kRed) + goldStar().scaled(0.58);
    switch (kind) {
    case Powerup::DoublePayout: return title("x2");
    case Powerup::OneDaub: return daub;
    case Powerup::TwoDaubs: return daub.part(0.34, 0.62, 0.68) + daub.part(0.66, 0.38, 0.68);
    case Powerup::InstantBingo: return emoji("⚡").outlined(kInk, 1.5).inset(2);
    case Powerup::Chips: return coinPile(4).moved(0, 3);
    case Powerup::Gem: return gem();
    case Powerup::Experience: return goldStar(kGreen.lighter(0.35));
    default: return emoji("💰");
    }
}

/// A power-up as the meter and the store show it: its icon on a coloured token.
inline Art tokenOf(Powerup kind)
{
    constexpr Color kColors[] = {kPurple, kTeal, kGreen, kPink, kBlue, kOrange};
    return (ball(kColors[static_cast<int>(kind)].darker(0.15)) + iconOf(kind).scaled(0.7)).square();
}

} // namespace art::bingo
