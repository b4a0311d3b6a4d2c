/*
 * Draws the pictures and sounds of one slot machine and lists its pay table. `describe()` builds
 * everything from one look and a night variant of it, so the normal page and the free-spin page
 * share their layout and differ in colours and heading. The reel symbols are made once and serve
 * both the sprite sheet and the pay table. The multiplier boards take their numbers from the
 * game's rules, and their file names follow those numbers. The pay table's sentences are written
 * by hand and have to be kept in step with the same rules.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/RedHat/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::RedHat;

const Look& kLook = looks::kRedHat;
// Five cells across make 730 and three down make 432, the size of `kWindow`, so the two must
// change together.
constexpr Size kCell{146, 144};
// The window is centred across the 960 points of the frame picture: 115 + 730 leaves 115 on the
// right.
constexpr ReelWindow kWindow{115, 140, 730, 432};
constexpr Size kWideScreen{1424, 640};

/// The reels have no strips behind them, so even the low symbols fill their cells.
Art crate(const std::string& character)
{
    constexpr Color kPine = 0xf0cf94;
    // Four copies of one plank make the lid. The brown fill lies beneath them and shows wherever
    // they leave a gap.
    const Art planks = column(std::vector(4, rectangle().fill({kPine.lighter(0.4), kPine})), 1.5);
    // The planks have square corners, so they are clipped to the rim's radius of 12 before the rim
    // is laid over them; otherwise they would stick out at the corners.
    const Art box = (fill(kBrown) + planks).clippedTo(rounded(12).fill()) + rim(kBronze, 7, 12);
    return box.inset(3).shadow(2) + symbol(character).inset(9);
}

Art redHat()
{
    // The hood is a circle with a cape below it, 0.4 wide at the neck and 0.9 at the hem. Places
    // are fractions of the whole, so the same head can be drawn as a symbol, at 104 points on the
    // page and at 150 in the dialog.
    const Art hood = circle().fill(candy(kRed)).part(0.5, 0.55, 0.94, 0.9) +
                     polygon({{0.3, 0.3}, {0.7, 0.3}, {0.95, 0}, {0.05, 0}}).fill(candy(kRed));
    // The dark circle has the size of the face and lies behind it, so the hood looks hollow
    // wherever the face leaves room.
    return (hood.bevel(2) + circle().fill(kRed.darker(0.6)).part(0.5, 0.5, 0.72) +
            emoji("👧🏼").part(0.5, 0.5, 0.72) + emoji("🎀").part(0.5, 0.11, 0.26))
        .square();
}

std::vector<ReelSymbol> symbols()
{
    // The first number is the symbol's id, which the pay table uses to find the wild and the
    // scatter. Ids 0 to 4 are the low symbols in crates; the others have a colour of their own.
    return {
        {0, "red_hat_item_0.png", crate("🌼")},
        {1, "red_hat_item_1.png", crate("🍄")},
        {2, "red_hat_item_2.png", crate("🍇")},
        {3, "red_hat_item_3.png", crate("🥧")},
        {4, "red_hat_item_4.png", crate("🦋")},
        {5, "red_hat_item_5.png", symbol("🧺", kGreen)},
        {6, "red_hat_item_6.png", symbol("🧔🏻‍♂️", kOrange)},
        {7, "red_hat_item_7.png", symbol("👵🏼", kPink)},
        {8, "red_hat_item_8.png", symbol(redHat(), kTeal)},
        {kWild, "red_hat_item_wild.png", labelled("🐺", "WILD", kPurple)},
        {kScatter, "red_hat_item_scatter.png", labelled("🏡", "SCATTER", kBlue)},
    };
}

/// The sign is the left part of its picture, which keeps it clear of the lobby button.
void describeBoard(const Sheet& sheet, const std::string& name, int factor, Color color)
{
    // The ropes are added before the panel, which covers their lower ends.
    const Art rope = rounded(2).fill(metal(kBronze));
    Art board = rope.at(40, 56, 5, 14) + rope.at(176, 56, 5, 14) + panel(color, kGold, 12).box(6, 2, 203, 52);
    // Each step adds its number to the sign and also makes a lit plate for that number alone. The
    // number is the step's factor times `factor`: a step of 5 with a factor of 3 gives 15, drawn
    // with a multiplication sign but named with a plain x, as in `mutil_free_spin_x15.png`.
    for (std::size_t step = 0; step < kStepFactors.size(); ++step) {
        const std::string multiple = std::to_string(kStepFactors[step] * factor);
        // The centres are 46 apart, the width of a lit plate. Four steps end at 176.5 and sit
        // evenly on the panel, which runs from 6 to 209; a fifth, at 222.5, would fall off it.
        board += text("×" + multiple, {.fill = kCream.darker(0.2), .size = 19}).at(38.5 + 46 * step, 28.5, 44, 26);
        sheet.frame(name + "_x" + multiple + ".png", {46, 40},
                    rounded(8).fill(metal()) + text("×" + multiple, {.size = 20}).inset(1, 4));
    }
    // The sign is registered after the loop, since it has its numbers only then.
    sheet.frame(name + ".png", {290, 60}, board);
}

void describePage(const Folder& pack, const Look& look, const std::string& background, const std::string& frame,
                  const Art& heading)
{
    // The background is wider than the 960 points of the frame, so there is scenery left on both
    // sides in a wide window.
    pack.picture(background, kWideScreen, landscape(look));
    pack.picture(frame, {960, 640},
                 reelBorder(look, kWindow) + heading.at(370, 609, 400, 58) + redHat().shadow().at(54, 166, 104) +
                     emoji(look.hero).shadow().at(908, 164, 98));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("red_hat");
    // A copy, so that its main colour can be changed without touching the shared look. That must
    // happen before the page and the board below read it.
    Look night = atNight(kLook, kCyan);
    night.main = kPurple.darker(0.3);
    describePage(pack, kLook, "bg.png", "reel_bg.png", logo(kLook, true));
    describePage(pack, night, "bg_dark.png", "free_spin_front.png", title("Free Spins", kGold, kScript));
    pack.picture("wind.png", {128, 128}, emoji("💨"));

    const std::vector<ReelSymbol> all = symbols();
    const Sheet sheet = pack.sheet("red_hat");
    sheet.symbols(all, kCell);
    sheet.frame("dust.png", {70, 40}, cloud(kCream).outlined(kBrown, 2).inset(3).shadow(2));
    describeBoard(sheet, "mutil_normal", 1, kLook.main);
    describeBoard(sheet, "mutil_free_spin", kFreeSpinFactor, night.main);
    // The rim has the same box as the panel in `describeBoard()`, so it fits round the sign when
    // both pictures share their lower left corner.
    sheet.frame("mutil_frame.png", {221, 54}, rim(kGold, 3, 12).box(6, 2, 203, 52));

    // The marquee comes first, so the two figures and the logo can overlap its edges.
    sheet.frame("free_spin_dialog.png", {700, 480},
                marquee(kLook).box(40, 44, 620, 340) + redHat().shadow().at(84, 110, 150) +
                    emoji(kLook.hero).shadow().at(618, 106, 140) + logo(kLook, true).at(350, 398, 440, 96));
    sheet.frame("free_spin_awards.png", {520, 62}, title("FREE SPINS AWARDED"));
    sheet.frame("credit_won.png", {420, 68}, title("CREDITS WON"));
    sheet.frame("click_here_to_start_bonus.png", {290, 52}, tapToStart());

    pack.sound("sound/box_crash", cue(Cue::Thud).volume(0.5));
    // The whoosh is pitched down, and the howl is mixed in at less than half volume so that it
    // stays in the background.
    pack.sound("sound/big_wind", cue(Cue::Whoosh).pitched(-7) + cue(Cue::Howl).volume(0.4));

    // The texts and the badge repeat numbers of the rules: 3 times the normal 1, 2, 3 and 5 gives
    // 3, 6, 9 and 15. A change to `kStepFactors` or `kFreeSpinFactor` renames the board pictures
    // by itself but leaves these words as they are.
    addPayTable(pack, kLook, kRules, all,
                {{symbol("💨"), "CASCADES",
                  "The wind blows winning symbols away, and new ones fall in. The wins of one spin count 1, 2, 3 and 5 "
                  "times, and then start again from 1."},
                 {symbolWithId(all, kWild), "WILD", "Stands in for every symbol but the scatter."},
                 {symbolWithId(all, kScatter), "FREE SPINS",
                  "Exactly 3, 4 or 5 scatters anywhere win 10, 20 or 30 free spins, and can do so again."},
                 {badge("×15"), "HIGHER MULTIPLES", "In free spins the wins count 3, 6, 9 and 15 times."}},
                4);
}

const Theme theme(describe);

} // namespace
} // namespace art
