/*
 * Draws the pictures, frame strips and sounds of a dinosaur slot machine and enters them in a
 * catalogue. The Theme object at the end receives `describe`, which builds the reel symbols and a
 * list of Shells. `describeEggs` turns each Shell into a still egg, a strip in which an arm lays
 * it on the belt, and a strip in which it breaks in a cell. `wholeEgg` draws the unbroken egg for
 * these and for the pay table, so they match. Heights count upwards from the bottom edge.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "art/paint/Canvas.h"
#include "slots/TheJurassic/JurassicEgg.h"
#include "slots/TheJurassic/Rules.h"

#include <cmath>

namespace art {
namespace {

using namespace tollvane::slots::TheJurassic;

constexpr Size kCell{150, 138};
constexpr Size kEgg{70, 84};
constexpr Size kBreak{150, 238}; ///< the cell, and above it the way by which the egg falls
constexpr Size kPrize{170, 66};

// These two are centred at (390, 339) and (930, 436); `onScreen` lets their parts be placed as on the screen.
constexpr Size kFrame{1140, 602};
constexpr Size kHand{550, 408};

// Five columns of three `kCell` fill this exactly: 5 × 150 = 750 and 3 × 138 = 414. A change to
// either size needs the other changed too.
constexpr ReelWindow kWindow{17, 115, 750, 414};
// The last two are centres of eggs. `kLastSlot` lies over the fifth column, 17 + 4.5 × 150 = 692,
// and its egg reaches down to 596 - 42 = 554, just below the belt's upper edge at 558.
constexpr Point kShoulder{800, 470}, kNest{872, 310}, kLastSlot{692, 596};

const Look& look = looks::kJurassic;

struct Shell {
    // Becomes part of the file names, and the values "random" and "w" also change how the egg is
    // drawn, so renaming a shell takes more than editing the list.
    std::string name;
    Color color;
    Art content; ///< what is left in the cell when it has broken
};

Art onScreen(const Art& art, Size picture, Point centre)
{
    // Shifts the whole screen so that `centre` falls on the middle of the picture. For `kFrame`
    // the screen starts at (570 - 390, 301 - 339) = (180, -38), so its lowest 38 units fall
    // outside.
    return art.box(picture.width / 2 - centre.x, picture.height / 2 - centre.y, 960, 640);
}

/// The reels have no strips behind them, so the cheap symbols bring a slab of stone.
Art slab(const Art& figure)
{
    const Art stone = rounded(14).fill({0xf6ecca, 0xe2cf9c, 0xb99d66}) + rounded(14).stroke(0x6b4a22, 3);
    return stone.inset(4) + figure.inset(5);
}

Art egg(Color color)
{
    // Both ellipses end at the same bottom, 0.5 - 0.46 = 0.42 - 0.38 = 0.04, but the wider one
    // stops at 0.8 and the narrow one at 0.96. Together they give a broad base and a slim top.
    const Art shape = ellipse().fill().part(0.5, 0.5, 0.78, 0.92) + ellipse().fill().part(0.5, 0.42, 0.92, 0.76);
    const Art skin = fill({color.lighter(0.4), color, color.darker(0.5)}) +
                     strewn(circle().fill(color.darker(0.4).alpha(0.5)), 12, 12) +
                     halo(kWhite.alpha(0.7)).part(0.36, 0.76, 0.4);
    // The skin is cut 2 smaller than the dark shape under it, which leaves a rim all round.
    return shape.filled(color.darker(0.8)) + skin.clippedTo(shape.inset(2));
}

Art wholeEgg(const Shell& shell)
{
    return shell.name == "random" ? egg(shell.color) + caption("?").scaled(0.45) : egg(shell.color);
}

Art gear()
{
    const Art teeth = around(rounded(2).fill(), 10, 12) + circle().fill().inset(8);
    return teeth.without(around(circle().fill(), 5, 6).inset(13)).filled(metal(kSilver)).outlined(kInk, 1).inset(2) +
           ball(kBronze).scaled(0.22);
}

Art frame()
{
    const Art belt = rounded(8).fill({0x55555f, 0x1d1d26}) + row(std::vector(30, ball(kSilver).inset(4)));
    const Art nest =
        ellipse().fill({0xa9762f, 0x4a2b10}).outlined(kInk, 2) + ellipse().fill(0x2d1a0a).part(0.5, 0.68, 0.8, 0.45);
    // `kNest` is the centre of the egg, so the nest is drawn 36 lower for the egg to sit in it.
    return reelBorder(look, kWindow) + belt.outlined(kInk, 1.5).box(10, 540, 760, 18) +
           nest.at(kNest.x, kNest.y - 36, 136, 58) + logo(look).at(872, 180, 164, 116);
}

/// A telescopic arm swings the egg from its nest to the belt, and comes back empty.
Animation layingEgg(const Shell& shell)
{
    // Captures a copy of the Shell, so the animation doesn't depend on the caller's list staying
    // alive.
    return [=](double time) {
        constexpr double kArrival = 10 / 15.0;
        // Runs from 0 at the nest to 1 at the belt, then back to 0 at time 1. The return takes
        // half as long: at time 5/6 it is already 0.5.
        const double way = time <= kArrival ? time / kArrival : (1 - time) / (1 - kArrival);
        const auto between = [way](double from, double to) { return from + (to - from) * way; };
        const Point from{kNest.x - kShoulder.x, kNest.y - kShoulder.y};
        const Point to{kLastSlot.x - kShoulder.x, kLastSlot.y - kShoulder.y};
        const double angle = between(std::atan2(from.y, from.x), std::atan2(to.y, to.x));
        // The arm shortens in mid-swing, by up to 55 when `way` is 0.5. Its length there is about
        // 171 - 55 = 116, so the silver rod, at 74, still shows beyond the 66 of the orange
        // sleeve.
        const double reach =
            between(std::hypot(from.x, from.y), std::hypot(to.x, to.y)) - 55 * std::sin(way * kTurn / 2);
        const Point claw{kShoulder.x + reach * std::cos(angle), kShoulder.y + reach * std::sin(angle)};

        const auto tube = [](Color color) { return rounded(5).fill(metal(color)) + rounded(5).stroke(kInk, 1.5); };
        const Art fingers =
            polyline({{0.9, 0.92}, {0.4, 0.96}, {0.05, 0.5}, {0.4, 0.04}, {0.9, 0.08}}).stroke(kInk, 10) +
            polyline({{0.9, 0.92}, {0.4, 0.96}, {0.05, 0.5}, {0.4, 0.04}, {0.9, 0.08}}).stroke(kSilver, 6).inset(2);
        // Drawn pointing right in a square of 400 whose middle, (200, 200), is the shoulder.
        // Turning the square therefore swings the arm about that joint.
        const Art arm = tube(kSilver).box(200, 193, reach - 42, 14) + tube(kOrange).box(200, 186, 66, 28) +
                        fingers.at(200 + reach - 24, 200, 62, 88);

        // At `kArrival` the claw is exactly on `kLastSlot`, so the egg doesn't jump when it is let
        // go.
        const Point eggPlace = time <= kArrival ? claw : kLastSlot;
        return onScreen(wholeEgg(shell).at(eggPlace.x, eggPlace.y, kEgg.width, kEgg.height) +
                            arm.turned(-angle / kTurn * 360).at(kShoulder.x, kShoulder.y, 400) +
                            ball(kBronze).at(kShoulder.x, kShoulder.y, 46),
                        kHand, {930, 436});
    };
}

/// The egg falls into the cell, trembles, and bursts.
Animation breaking(const Shell& shell)
{
    return [=](double time) {
        const Art whole = wholeEgg(shell);
        // The drop reaches 180 - 1776 × 0.25² = 69 at time 0.25. That is the middle of the cell,
        // 138 / 2, where the trembling egg is held next.
        if (time < 0.3)
            return whole.at(75, 180 - 1776 * time * time, 92, 110);
        // The jagged lower part, in fractions of the egg's own box. Cup and lid are cut with the
        // same outline, so their edges fit each other.
        const Art lower =
            polygon(
                {{0, 0}, {1, 0}, {1, 0.4}, {0.8, 0.3}, {0.65, 0.45}, {0.5, 0.3}, {0.35, 0.45}, {0.2, 0.3}, {0, 0.4}})
                .fill();
        if (time < 0.55)
            return whole.turned(12 * std::sin(time * 40)).at(75, 69, 92, 110);

        // Goes from 0 at time 0.55 to 1 at 0.9. The limit holds the broken state for later times
        // and keeps the opacities from going below 0.
        const double open = std::min(1.0, (time - 0.55) / 0.35);
        // The cup of "w" fades with the lid and its Shell has no content, so nothing of the egg is
        // left over the reel. The other cups remain around their content.
        const Art cup = egg(shell.color).clippedTo(lower).opacity(shell.name == "w" ? 1 - open : 1);
        const Art lid = egg(shell.color).without(lower).turned(50 * open).opacity(1 - open);
        return shell.content.scaled(0.4 + 0.6 * open).at(75, 70, 84) + cup.at(75, 60, 92, 110) +
               lid.at(75 + 20 * open, 69 + 90 * open, 92, 110) + starBurst(shell.color)(open * 0.99).at(75, 75, 150);
    };
}

void describeEggs(const Folder& pack, const Sheet& sheet, const std::vector<Shell>& shells)
{
    const Sheet breaks[] = {pack.sheet("break_egg_anim_1"), pack.sheet("break_egg_anim_2"),
                            pack.sheet("break_egg_anim_3")};
    for (std::size_t index = 0; index < shells.size(); ++index) {
        const Shell& shell = shells[index];
        const std::string hand = "machine_hand_egg_" + shell.name;
        sheet.frame("jurassic_egg_" + shell.name + ".png", kEgg, wholeEgg(shell));
        pack.sheet(hand).frames(hand + "_%d.png", 0, 14, kHand, layingEgg(shell));
        // Two shells share a sheet: 0 and 1 go to the first, 2 and 3 to the second. Three sheets
        // take six shells at most; a seventh would index past the array.
        breaks[index / 2].frames("break_egg_" + shell.name + "_%d.png", 0, 11, kBreak, breaking(shell));
    }
    breaks[2].frames("jurassic_flash_%d.png", 0, 4, {180, 180}, starBurst());

    // A count of zero means that the kind has no such prize and gets no plaque. The counts come
    // from the rules and also form the file names.
    for (const EggKind& kind : kEggKinds) {
        const std::string spins = std::to_string(kind.freeSpins), bets = std::to_string(kind.lineBets);
        if (kind.freeSpins > 0)
            sheet.frame("jurassic_free_" + spins + ".png", kPrize, button(spins + " FREE", kGreen, 14));
        if (kind.lineBets > 0)
            sheet.frame("jurassic_bet_x_" + bets + ".png", kPrize, button("BET ×" + bets, kOrange, 14));
    }
    sheet.frame("jurassic_gear.png", {54, 54}, gear());
    pack.sound("sound/machine_hand", cue(Cue::Tick).repeated(9, 0.11) + cue(Cue::Clang).volume(0.5).delayed(1));
    pack.sound("sound/break_egg", cue(Cue::Thud).delayed(0.3) + (cue(Cue::Pop) + cue(Cue::Sparkle)).delayed(0.7));
}

void describeDialogs(const Folder& pack, const Sheet& sheet)
{
    sheet.frame("free_dlg.png", {760, 550}, slidingPanel(look).inset(20, 0));
    sheet.frame("freespin_awards.png", {460, 60}, freeSpinsAwarded(look));
    sheet.frame("click_start_bonus.png", {290, 52}, tapToStart());
    sheet.frame("credit_won.png", {420, 68}, creditsWon(look));
    pack.picture("change_bet_word.png", {520, 220},
                 title("RAISE YOUR BET?", look.letters).at(260, 176, 460, 60) +
                     caption("The eggs on the belt\nwill be lost.").at(260, 74, 400, 84));
    sheet.frame("change_bet_yes.png", {170, 66}, button("YES"));
    sheet.frame("change_bet_no.png", {170, 66}, button("NO", kRed));
}

void describe(Catalogue& catalogue)
{
    const Art wild = labelled("🦖", "WILD", kRed);
    const std::vector<ReelSymbol> symbols = {
        {0, "jurassic_item_0.png", slab(letter("10", look.face))},
        {1, "jurassic_item_1.png", slab(letter("J", look.face))},
        {2, "jurassic_item_2.png", slab(letter("Q", look.face))},
        {3, "jurassic_item_3.png", slab(letter("K", look.face))},
        {4, "jurassic_item_4.png", slab(letter("A", look.face))},
        {5, "jurassic_item_5.png", symbol("🍖", kTeal)},
        {6, "jurassic_item_6.png", symbol("🐢", kOrange)},
        {7, "jurassic_item_7.png", symbol("🐊", kBlue)},
        {8, "jurassic_item_8.png", symbol("🌋", kPurple)},
        {9, "jurassic_item_9.png", symbol("🦕", kGreen)},
        {kWild, "jurassic_item_wild.png", wild},
    };
    // The pay table below picks shells by position, 0 to 3, and `describeEggs` picks sheets by it,
    // so the order matters.
    const std::vector<Shell> shells = {
        {"free", 0x2c9427, emoji("🦕")},
        {"coin", 0xd98400, coinPile()},
        {"w", kRed, {}},
        {"random", kPurple, emoji("🎁")},
    };

    const Folder pack = catalogue.pack("jurassic");
    const Sheet sheet = pack.sheet("jurassic");
    sheet.symbols(symbols, kCell);
    // The neon is 12 wider and higher than `kCell`, a margin of 6 on each side. The picture has 8
    // more free above it.
    sheet.frame("jurassic_item_frame.png", {162, 158}, neon(kYellow).box(0, 0, 162, 150));
    pack.sheet("jurassic_wild_anim").frames("jurassic_wild_anim_%d.png", 0, 10, kCell, glinting(wild));
    pack.picture("bg.png", kScreen, backdrop(look));
    pack.picture("bg_free_spin.png", kScreen, backdrop(atNight(look)));
    pack.picture("jurassic_frame.png", kFrame, onScreen(frame(), kFrame, {390, 339}));
    describeEggs(pack, sheet, shells);
    describeDialogs(pack, sheet);

    const auto shown = [&](int shell, const char* word) {
        return (wholeEgg(shells[shell]) + caption(word).scaled(0.5)).part(0.5, 0.5, 0.72, 0.86);
    };
    // The numbers in these texts are typed by hand, unlike the plaques made from `kEggKinds`. They
    // must be changed along with the rules.
    addPayTable(
        pack, look, kRules, symbols,
        {{wild, "WILD", "Stands in for every symbol, and breaks the egg above its reel."},
         {gear().scaled(0.8), "THE BELT",
          "After any spin an egg may be laid on the belt. Each spin carries it one reel to the left."},
         {shown(0, "10"), "FREE-SPIN EGG", "Wins from 7 to 50 free spins for each wild under it."},
         {shown(1, "500"), "COIN EGG", "Pays from 50 to 2500 line bets for each wild under it."},
         {shown(2, "W"), "WILD EGG", "Turns its whole reel wild."},
         {wholeEgg(shells[3]).part(0.5, 0.5, 0.72, 0.86), "MYSTERY EGG", "Holds free spins or coins."},
         {emoji("🪺").scaled(0.8), "YOUR BET", "Raising the bet clears the belt. Lowering it keeps the eggs."}},
        7);
}

const Theme theme(describe);

} // namespace
} // namespace art
