/*
 * Draws the Zombie machine and adds its sounds. describe builds the symbols and one wild picture,
 * which is reused for the reels, the countdown and the pay table. It then makes the backgrounds
 * and frames in two colourings, the normal look and a red night for free spins. describeDialogs
 * and describeBonus add the messages and the graveyard game to the same pack and sheet. The look
 * is shared by the whole file through one constant reference, so variants are made on copies.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Zombie/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Zombie;

constexpr Size kCell{142, 142};
constexpr Size kFrame{996, 640};
// Five cells of 142 give the width of 710 and three give the height of 426. The window's middle is
// 144 + 355 = 499, which is why frame centres its heading there.
constexpr ReelWindow kWindow{144, 114, 710, 426, 1};
constexpr Color kSlime = 0x7dff3c;

const Look& look = looks::kZombie;

/// A wild with the number of spins for which it will stay.
Animation counting(const Art& wild, int spins)
{
    const Art counter = ball(kRed) + title(std::to_string(spins), kWhite).scaled(0.66);
    // The number starts large and slides right as it shrinks: at time 0 it is 88 wide at x 88, and
    // at 5/6 it is 48 wide at x 113. The lambda holds copies of the wild and the counter, so it
    // does not depend on the caller's objects.
    return [=](double time) { return wild + counter.shadow().at(113 - 30 * (5.0 / 6 - time), 113, 88 - 48 * time); };
}

/// The bonus uses this frame too, so the lines between the reels fade out below its title and above its score.
Art frame(const Look& colors, const Art& heading)
{
    Art all = reelFrame(colors, kWindow) + heading.at(499, 592, 440, 88);
    // Starts at 1 so that lines fall between reels and not on the outer edge. The first is at 144
    // + 142 = 286.
    for (int reel = 1; reel < tollvane::slots::kReelCount; ++reel)
        all += fill({colors.trim.alpha(0), colors.trim.alpha(0.6), colors.trim.alpha(0)})
                   .at(kWindow.left + reel * kCell.width, 330, 2, 350);
    return all;
}

Art gravestone()
{
    // Two boxes make one slab with a round top and nearly square foot. The lower corners of the
    // first are rounded up to 30 + 48 = 78, and the second box hides them because it reaches 82.
    const Art slab = rounded(48).fill().box(10, 30, 100, 106) + rounded(4).fill().box(10, 12, 100, 70);
    const Art crack = polyline({{0.7, 0.95}, {0.62, 0.82}, {0.7, 0.76}, {0.64, 0.68}}).stroke(0x4a4a5e, 2);
    // Colour, bevel and outline are applied to the joined shape, so no seam shows. The grass comes
    // last in order to cover the foot of the stone.
    return (slab.filled({0xc9ccd8, 0x8d90a5, 0x5d6078}).bevel(5) + crack).outlined(kInk, 2).shadow() +
           emoji("💀").grey().opacity(0.75).at(60, 100, 34) + text("R.I.P", flat(0x33334a, kSerif)).at(60, 62, 72, 26) +
           rounded(8).fill({0x5c9a35, 0x24491a}).outlined(kInk, 1.5).box(4, 4, 112, 18);
}

Animation risingHand()
{
    return [](double time) {
        // The tilt shrinks as the hand rises: 22.5 degrees at time 0 and none at 0.9.
        const Art hand = emoji("🖐️").grey().tinted(0x4fc22b, 0.55).outlined(kInk, 1.5).turned(25 * (time - 0.9));
        // At time 0 the hand is centred at -10 and its top is at 38, hidden by the mound, which
        // reaches 40. The clip removes what lies below 26, so the wrist never shows under the
        // mound, and the mound is drawn last to cover the cut.
        return halo(kRed.alpha(time)).at(60, 70, 120) +
               hand.at(60, 88 * time - 10, 96).clippedTo(fill(kWhite).box(0, 26, 120, 114)) +
               ellipse().fill({0x6b4524, 0x2d1a0c}).outlined(kInk, 1.5).at(60, 24, 108, 32);
    };
}

Art fogBank()
{
    const Color mist = 0xdcf2d4;
    // The mist is fully transparent at top and bottom, so the bank has no hard edge against the
    // background.
    const Art body = fill({Paint::Flow::Down,
                           {{0, mist.alpha(0)}, {0.4, mist.alpha(0.7)}, {0.75, mist.alpha(0.75)}, {1, mist.alpha(0)}}});
    return body + strewn(halo(kWhite.alpha(0.5)), 70, 280).inset(0, 60);
}

/// The words of the dialogs stand to the right of the middle, which leaves room for a zombie.
Art zombieBeside(const Art& body, double height)
{
    const Art portrait = fill(radial({kSlime.darker(0.3), look.main})) + emoji("🧟").part(0.5, 0.4, 0.86);
    // The portrait is cut slightly smaller than the circle, so its edge is hidden under the metal
    // ring.
    const Art medallion = portrait.clippedTo(circle().fill().inset(3)) + circle().stroke(metal(look.trim), 8);
    // The foot of the medallion stays at 20 whatever its height: 220 puts the centre at 130, and
    // 200 at 120. It is drawn over the left edge of the body.
    return body + medallion.shadow().at(124, 20 + height / 2, height);
}

void describeDialogs(const Folder& pack, const Sheet& sheet)
{
    pack.picture("pop_dlg.png", {800, 550},
                 zombieBeside(marquee(look).box(150, 30, 620, 390), 220) + logo(look, true).at(460, 428, 440, 100));
    sheet.frame("freespin_awards.png", {440, 56}, freeSpinsAwarded(look));
    sheet.frame("bonus_awards.png", {400, 56}, title("GRAVEYARD BONUS", look.letters));
    sheet.frame("click_start_bonus.png", {290, 52}, tapToStart());
    sheet.frame("creditswon.png", {420, 68}, creditsWon(look));

    // The medallion's right edge is at 124 + 100 = 224, and the paragraph starts at 425 - 200 =
    // 225, so they do not touch. The title may start further left because it lies above the
    // medallion.
    pack.picture("change_bet_confirm_dialog.png", {700, 400},
                 zombieBeside(panel(look).box(150, 30, 530, 340), 200) +
                     title("CHANGE YOUR BET?", look.letters).at(415, 312, 420, 50) +
                     paragraph("The wilds that are being held will be set free. Then you can choose a new bet.", 27)
                         .at(425, 212, 400, 130));
    sheet.frame("change_bet_yes.png", {150, 62}, button("YES"));
    // The frame is 20 taller than that of YES, but box keeps the button at the same 150 by 62,
    // with the spare room above it.
    sheet.frame("change_bet_no.png", {150, 82}, button("NO", kRed).box(0, 0, 150, 62));
}

void describeBonus(const Folder& pack, const Sheet& sheet)
{
    // The stone, the coins and the hand share a size of 120 by 140, so one can replace another in
    // the same spot.
    sheet.frame("rip.png", {120, 140}, gravestone());
    sheet.frame("coin.png", {120, 140}, halo(kGold.alpha(0.6)).at(60, 82, 116) + coinPile(5).at(60, 84, 92));
    sheet.frames("zombie_hand_%d.png", 0, 8, {120, 140}, risingHand());
    sheet.frame("score_bg.png", {170, 50}, well(kPill, look.trim));
    pack.sound("sound/bonus_switch", cue(Cue::Howl) + cue(Cue::Whoosh));
    pack.sound("sound/bonus_game_click", cue(Cue::Thud) + cue(Cue::Coins).delayed(0.1));
    pack.sound("sound/bonus_game_over", cue(Cue::Roar).pitched(-3) + cue(Cue::Lose).delayed(0.5));
}

void describe(Catalogue& catalogue)
{
    const Art wild = labelled("🧟", "WILD", kGreen);
    const std::vector<ReelSymbol> symbols = {
        {0, "zombie_item_0.png", symbol("🦴")},
        {1, "zombie_item_1.png", symbol("🕯️")},
        {2, "zombie_item_2.png", symbol("🧪")},
        {3, "zombie_item_3.png", symbol("⚰️")},
        {4, "zombie_item_4.png", symbol("🧠")},
        {5, "zombie_item_5.png", symbol("🦇", kOrange)},
        {6, "zombie_item_6.png", symbol("👻", kBlue)},
        {7, "zombie_item_7.png", symbol("💀", kTeal)},
        {8, "zombie_item_8.png", symbol("🧛🏻", kRed)},
        {kWild, "zombie_item_9.png", wild},
        {kScatter, "zombie_item_10.png", labelled("🎃", "SCATTER", kPurple)},
        {kBonus, "zombie_item_11.png", labelled("🪦", "BONUS", kPink)},
    };

    const Folder pack = catalogue.pack("zombie");
    const Sheet sheet = pack.sheet("zombie");
    sheet.symbols(symbols, kCell);
    addHighlight(sheet, kCell, "item_frame.png");
    sheet.frame("green_light.png", {200, 200}, rounded(20).fill(kSlime).inset(26).blurred(9));
    const Sheet numbers = pack.sheet("zombie_wild_number");
    // Names carry the spins first and the frame second, as in "zombie_wild_2_0.png". The largest
    // count matches the 3 spins promised in the pay table.
    for (const int spins : {1, 2, 3})
        numbers.frames("zombie_wild_" + std::to_string(spins) + "_%d.png", 0, 5, kCell, counting(wild, spins));

    // atNight recolours the look first, and the two colours set afterwards replace whatever it
    // chose for them.
    Look bloodMoon = atNight(look, kRed);
    bloodMoon.main = 0x7d1424;
    bloodMoon.reel = 0x38141f;
    pack.picture("bg.png", kScreen, backdrop(look));
    pack.picture("bg_free_spin.png", kScreen, backdrop(bloodMoon));
    pack.picture("zombie_frame.png", kFrame, frame(look, logo(look, true)));
    pack.picture("zombie_frame_free_spin.png", kFrame, frame(bloodMoon, title("Free Spins", kOrange, look.face)));
    pack.picture("fog.png", {1422, 640}, fogBank());
    pack.particles("scatter_particle", sparkTrail());
    pack.sound("sound/wild_anim", cue(Cue::Roar, 2).pitched(-5).lasting(0.7).volume(0.6));
    pack.sound("sound/free_spin_switch", cue(Cue::Gong) + cue(Cue::Whoosh));

    describeDialogs(pack, sheet);
    describeBonus(pack, sheet);
    // The numbers in these sentences are plain text and are not read from kRules, so a change to
    // the rules has to be repeated here.
    addPayTable(pack, look, kRules, symbols,
                {{wild, "WILD", "Stands in for every symbol but the scatter and the bonus."},
                 {ball(kRed, "3").scaled(0.8), "HELD WILDS",
                  "A wild may stay for up to 3 more spins, while you keep your bet."},
                 {symbolWithId(symbols, kScatter), "FREE SPINS", "3, 4 or 5 scatters win 10, 20 or 30 free spins."},
                 {symbolWithId(symbols, kBonus), "BONUS",
                  "3, 4 or 5 open the graveyard. Pick until a hand rises, for up to 145 total bets."}},
                3);
}

const Theme theme(describe);

} // namespace
} // namespace art
