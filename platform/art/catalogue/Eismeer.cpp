/*
 * Describes the art of the Eismeer machine, whose normal spins are shown under water and whose
 * free spins are shown on the ice. Each of the two screens is a pair of pictures: a wide
 * background that carries the reel strips, and a frame with the border and the heading. The two
 * are drawn at different widths but from the same window, and they line up only as long as both
 * get that window. describe() adds the symbols, the tall wild, the line numbers and the pay table.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Eismeer/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Eismeer;

// Three cells make 414, the height of both windows.
constexpr Size kCell{162, 138};

/// The game does not stretch this machine's backgrounds, so they are as wide as the widest window. The frames over them
/// have the width that the scene is laid out in.
constexpr Size kWideScreen{1424, 640};
constexpr Size kStage{1136, 640};
constexpr ReelWindow kSeaWindow{150, 124, 830, 414};
// It lies 32 higher than the sea window, which leaves more of the picture in view below it.
constexpr ReelWindow kIceWindow{155, 156, 820, 414};

/// The top of this picture stays in view below the ice during free spins.
Art underwater()
{
    const Art bubble = circle().stroke(kWhite.alpha(0.4), 1.5) + halo(kWhite.alpha(0.5)).part(0.35, 0.65, 0.4);
    // The corals stand in two mirrored pairs near the sides, since the reels take up the middle.
    Art corals;
    for (const double x : {60, 240, 1184, 1364})
        corals += emoji("🪸").tinted(0x0a4a96, 0.3).at(x, 165, 130);
    // The layers go from the water at the back to the ice at the surface. Mountains turned upside
    // down hang from the top as ice, in the uppermost 80. The last gradient ends in the same blue
    // at zero opacity, so that it fades without a change of tint; the number has to be made a
    // Color before alpha can be called on it.
    return fill({0x3fc4f0, 0x1272c4, 0x08357f, 0x041a4a}) + searchlights(kCyan.alpha(0.5), 11).upsideDown() +
           strewn(bubble, 70, 24) + hills({0x0b4488, 0x03123a}).part(0.5, 0.16, 1, 0.32) + corals +
           mountains(0x8fd8f7, 0x4db4e8, 3).upsideDown().box(0, 560, kWideScreen.width, 80) +
           fill({kWhite, 0xc9f0ff, Color(0x8fd8f7).alpha(0)}).box(0, 608, kWideScreen.width, 32);
}

/// The reels' strips, under which the water or the sky shows.
Art glassStrips(const Look& look, const ReelWindow& window, double opacity)
{
    // Half the difference in width, (1424 - 1136) / 2 = 144, turns a place on the stage into one
    // on the wide picture. The sea window's left edge of 150 becomes 294 there.
    const double margin = (kWideScreen.width - kStage.width) / 2;
    return row(std::vector(window.reels, reelStrip(look.reel)))
        .opacity(opacity)
        .box(margin + window.left, window.bottom, window.width, window.height);
}

Art lineNumbers(int first)
{
    constexpr Color kColors[] = {kYellow, kCyan, kPink, kGreen, kOrange};
    std::vector<Art> beads;
    // Each side shows half of the lines. The calls start at 1 and 16, which fits 15 beads a side;
    // with another number of lines the second start has to change too. The colour follows the
    // number, so it does not depend on the side.
    for (int number = first; number < first + kRules.linesBet / 2; ++number)
        beads.push_back(rounded(7).fill(candy(kColors[number % std::size(kColors)])) +
                        caption(std::to_string(number)).inset(2, 5));
    return column(beads, 3);
}

/// The bear that covers a reel. The game sets the picture off centre, which its margins make up for.
Animation tallWild()
{
    return [](double time) {
        // A sixth of a turn brings a six-armed flake back to where it looks the same, so the
        // motion can repeat without a jump as time goes from 0 to 1. The cast makes the sparkles
        // change in six steps instead of smoothly.
        const Art night = emoji("❄️").turned(60 * time).part(0.5, 0.95, 0.7, 0.25) +
                          strewn(sparkle(), 9, 34, static_cast<int>(time * 6));
        const Art figure = night + mountains(0x9fdcf7, kWhite).part(0.5, 0.14, 1.3, 0.54) +
                           rocking(emoji("🐻‍❄️"), 8)(time).part(0.5, 0.56, 1.15, 0.5);
        // It is 4 larger each way than a reel of three cells, 166 by 418 against 162 by 414, so no
        // edge of the symbols beneath shows.
        return symbol(figure, kBlue).box(-2, 34, 166, 418);
    };
}

void describe(Catalogue& catalogue)
{
    const Look& look = looks::kEismeer;
    // The ids are those of the rules, and their names say nothing about the pictures: kWoman is
    // the whale. The file names differ from the drawings in places as well.
    const std::vector<ReelSymbol> symbols = {
        {kWoman, "sea_horse.png", symbol("🐳", kPurple)},
        {kJade, "sea_lion.png", symbol("🦭", kTeal)},
        {kGoldcoins, "lanternfish.png", symbol("🐡", kGreen)},
        {kIngots, "jellyfish.png", symbol("🐙")},
        {kCrane, "letter_a.png", letter("A", look.face)},
        {kRooster, "letter_j.png", letter("J", kOrange, look.face)},
        {kMonkey, "letter_k.png", letter("K", look.face)},
        {kTiger, "letter_q.png", letter("Q", look.face)},
        {kBonus, "shark.png", labelled("🦈", "BONUS", kRed)},
        {kWild, "polar_bear.png", labelled("🐻‍❄️", "WILD", kBlue)},
    };

    const Folder pack = catalogue.pack("eismeer");
    pack.picture("bg.png", kScreen, backdrop(look));
    pack.picture("bg1.png", kWideScreen, underwater() + glassStrips(look, kSeaWindow, 0.3));
    pack.picture("bg2.png", kStage, reelBorder(look, kSeaWindow) + logo(look, true).at(565, 578, 440, 56));
    pack.picture("free_bg1.png", kWideScreen, backdrop(atNight(look, kTeal)) + glassStrips(look, kIceWindow, 0.4));
    pack.picture("free_bg2.png", kStage,
                 reelBorder(look, kIceWindow) + title("FREE SPINS", look.letters, look.face).at(565, 610, 340, 48));
    pack.picture("pop_dlg.png", kSlidingPanel, slidingPanel(look));

    const Sheet sheet = pack.sheet("eismeer");
    sheet.symbols(symbols, kCell);
    addHighlight(sheet, kCell);
    addDialogCaptions(sheet, look);
    sheet.frame("letter_wild.png", {146, 56}, title("WILD"));
    sheet.frame("letter_scatter.png", {202, 172}, winningLabel("BONUS", kOrange));
    // Clipping to a halo lets the beams fade out towards the edge instead of stopping at the
    // frame.
    sheet.frame("sea_shine.png", {562, 448}, searchlights(kWhite.alpha(0.6), 5).upsideDown().clippedTo(halo()));
    sheet.frame("fish1.png", {56, 56}, emoji("🐠").flipped());
    sheet.frame("fish2.png", {64, 64}, emoji("🐟"));
    sheet.frame("line_number_left.png", {24, 400}, lineNumbers(1));
    sheet.frame("line_number_right.png", {24, 400}, lineNumbers(16));
    pack.sheet("eismeer_wild").frames("wild_%02d.png", 1, 6, {170, 450}, tallWild());

    addPayTable(pack, look, kRules, symbols,
                {{symbolWithId(symbols, kWild), "GROWING WILD",
                  "Covers its whole reel and stands in for every symbol, the bonus too."},
                 {symbolWithId(symbols, kBonus), "BONUS",
                  "3, 4 or 5 on a line from the left pay 2, 10 or 50 times the total bet and win 8 free spins, and "
                  "can do so again."}},
                3);
}

const Theme theme(describe);

} // namespace
} // namespace art
