/*
 * Draws a sweet-themed slot machine and makes the sounds of its wilds. A plain wild on the reels
 * turns over into one of six kinds, which are put together from a figure, a word, a tile colour
 * and a corner sign. describe builds each kind once and uses it both in the sheet and in the pay
 * table, so the explanation shows just what the player sees. The day and free-spin backgrounds
 * come from one function and share one reel window, so the reels fit both.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Candy/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Candy;

constexpr Size kCell{162, 163};
// One whole reel: three cells of 163 make 489.
constexpr Size kReel{162, 489};

/// The background is not stretched, so it is as wide as the widest window.
constexpr Size kBackground{1422, 640};
// The left edge comes to (1422 - 960) / 2 + 75 = 306. With 810 for five reels of 162, that leaves
// 306 on the right as well, so the window is centred.
constexpr ReelWindow kWindow{(kBackground.width - 960) / 2 + 75, 114, 810, 489};

// What a wild can do, as a sign and as a colour
constexpr const char* kLolly = "🍭";
constexpr const char* kHoney = "🍯";
constexpr Color kExpandingColor = kBlue, kStickyColor = kOrange, kDoubleColor = kPurple;

const Look& look = looks::kCandy;

Art timesTwo()
{
    return badge("×2");
}

Art bothWays()
{
    return emoji("↕️").scaled(0.85);
}

/// A wild that has turned over. It is opaque, since it may stand over a turning reel.
Art wild(const char* figure, const std::string& word, Color tile, const Art& sign = {})
{
    // The sign sits in the upper right corner. Left out, it is an empty picture, as for the plain
    // sticky wild.
    return labelled(figure, word, tile) + sign.shadow().part(0.8, 0.8, 0.34);
}

// A wild stretched over a whole reel. The coordinates belong to kReel, from the bottom up: foot 20
// to 104, letters 114 to 350, figure 356 to 472, so the three don't overlap. The fill at the back
// keeps the reel behind from showing through.
Art longWild(const char* figure, Color tile, const Art& foot)
{
    std::vector<Art> letters;
    for (const char* letter : {"W", "I", "L", "D"})
        letters.push_back(title(letter, kCream, kHeavy));
    return fill(look.reel).inset(3, 0) + symbol(Art(), tile) + column(letters, 4).at(81, 232, 90, 236) +
           emoji(figure).shadow().at(81, 414, 116) + foot.at(81, 62, 130, 84);
}

Art screen(const Look& scenery, const Art& heading)
{
    // The heading spans 598 to 640 in height, so it lies on the frame's top bar, the window ending
    // at 114 + 489 = 603.
    return backdrop(scenery) + reelFrame(scenery, kWindow) + heading.at(kBackground.width / 2, 619, 300, 42);
}

void describe(Catalogue& catalogue)
{
    const std::vector<ReelSymbol> symbols = {
        {0, "candy_item_0.png", symbol("🍬")},
        {1, "candy_item_1.png", symbol("🍪")},
        {2, "candy_item_2.png", symbol("🍡")},
        {3, "candy_item_3.png", symbol("🍫")},
        {4, "candy_item_4.png", symbol("🍮")},
        {5, "candy_item_5.png", symbol("🍩")},
        {6, "candy_item_6.png", symbol("🍨", kCyan)},
        {7, "candy_item_7.png", symbol("🍰", kGreen)},
        {8, "candy_item_8.png", symbol("🧁", kYellow)},
        {9, "candy_item_9.png", symbol("🎂", kRed)},
        {kExpanding, "candy_item_wild.png", labelled("🎁", "WILD", kPink)},
        {kScatter, "candy_item_scatter.png", labelled("🌈", "SCATTER", kTeal)},
    };
    const Art expanding = wild(kLolly, "EXPAND", kExpandingColor, bothWays());
    const Art sticky = wild(kHoney, "STICKY", kStickyColor);
    const Art doubling = wild(kLolly, "DOUBLE", kDoubleColor, timesTwo());
    // The next three kinds have two powers each. Purple marks whatever doubles, and the sign adds
    // what the word leaves out. The expanding double has the same figure, word and sign as the
    // plain expanding wild, so the tile colour alone tells them apart.
    const Art expandingSticky = wild(kHoney, "STICKY", kStickyColor, bothWays());
    const Art expandingDouble = wild(kLolly, "EXPAND", kDoubleColor, bothWays());
    const Art stickyDouble = wild(kHoney, "STICKY", kDoubleColor, timesTwo());

    const Folder pack = catalogue.pack("candy");
    const Sheet sheet = pack.sheet("candy");
    sheet.symbols(symbols, kCell);
    sheet.frame("candy_item_expanding.png", kCell, expanding);
    sheet.frame("candy_item_sticky.png", kCell, sticky);
    sheet.frame("candy_item_double.png", kCell, doubling);
    sheet.frame("candy_item_expanding_sticky.png", kCell, expandingSticky);
    sheet.frame("candy_item_expanding_double.png", kCell, expandingDouble);
    sheet.frame("candy_item_double_sticky.png", kCell, stickyDouble);
    sheet.frame("candy_item_long_wild_0.png", kReel, longWild(kLolly, kExpandingColor, emoji("🍬")));
    sheet.frame("candy_item_long_wild_1.png", kReel, longWild(kHoney, kStickyColor, title("STICKY")));
    sheet.frame("candy_item_long_wild_2.png", kReel, longWild(kLolly, kDoubleColor, emoji("🍬")));
    sheet.frame("candy_x2.png", kCell, timesTwo().glow(kYellow, 8).at(81, 96, 104));
    addHighlight(sheet, kCell, "candy_item_select.png");

    // A copy, so the changes to it leave the day look alone. The free-spin title still takes its
    // typeface from the day look.
    Look night = atNight(look);
    night.main = kPurple;
    night.reel = 0xeadcff;
    pack.picture("bg.png", kBackground, screen(look, logo(look, true)));
    pack.picture("bg_free_spin.png", kBackground, screen(night, title("Free Spins", kGold, look.face)));
    pack.particles("scatter_particle", sparkTrail());

    pack.picture("pop_dlg.png", kSlidingPanel, slidingPanel(look));
    sheet.frame("candy_free_spins_awards.png", {420, 56}, title("FREE SPINS AWARDED", kCream));
    sheet.frame("candy_click_here_to_bonus.png", {290, 52}, tapToStart());
    sheet.frame("candy_credit_won.png", {420, 68}, title("CREDITS WON", kCream));

    // The combined sounds are built from these three, with the second power starting 0.3 after the
    // first so that both can be told apart.
    const Sound grows = cue(Cue::Rise), sticks = cue(Cue::Boing), doubles = cue(Cue::Ding).repeated(2, 0.15);
    pack.sound("sound/candy_expanding", grows);
    pack.sound("sound/candy_sticky", sticks);
    pack.sound("sound/candy_2x_wild", doubles);
    pack.sound("sound/candy_free_sticky_expanding", sticks + grows.delayed(0.3));
    pack.sound("sound/candy_free_2x_expanding", doubles + grows.delayed(0.3));
    pack.sound("sound/candy_free_sticky_2x", sticks + doubles.delayed(0.3));

    addPayTable(
        pack, look, kRules, symbols,
        {{symbolWithId(symbols, kExpanding), "WILD",
          "Stands in for every symbol but the scatter, and turns over to show its kind."},
         {symbolWithId(symbols, kScatter), "FREE SPINS", "3, 4 or 5 scatters anywhere win 10, 20 or 30 free spins."},
         {expanding, "EXPANDING WILD", "Grows to cover its whole reel."},
         {sticky, "STICKY WILD", "Stays in its place for a free re-spin. A new one wins another."},
         {doubling, "DOUBLE WILD", "Doubles the win of every line that it is part of."},
         {stickyDouble, "STICKY DOUBLE WILD", "Doubles its lines, and stays for a free re-spin."},
         {expandingSticky, "EXPANDING STICKY WILD", "Covers its reel, and holds it for a free re-spin."},
         {expandingDouble, "PURPLE EXPANDING WILD", "Covers its reel, just as the blue one does."}},
        6);
}

const Theme theme(describe);

} // namespace
} // namespace art
