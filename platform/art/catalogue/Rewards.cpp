// The reward centre's three games.

#include "art/Theme.h"

namespace art {
namespace {

// `card()` places its parts in points for this size, with 97 as the middle of the width.
constexpr Size kCard{195, 256};

Art ticket()
{
    return emoji("🎟️").turned(-15).shadow(2);
}

Art luckyWheel()
{
    // Fourteen segments are twice the seven colours, so the list, when repeated, closes without
    // two like colours meeting; with fifteen, red would touch red.
    return wheel(14, {kRed, kOrange.darker(0.1), kGreen.darker(0.15), kTeal.darker(0.1), kBlue, kPurple, kPink});
}

Art hat()
{
    return halo(kPink.alpha(0.75)) + emoji("🎩").outlined(kGold, 2).shadow().inset(8);
}

Art chest()
{
    const Paint wood{kBrown.lighter(0.25), kBrown.darker(0.3)};
    const Art band = rounded(3).fill(metal());
    // Lid and base overlap between 0.34 and 0.55 of the height, so no gap opens between them.
    // Fractions let the chest fill both the card's picture and the treasure item, whose
    // proportions differ.
    const Art body = rounded(26).fill(wood).part(0.5, 0.62, 0.9, 0.56) + rounded(6).fill(wood).part(0.5, 0.3, 0.9, 0.5);
    const Art fittings = band.part(0.22, 0.475, 0.1, 0.86) + band.part(0.78, 0.475, 0.1, 0.86) +
                         band.part(0.5, 0.54, 0.94, 0.1) + band.part(0.5, 0.08, 0.94, 0.08) +
                         rounded(6).fill(metal()).outlined(kBrown.darker(0.5), 1).part(0.5, 0.49, 0.19, 0.3);
    const Art keyhole = circle().fill(kInk).part(0.5, 0.52, 0.07) + fill(kInk).part(0.5, 0.45, 0.025, 0.11);
    // The outline is drawn round the finished sum, so it follows the silhouette and not each band.
    // The inset comes last and leaves room for outline and shadow.
    return (body + fittings.bevel() + keyhole).outlined(kInk, 1.5).shadow().inset(5);
}

Art card(const char* name, const Art& picture, int tickets, Color color)
{
    // `tickets` is printed beside the ticket as it is given: 10 becomes "x10". The rays are wider
    // than the picture, 176 against 138, so they show around it.
    return panel(color, kGold, 18) + rays(kWhite.alpha(0.4)).at(97, 142, 176) + picture.at(97, 142, 138, 126) +
           title(name).at(97, 224, 164, 34) + well().at(97, 42, 120, 42) + ticket().at(72, 42, 40) +
           caption("x" + std::to_string(tickets)).at(118, 42, 52, 28);
}

/// Frames the segment at the top of the wheel.
Art pointer()
{
    // Narrow at the bottom, towards the hub, and wide at the rim, like a segment of the wheel.
    const Art wedge =
        polygon({{0.44, 0.02}, {0.56, 0.02}, {0.84, 0.9}, {0.16, 0.9}}).stroke(kWhite, 3).glow(kYellow, 6);
    // The tip points down. It is placed in points, with 53 as half of the frame's 106, while the
    // wedge is in fractions, so another frame size would move the two apart.
    const Art tip = polygon({{0, 1}, {1, 1}, {0.5, 0}}).fill(metal()).outlined(kInk, 1.5).shadow(3);
    return wedge + tip.at(53, 128, 36, 28);
}

void describe(Catalogue& catalogue)
{
    const Sheet parts = catalogue.folder("ui/images").sheet("reward");
    parts.frame("reward_treasure.png", kCard, card("TREASURE", chest(), 1, kTeal.darker(0.2)));
    parts.frame("reward_lucky.png", kCard, card("LUCKY WHEEL", luckyWheel().square(), 2, kBlue));
    parts.frame("reward_hat.png", kCard, card("MAGIC HATS", hat().square(), 10, kPink.darker(0.15)));
    parts.frame("reward_tickets.png", {112, 46}, well().box(8, 3, 104, 40) + ticket().at(22, 23, 42));

    // The frame is not quite square, so the wheel is kept to a square in order to stay round.
    parts.frame("wheel_machine.png", {338, 346}, luckyWheel().square());
    parts.frame("wheel_bar.png", {106, 146}, pointer());
    catalogue.folder("ui/font").font("wheelfont", 18);

    parts.frame("hat_item.png", {112, 112}, hat());
    parts.frame("treasure_item.png", {146, 124}, chest());
    // The well is added after the coins and covers the foot of the pile.
    parts.frame("coin_item.png", {136, 108}, coinPile(5).at(68, 70, 80) + well().box(0, 2, 136, 34));
}

const Theme theme(describe);

} // namespace
} // namespace art
