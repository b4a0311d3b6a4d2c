/*
 * Draws the pictures and makes the sounds of a circus slot machine. Symbol ids, pays, lines and
 * the numbers in the pay table's sentences come from the server's rules, so those texts follow
 * when a rule changes. describe splits the work by screen, and each part that needs the symbols
 * calls symbols() for a list of its own. The results go to two places: the machine's own "circus"
 * pack, and the common ui/images and sound folders.
 */
#include "art/Theme.h"
#include "server/circus/CircusRules.h"

namespace art {
namespace {

namespace rules = server::circus;

const Look& kLook = looks::kCircus;
constexpr Size kCell{176, 158};
constexpr Color kNight = 0x2a1670;

// Ids start at 1 but the file names count from 0, so id 9 is "circus_item_8.png". Mind the shift
// when you match a name to an id.
std::vector<ReelSymbol> symbols()
{
    return {
        {1, "circus_item_0.png", symbol("🎈")},
        {2, "circus_item_1.png", symbol("🍿")},
        {3, "circus_item_2.png", symbol("🥁")},
        {4, "circus_item_3.png", symbol("🎩")},
        {5, "circus_item_4.png", symbol("🦭")},
        {6, "circus_item_5.png", symbol("🐒")},
        {7, "circus_item_6.png", symbol("🐘", kTeal)},
        {8, "circus_item_7.png", symbol("🤹🏻‍♀️", kPink)},
        {9, "circus_item_8.png", symbol("🦁", kGreen)},
        {10, "circus_item_9.png", symbol("🤡", kPurple)},
        {rules::kWild, "circus_item_wild.png", labelled("🎯", "WILD", kBlue)},
        {rules::kScatter, "circus_item_scatter.png", labelled("🎪", "SCATTER", kOrange)},
    };
}

Art cell(Color light, Color edge)
{
    // The flat fill reaches into the corners outside the rounded tile, so the cell has no gaps.
    // Light is listed twice to keep the middle of the tile even and let it darken only towards the
    // edge.
    return fill(edge) +
           (rounded(10).fill(radial({light, light, edge})) + rounded(10).stroke(kGold.alpha(0.7), 2)).inset(2);
}

/// Rings of red and cream, wide enough for the symbols that gather on them.
Art target()
{
    Art disc = wheel(10, {kRed, kCream});
    // The blue disc covers all but the edge of the gold one. At 330 wide they measure 175 and 165,
    // which leaves a gold ring of 5.
    return disc + circle().fill(kGold).part(0.5, 0.5, 0.53) +
           circle().fill(radial({kBlue, kNight})).part(0.5, 0.5, 0.5) + goldStar().part(0.5, 0.5, 0.12);
}

/// Round the reel that may bring the third scatter: red, since gold is lost on the cream cells.
Animation drumRoll()
{
    return [](double time) {
        // The pale band is twice as wide as the solid one over it, which gives the red a soft
        // border. The band is the same at any time; only the lights move.
        const Art band = rounded(16).stroke(kRed.alpha(0.35), 20) + rounded(16).stroke(kRed, 10);
        return band.inset(2) + chasingLights()(time);
    };
}

void describeBoard(const Folder& pack)
{
    const std::vector<ReelSymbol> all = symbols();
    pack.picture("bg.png", {1520, 640}, backdrop(kLook));
    pack.picture("free_bg.png", kScreen, backdrop(atNight(kLook)));
    // The window is five cells of 176 wide and three of 158 high, 880 by 474. The bulbs run 14
    // outside it on each side: 30 - 14 = 16, 23 - 14 = 9, 880 + 28 = 908 and 474 + 28 = 502.
    pack.picture("frame.png", {940, 532}, reelBorder(kLook, {30, 23, 880, 474}) + bulbs(0, 11).box(16, 9, 908, 502));
    pack.picture("circus_item_bg.png", kCell, cell(0xfffaea, 0xe2c68c));
    pack.picture("circus_item_bg_free.png", kCell, cell(0x5a3fc0, kNight));
    pack.picture("target.png", {330, 330}, target());

    pack.sheet("circus").symbols(all, kCell);
    // The name follows the file's number, 8, while the lookup takes the id, 9. The next sheet
    // pairs 9 with 10 in the same way.
    pack.sheet("circus_item_8_anim").frames("circus_item_8_anim_%d.png", 0, 17, kCell, glinting(symbolWithId(all, 9)));
    pack.sheet("circus_item_9_anim").frames("circus_item_9_anim_%d.png", 0, 14, kCell, pulsing(symbolWithId(all, 10)));
    pack.sheet("circus_item_scatter_anim")
        .frames("circus_item_scatter_anim_%d.png", 0, 10, kCell, pulsing(symbolWithId(all, rules::kScatter)));
}

void describePanels(const Folder& pack)
{
    // The number drawn comes from the rules, but the file name is fixed and stays as it is if the
    // award changes.
    pack.picture("circus_8.png", {190, 190}, halo(kGold) + title(std::to_string(rules::kFreeSpinsAwarded)).inset(18));
    pack.picture("free_spin_award.png", {720, 110}, title("FREE SPINS WON!"));
    pack.picture("more_spin_award.png", {720, 110}, title("MORE FREE SPINS!"));
    pack.picture("touch_to_start.png", {380, 90}, button("TOUCH TO START"));
    // Larger than the button by 30 both ways, so that centred on it the neon stands out 15 on each
    // side.
    pack.picture("touch_to_start_light.png", {410, 120}, neon(kYellow, 52));
    pack.picture("credits_won.png", {720, 190}, title("FREE SPINS PAID"));
    pack.picture("credits_won_bg.png", {460, 100}, well());
}

void describePaytable(const Folder& pack)
{
    const std::vector<ReelSymbol> all = symbols();
    const std::string freeSpins = std::to_string(rules::kScattersToWin) + " or more win " +
                                  std::to_string(rules::kFreeSpinsAwarded) + " free spins, in which all wins pay " +
                                  std::to_string(rules::kFreeSpinFactor) + " times.";
    const std::string shots = "A WILD on the middle reel brings out the target, which turns " +
                              std::to_string(rules::kFewestShots) + " to " + std::to_string(rules::kMostShots) +
                              " more symbols wild.";

    pack.picture("paytable_bg.png", {930, 520}, panel(kNight));
    pack.picture("paytable0.png", {860, 470}, payPage(kLook, rules::kPays, all).box(0, 50, 860, 420));
    // The lines take the page from 150 up, and the two explanations share the strip below. The
    // symbols, at 92 by 83, keep nearly the proportions of a cell and reach from 63 to 147, just
    // short of the lines.
    pack.picture(
        "paytable1.png", {860, 470},
        linesPage(kLook, rules::kLines, rules::kRows).box(0, 150, 860, 320) +
            symbolWithId(all, rules::kWild).at(55, 105, 92, 83) +
            paragraph("Stands in for every symbol but the scatter.", 19, kWhite, Align::Left).box(108, 62, 270, 86) +
            symbolWithId(all, rules::kScatter).at(450, 105, 92, 83) +
            paragraph(freeSpins, 19, kWhite, Align::Left).box(503, 62, 350, 86));
    pack.picture("paytable2.png", {860, 470},
                 title("THE TARGET").at(430, 438, 380, 56) + symbolWithId(all, rules::kWild).at(100, 225, 150, 135) +
                     paragraph(shots, 21).box(665, 110, 190, 230));
    pack.picture("circus_paytable_back.png", {170, 56}, button("BACK", kOrange));
    pack.picture("circus_paytable_left_arrow.png", {84, 56}, button(playSign().flipped()));
}

void describeBigWin(const Folder& images)
{
    images.picture("big_win.png", {560, 116}, title("BIG WIN"));
    images.picture("super_win.png", {660, 116}, title("SUPER WIN", kCyan));
    images.picture("mega_win.png", {660, 116}, title("MEGA WIN", kPink));
    images.picture("big_win_coin_bg.png", {560, 100}, well());
    images.picture("bigwin_particle.png", {32, 32}, goldStar());
    // The effect names the star picture filed on the line before, so rename the two together.
    images.particles("bigwin_particle", shower(), "bigwin_particle.png");
    images.sheet("coin_anim").frames("coin_anim_%d.png", 0, 19, {72, 72}, flipping(coin()));

    const Sheet sides = images.sheet("big_win_side");
    // The light and dark sides differ only in the first argument of bulbs, so swapping one for the
    // other changes the lamps and nothing else.
    sides.frame("big_win_side_light.png", {110, 640}, panel(kLook.main) + bulbs(0, 16).inset(6));
    sides.frame("big_win_side_dark.png", {110, 640}, panel(kLook.main) + bulbs(1, 16).inset(6));
    sides.frame("big_win_side_content.png", {110, 560},
                column(std::vector<Art>(8, goldStar().square())).box(54, 0, 48, 560));
    sides.frame("big_win_dark.png", {150, 200}, halo(kGold).box(38, 0, 112, 200));
}

void describeSounds(const Folder& pack, const Folder& shipped)
{
    pack.sound("free_spin_bg", tune(Mood::Carnival));
    pack.sound("spin", cue(Cue::ReelSpin, 14));
    pack.sound("win_special", cue(Cue::Fanfare, 14) + cue(Cue::Applause).delayed(1).volume(0.5));
    // Ten ticks 0.1 apart start at 0 to 0.9, and the clip is then held to a length of 1.
    pack.sound("target_rotate", cue(Cue::Tick).repeated(10, 0.1).lasting(1));
    pack.sound("shoot_target",
               (cue(Cue::Whoosh) + cue(Cue::Thud).delayed(0.2)).repeated(3, 0.5) + cue(Cue::Magic).delayed(1.6));
    pack.sound("free_enter", cue(Cue::Fanfare, 3) + speech("Free spins!").delayed(0.5));

    shipped.sound("drum_roll", cue(Cue::DrumRoll));
    shipped.sound("congratulation", cue(Cue::Sparkle) + speech("Congratulations!").delayed(0.2));
    shipped.sound("win_short", cue(Cue::Win, 14));
    shipped.sound("win_long", cue(Cue::Win, 15) + cue(Cue::Coins).delayed(0.4));
    shipped.sound("bigwinvoice", speech("What a big win!"));
    shipped.sound("big_win_sound", cue(Cue::BigWin, 14) + cue(Cue::Applause).delayed(0.8).volume(0.6));
    shipped.sound("hot/hotfast", cue(Cue::Rise, 14) + cue(Cue::Whoosh).delayed(0.7));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("circus");
    const Folder images = catalogue.folder("ui/images");
    describeBoard(pack);
    describePanels(pack);
    describePaytable(pack);
    describeBigWin(images);
    // The frame is 20 wider and 16 higher than a reel of 176 by 474, so the red band can go round
    // the symbols. It is filed with the common images, not in the machine's pack.
    images.sheet("circus_frame_texiao").frames("circus_texiao_%d.png", 0, 19, {196, 490}, drumRoll());
    describeSounds(pack.folder("sound"), catalogue.folder("sound"));
}

// Passes describe to the theme while the program's static objects are being set up; nothing else
// in this namespace calls it.
const Theme theme(describe);

} // namespace
} // namespace art
