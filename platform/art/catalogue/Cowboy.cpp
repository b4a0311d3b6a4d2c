/*
 * Describes the pictures and sounds of the cowboy machine to the art catalogue. Small helpers
 * compose drawings from shapes and emoji, and describe() hands them to a pack together with the
 * file names and sizes. The symbol list is built once there and then serves the symbol sheet, the
 * wild's animation and the pay table, so that all three show the same drawings. The Theme object
 * at the end receives describe, which nothing else here calls.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/cowboy/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::cowboy;

const Look& kLook = looks::kCowboy;
// Five of these across make 800 and three down make 396, which just fits the 812 by 400 window
// that describe() gives to reelFrame.
constexpr Size kCell{160, 132};
constexpr Size kStar{60, 60};
constexpr Color kWood = 0x6b3a17;

Art sheriffStar(Color color, const std::string& words = "")
{
    // The six small balls are joined to the star before the bevel and the outline are applied, so
    // that the whole edge is treated as one piece of metal.
    const Art points = star(6, 0.6).fill(metal(color)).inset(4) + around(circle().fill(metal(color)), 6, 9);
    const Art centre = circle().stroke(color.darker(0.45), 2).part(0.5, 0.5, 0.42);
    // The centre goes on after the bevel and outline and stays free of both. Without words it is a
    // plain ring, otherwise the words take its place.
    return points.bevel(1.5).outlined(kInk, 1.5) + (words.empty() ? centre : caption(words).part(0.5, 0.5, 0.52, 0.38));
}

/// It points to the right.
Art revolver()
{
    const Art steel = rounded(3).fill(metal(kSilver));
    const Art grip = polygon({{0.13, 0.62}, {0.33, 0.56}, {0.27, 0.36}, {0.25, 0.14}, {0.02, 0.16}, {0.04, 0.42}})
                         .fill(candy(kBrown));
    const Art chambers = rounded(6).fill(metal(kGrey)) + column(std::vector(3, rounded(2).fill(kInk)), 5).inset(5);
    // Later parts cover earlier ones, so the chambers come last to lie over the frame. The tilt is
    // applied to the finished sum, which keeps the parts aligned with each other.
    return (ellipse().stroke(kGrey, 3).part(0.4, 0.46, 0.2, 0.22) + grip + steel.part(0.95, 0.77, 0.04, 0.08) +
            steel.part(0.72, 0.68, 0.54, 0.12) + steel.part(0.62, 0.59, 0.3, 0.06) +
            steel.part(0.15, 0.76, 0.06, 0.14).turned(-4) + steel.part(0.33, 0.63, 0.4, 0.26) +
            chambers.part(0.4, 0.64, 0.22, 0.26))
        .turned(-14);
}

// The ids come from the rules and decide what a symbol pays. Their names do not match the pictures
// here: kMilk, for one, is the horse. Go by the id when changing the rules and by the file name
// when changing a drawing.
std::vector<ReelSymbol> symbols()
{
    const Art sheriff = emoji("🤠") + sheriffStar(kGold).part(0.86, 0.2, 0.36, 0.44);
    return {
        {kJackpot, "beer.png", symbol("🍻", kRed)},
        {kCharacter, "sheriff.png", symbol(sheriff, kBlue)},
        {kFarm, "cactus.png", symbol("🌵", kOrange)},
        {kTrailer, "cowgirl.png", symbol("👩🏽‍🌾", kPink)},
        {kChicken, "gun.png", symbol(revolver())},
        {kMilk, "horse.png", symbol("🐴")},
        {kMailbox, "robber.png", symbol("🦹🏻‍♂️")},
        {kShack, "mayor.png", symbol("🤵🏼‍♂️")},
        {kTruck, "riding boots.png", symbol("👢")},
        {kWild, "lizard.png", labelled("🦎", "WILD", kPurple)},
    };
}

void describeStars(const Sheet& sheet)
{
    // Each star is drawn twice under one name: glowing gold, and with an underscore added, dull
    // and without the halo.
    const auto addStar = [&](const std::string& name, const std::string& words) {
        sheet.frame(name + ".png", kStar, halo(kYellow) + sheriffStar(kGold, words).inset(2));
        sheet.frame(name + "_.png", kStar, sheriffStar(0x7a6a5e, words).inset(2));
    };
    addStar("cowboy_star", "");
    // The count goes up by one with each name, so the names must stay in order of stars. The
    // number painted comes from the rules and not from the file name: cowboy_star7 asks for 4
    // stars and cowboy_star50 for 8.
    int stars = 4;
    for (const char* name : {"cowboy_star7", "cowboy_star10", "cowboy_star15", "cowboy_star25", "cowboy_star50"})
        addStar(name, std::to_string(freeSpinsFor(stars++)));
}

/// A board on a post. The game writes on it at `textY`, and the heading goes `rise` above that.
Art sign(const std::string& heading, double boardWidth, double textY, double rise = 20)
{
    const Art post = rounded(2).fill(across({kWood, kBronze, kWood}));
    const Art board = (rounded(7).fill(candy(kWood)) + rim(kBronze, 2.5, 7)).shadow(2);
    // The width is known only when the sign is drawn, so the centring waits until then. Heights
    // are counted from the bottom, where the post stands.
    return sized([=](double width, double) {
        // The board's centre moves 0.45 of the way towards the heading, so that it holds both
        // lines. With textY 94 and a rise of 20 it reaches from 79 to 127, around the text at 94
        // and the heading at 114. A negative rise puts the heading below the text.
        const double middle = width / 2;
        return post.at(middle, textY / 2, 10, textY) + board.at(middle, textY + rise * 0.45, boardWidth, 48) +
               well(5, kWood).at(middle, textY, boardWidth - 10, 21) +
               caption(heading, metal()).at(middle, textY + rise, boardWidth - 16, 12);
    });
}

void describeCollection(const Folder& pack)
{
    pack.picture("bonus_pool_bg.png", {128, 134}, sign("BONUS POOL", 116, 94));
    pack.picture("time_left_bg.png", {128, 134}, sign("TIME LEFT", 120, 95));
    pack.picture("collection_bg.png", {164, 140}, sign("EMBLEMS", 74, 100, -20)); // clear of the lobby button

    const auto addAnimal = [&](const char* file, const char* animal, Color color) {
        const Art medal = circle().fill(radial({color.lighter(0.6), color.darker(0.3)})) + rim(kGold, 6, 60);
        pack.picture(file, {104, 104}, medal.inset(3).shadow(2) + emoji(animal).part(0.5, 0.52, 0.66).shadow(2));
    };
    addAnimal("sheep.png", "🐂", kTeal);
    addAnimal("cow.png", "🦬", kOrange);
    addAnimal("deer.png", "🦌", kGreen);

    const Art emblems = row(std::vector(3, sheriffStar(kGold).square()), 2);
    // The halo reaches up to 385 and so stands out above the panel, which ends at 370. The
    // picture's height of 420 leaves room for that.
    pack.picture("collection_dlg.png", {520, 420},
                 panel(kLook.main, kGold).box(6, 50, 508, 320) + halo(kGold).at(254, 300, 170) +
                     emblems.at(122, 296, 140, 46) + emblems.at(388, 296, 140, 46) + well(14).at(260, 160, 484, 150));

    pack.sound("sound/collecting", cue(Cue::Sparkle).volume(0.4));
    pack.sound("sound/collection_complete", cue(Cue::Gallop) + cue(Cue::Fanfare).delayed(0.4));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("cowboy");
    pack.picture("bg.png", kScreen, backdrop(kLook));
    pack.picture("bg_dark.png", kScreen, backdrop(atNight(kLook, kOrange)));
    pack.picture("reel_bg.png", {960, 640}, reelFrame(kLook, {75, 108, 812, 400}));

    const std::vector<ReelSymbol> all = symbols();
    const Sheet sheet = pack.sheet("cowboy");
    sheet.symbols(all, kCell);
    describeStars(sheet);
    sheet.frame("cowboy_dlg.png", {780, 440},
                marquee(kLook).box(150, 50, 600, 300) + emoji(kLook.hero).shadow(8).at(135, 200, 220) +
                    logo(kLook, true).at(450, 362, 400, 84));
    sheet.frame("freespin_awards.png", {320, 108}, title("FREE SPINS\nAWARDED"));
    sheet.frame("creditswon.png", {382, 60}, creditsWon(kLook));
    pack.sheet("cowboy_wild").frames("wild_%d.png", 1, 19, kCell, pulsing(symbolWithId(all, kWild)));

    describeCollection(pack);
    // The awards are written out in this text, whereas the stars get theirs from freeSpinsFor. A
    // change to the rules has to be made here by hand.
    addPayTable(
        pack, kLook, kRules, all,
        {{symbolWithId(all, kWild), "WILDS AND CASCADES",
          "The lizard stands in for every symbol. Winning symbols go, others drop in, and the lines pay again."},
         {sheriffStar(kGold, "7").inset(6), "FREE SPINS",
          "Each win of a spin lights a star. 4, 5, 6, 7 or 8 stars win 7, 10, 15, 25 or 40 free spins."},
         {symbol("🐂"), "GLORY EMBLEMS",
          "Every star is also an emblem. Reach the target before the time is up to win the bonus pool."}},
        3);
}

const Theme theme(describe);

} // namespace
} // namespace art
