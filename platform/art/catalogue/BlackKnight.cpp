/*
 * Draws a medieval slot machine out of shapes and emoji, and files the pictures under the names by
 * which the game asks for them. Small functions each build one figure, and describe places them in
 * the "black_knight" pack. The list from symbols() is made once there and serves the reels, the
 * shield animation and the pay table, so a symbol looks alike in all three. The helm likewise
 * returns on the wild, the tall knight, the dialog and the pay table. The theme object on the last
 * line takes describe as its entry point.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/BlackKnight/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::BlackKnight;

const Look& kLook = looks::kBlackKnight;
constexpr Size kCell{163, 168};
constexpr Size kFrame{1016, 640};
// Left, bottom, width and height within kFrame. It leaves 1016 - 110 - 803 = 103 on the right and
// 640 - 115 - 502 = 23 at the top. The full frame and the bare border both use it, so they line
// up.
constexpr ReelWindow kWindow{110, 115, 803, 502};
constexpr Color kArmour = 0x4a4f63;

/// A great helm with a red plume, whose eyes glow.
Art helm()
{
    // Dome and jaw are joined before they are painted, so that the steel's shading runs over both
    // without a seam.
    const Art shell = polygon({{0.2, 0.06}, {0.5, 0}, {0.8, 0.06}, {0.8, 0.55}, {0.2, 0.55}}).fill() +
                      ellipse().fill().part(0.5, 0.55, 0.6, 0.54);
    // Silver is the third of six stops, which puts the gleam left of the middle.
    const Art steel = shell.filled(across({kBlack, kArmour.darker(0.4), kSilver, kArmour, kBlack, kBlack}));
    const Art plume = ellipse().fill(candy(kRed.darker(0.2))).part(0.68, 0.82, 0.5, 0.24).turned(10) +
                      ellipse().fill(candy(kRed)).part(0.58, 0.88, 0.36, 0.22);
    const Art eye = rounded(3).fill(kBlack) + ellipse().fill(kOrange).part(0.5, 0.5, 0.55, 0.55).glow(kRed, 4);
    const Art vents = row(std::vector(3, rounded(2).fill(kBlack)), 3);
    const Art band = rounded(2).fill(metal());
    return (plume + steel.bevel(2) + band.part(0.5, 0.56, 0.62, 0.05) + band.part(0.5, 0.4, 0.06, 0.76) +
            eye.part(0.35, 0.46, 0.2, 0.09) + eye.part(0.65, 0.46, 0.2, 0.09) + vents.part(0.35, 0.24, 0.16, 0.16) +
            vents.part(0.65, 0.24, 0.16, 0.16))
        .square();
}

/// It points downwards.
Art sword()
{
    // Points are shares of the box with height growing upwards, so the tip is the point at height
    // 0 and the grip is at the top.
    const Art blade = polygon({{0.4, 0.78}, {0.6, 0.78}, {0.6, 0.1}, {0.5, 0}, {0.4, 0.1}})
                          .fill(across({kGrey, kGrey, kWhite, kGrey, kGrey}));
    return (blade + rounded(3).fill(kBrown).part(0.5, 0.87, 0.13, 0.18) +
            rounded(kPill).fill(metal()).part(0.5, 0.78, 0.9, 0.05) + ball(kRed).part(0.5, 0.96, 0.26, 0.08))
        .outlined(kInk, 1.5);
}

/// The knight on a banner that covers a reel. The game holds the picture 6 to the left of the reel's middle.
Art tallKnight(double time)
{
    // One rounded plate serves for legs, arms and shoulders, stretched to a different box each
    // time.
    const Art plate = rounded(kPill).fill(metal(kArmour)).bevel(2).outlined(kBlack, 1.5);
    const Art cloak = polygon({{0.2, 1}, {0.8, 1}, {1, 0}, {0, 0}}).fill({kRed.darker(0.2), kRed.darker(0.65)});
    const Art cuirass =
        polygon({{0, 1}, {1, 1}, {0.82, 0.3}, {0.9, 0}, {0.1, 0}, {0.18, 0.3}}).fill(metal(kArmour.darker(0.3)));
    // Painted from back to front: cloak, legs, breastplate, arms, shoulders, sword, helm. The
    // pairs mirror each other about 80, as 58 and 102 do, so move both when you move one.
    const Art figure = cloak.at(80, 170, 146, 300) + plate.at(58, 96, 36, 160) + plate.at(102, 96, 36, 160) +
                       cuirass.bevel(3).outlined(kBlack, 1.5).at(80, 240, 100, 160) + plate.at(24, 262, 26, 100) +
                       plate.at(136, 262, 26, 100) + plate.at(32, 308, 50, 38) + plate.at(128, 308, 50, 38) +
                       sword().at(80, 118, 64, 204) + helm().at(80, 386, 150);
    // Only the flames depend on the time; the knight himself stands still from frame to frame.
    const Art banner = fill({kPurple.darker(0.6), kPurple, kOrange}) + flames()(time).box(0, 0, 160, 260) +
                       halo(kGold.alpha(0.7)).at(80, 380, 200) + figure.shadow(4);
    // The clip trims the halo, which at 200 is wider than the banner. Starting at 13, the banner's
    // middle is 13 + 80.5 = 93.5, against 87.5 for the picture of 175: 6 to the right, which makes
    // up for the game's 6 to the left.
    return (banner.clippedTo(rounded(12).fill()) + rim(kGold, 5, 12)).box(13, 0, 161, 480);
}

Art powderKeg()
{
    const Art staves = row(std::vector(5, rectangle().fill(candy(kBrown.lighter(0.15)))), 1.5);
    const Art hoop = rectangle().fill(metal(kGrey));
    // An ellipse half as high again as the keg gives it bulging sides. At the top and bottom edges
    // it is about 0.75 of the full width, since the square root of 1 - (0.5 / 0.75)² is 0.745.
    const Art keg = (fill(kBrown.darker(0.6)) + staves + hoop.part(0.5, 0.18, 1, 0.09) + hoop.part(0.5, 0.82, 1, 0.09))
                        .clippedTo(ellipse().fill().part(0.5, 0.5, 1, 1.5));
    return polyline({{0.5, 0.75}, {0.54, 0.88}, {0.68, 0.92}}).stroke(kInk, 4) + keg.part(0.5, 0.4, 0.76, 0.78) +
           emoji("💀").part(0.5, 0.4, 0.36) + emoji("💥").part(0.74, 0.88, 0.26);
}

Art mangonel()
{
    const Paint wood = candy(kBrown.lighter(0.2));
    const Art roller = circle().fill(candy(kBrown)) + circle().stroke(metal(kGrey), 4) + ball(kGrey).scaled(0.3);
    // The arm is drawn before the frame, so the frame passes in front of it, and the flame before
    // the stone, so it rises from behind.
    return polyline({{0.75, 0.26}, {0.2, 0.72}}).stroke(wood, 10) +
           polyline({{0.42, 0.22}, {0.62, 0.62}, {0.86, 0.22}}).stroke(wood, 10) +
           rounded(4).fill(wood).part(0.5, 0.22, 0.98, 0.12) + emoji("🔥").part(0.19, 0.86, 0.28) +
           ball(kArmour).part(0.19, 0.76, 0.22) + roller.part(0.22, 0.15, 0.28) + roller.part(0.78, 0.15, 0.28);
}

/// A leather-bound holy book, seen from the front, with gilt edges and a golden cross.
Art holyBook()
{
    const Art pages = rounded(5).fill(kCream).outlined(kInk, 1.5);
    const Art cover = rounded(7).fill(candy(kRed.darker(0.35))).bevel(2).outlined(kInk, 1.5);
    const Art bar = rounded(2).fill(metal()).outlined(kInk, 1);
    // The pages reach 0.08 further right and 0.03 lower than the cover, which is what shows them
    // as edges. The gilt border is a metal plate of 0.5 by 0.72 with a smaller piece of cover laid
    // over it, leaving 0.02 on each side.
    return (pages.part(0.56, 0.47, 0.6, 0.8) + cover.part(0.47, 0.52, 0.62, 0.84) +
            rounded(2).fill(metal()).part(0.47, 0.52, 0.5, 0.72).outlined(kInk, 1) +
            cover.part(0.47, 0.52, 0.46, 0.68) + bar.part(0.47, 0.5, 0.08, 0.46) + bar.part(0.47, 0.6, 0.3, 0.07))
        .square();
}

// The id links a picture to the rules and is what symbolWithId looks up; the file name is only the
// frame's name. The names don't always match the ids or the pictures, as with kGlobe and the
// powder keg, so go by the id.
std::vector<ReelSymbol> symbols()
{
    return {
        {kKing, "king.png", symbol("🤴🏻", kRed)},
        {kPrincess, "queen.png", symbol("👸🏼", kTeal)},
        {kJester, "hercules.png", symbol("🧔🏽‍♂️", kOrange)},
        {kCrown, "crown.png", symbol("👑")},
        {kGlobe, "powder keg.png", symbol(powderKeg())},
        {kMap, "bible.png", symbol(holyBook())},
        {kRing, "beer.png", symbol("🍺")},
        {kScepter, "mangonel.png", symbol(mangonel())},
        {kBonus, "shield.png", labelled("🛡️", "BONUS", kBlue)},
        {kWild, "knight.png", labelled(helm().scaled(1.12), "WILD", kPurple)},
    };
}

void describeDialog(const Sheet& sheet)
{
    sheet.frame("pop_dlg.png", {740, 420},
                marquee(kLook).box(130, 36, 580, 270) + helm().shadow(8).at(125, 200, 240) +
                    logo(kLook, true).at(420, 322, 440, 84));
    // The game centres both captions to the left of the number, so their words lie off centre.
    sheet.frame("freespin_awards.png", {600, 216}, freeSpinsAwarded(kLook, true).at(436, 160, 300, 96));
    sheet.frame("creditswon.png", {600, 120}, creditsWon(kLook).at(418, 84, 350, 56));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("black_knight");
    pack.picture("bg.png", kScreen, backdrop(kLook));
    pack.picture("bg2.png", kScreen, backdrop(atNight(kLook, kPurple)));
    pack.picture("reel_bg2.png", kFrame, reelFrame(kLook, kWindow));
    pack.picture("reel_bg1.png", kFrame, reelBorder(kLook, kWindow));
    pack.particles("scatter_particle", sparkTrail());

    const std::vector<ReelSymbol> all = symbols();
    const Sheet sheet = pack.sheet("blackknight");
    sheet.symbols(all, kCell);
    addHighlight(sheet, {155, 140});
    describeDialog(sheet);

    // Fully grown, it covers the word on the symbol.
    pack.sheet("bk_wild").frame("wild_word.png", {156, 172}, title("WILD").at(78, 34, 152, 60));
    pack.sheet("knight_wild").frames("knight_%02d.png", 1, 7, {175, 480}, tallKnight);
    // The game shows it at 0.7 of its size, 40 below the middle of the cell.
    pack.sheet("shield_ani").frames("shield_%02d.png", 1, 18, {234, 356}, [=](double time) {
        // The size undoes the game's scaling: 233 by 240 at 0.7 is 163 by 168, a full cell. The
        // middle at 235 is 57 above the picture's own at 178, and 57 * 0.7 is 40, which cancels
        // the drop. The lambda copies the symbols, so it doesn't depend on the local list.
        return glinting(symbolWithId(all, kBonus))(time).at(117, 235, 233, 240);
    });

    addPayTable(pack, kLook, kRules, all,
                {{symbolWithId(all, kWild), "WILD", "The knight stands in for every symbol, the shield included."},
                 {symbolWithId(all, kBonus), "FREE SPINS", "3 or more shields along a line win 7 free spins."},
                 {symbol(helm()), "STICKY KNIGHTS",
                  "In free spins a knight grows over his whole reel, and holds it until the last spin."}},
                3);
}

const Theme theme(describe);

} // namespace
} // namespace art
