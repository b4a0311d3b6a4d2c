/*
 * Describes the resource pack of the Arthur machine: its screens, one particle trail, a sheet with
 * the symbols and the two royal figures, and the pay table. A figure is painted whole over three
 * cells and then cut, so that its parts join on the reels. `Royal` holds all that differs between
 * king and queen, and `portrait`, `addRoyal` and the pay table draw on it.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Arthur/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Arthur;

constexpr Size kCell{168, 125};
// 840 by 500 holds exactly five cells of 168 across and four of 125 up.
constexpr ReelWindow kWindow{60, 116, 840, 500};
constexpr int kParts = 3;

/// A figure three cells tall.
struct Royal {
    // The stem of the frame names. The numbers 10 and 11 follow on from the symbols 0 to 9 below,
    // which leave the king and the queen out.
    const char* frames;
    const char* name;
    const char* face;
    const char* emblem;
    Color robe, tile;
};

constexpr Royal kKing{"arthur_item_11", "ARTHUR", "🤴🏼", "🗡️", kRed, kBlue};
constexpr Royal kQueen{"arthur_item_10", "GUINEVERE", "👸🏼", "🌹", kTeal, kPurple};

Art portrait(const Royal& royal)
{
    // The shares count from the bottom: the hem lies at 0.04 and the collar at 0.95. The collar
    // comes last so that it covers the top edge of the robe.
    const Art robe = polygon({{0.2, 1}, {0.8, 1}, {0.92, 0.85}, {1, 0}, {0, 0}, {0.08, 0.85}}).fill(candy(royal.robe)) +
                     fill(kCream).part(0.5, 0.5, 0.18, 1) + rounded(8).fill(kCream).part(0.5, 0.04, 1, 0.08) +
                     ellipse().fill(kCream).part(0.5, 0.95, 0.84, 0.24);
    const Art figure = robe.bevel(3).part(0.5, 0.39, 1.04, 0.7) +
                       emoji(royal.emblem).shadow().part(0.5, 0.38, 0.8, 0.36) +
                       emoji(royal.face).part(0.5, 0.9, 1.04, 0.5);
    // At 0.07 of the height the name lies wholly within the lowest of the three parts.
    return symbol(figure, royal.tile) + title(royal.name, kGold, kSerif).part(0.5, 0.07, 0.88, 0.07);
}

void addRoyal(const Sheet& sheet, const Royal& royal)
{
    const Art light = rounded(14).fill(kYellow.lighter(0.6).alpha(0.5)).inset(4) + neon(kYellow);
    // Portrait and light are sliced alike, so the lit outline stays open where two parts meet. The
    // king gives "arthur_item_11_0.png" to "arthur_item_11_2.png", and each of them a "_light"
    // twin.
    for (int part = 0; part < kParts; ++part) {
        // The brackets make a std::string first; two plain character pointers could not be added.
        const std::string name = royal.frames + ("_" + std::to_string(part));
        sheet.frame(name + ".png", kCell, portrait(royal).slice(part, kParts));
        sheet.frame(name + "_light.png", kCell, light.slice(part, kParts));
    }
    sheet.frame(royal.frames + std::string("_wild.png"), kCell, button("WILD", royal.robe).at(84, 19, 120, 34));
}

void describe(Catalogue& catalogue)
{
    const Look& look = looks::kArthur;
    const std::vector<ReelSymbol> symbols = {
        {kPlum, "arthur_item_0.png", letter("J")},
        {kGrapes, "arthur_item_1.png", letter("Q")},
        {kWhipAndCane, "arthur_item_2.png", letter("K")},
        {kSwordAndShield, "arthur_item_3.png", letter("A")},
        {kHeaddress, "arthur_item_4.png", symbol("🏹")},
        {kOliveBranches, "arthur_item_5.png", symbol("🛡️")},
        {kSphinx, "arthur_item_6.png", symbol("🐎")},
        {kTemple, "arthur_item_7.png", symbol("🐉", kOrange)},
        {kPyramids, "arthur_item_8.png", symbol("🧙🏼‍♂️", kGreen)},
        {kColosseum, "arthur_item_9.png", symbol("🏰", kRed)},
    };

    const Folder pack = catalogue.pack("arthur");
    addThemedScreens(pack, look);
    pack.picture("arthur_frame.png", {960, 640}, reelFrame(look, kWindow) + logo(look, true).at(480, 626, 260, 28));
    // The trail below names this picture, so `particles` makes no spark of its own and the two
    // names have to agree.
    pack.picture("particleTexture.png", {48, 48}, halo().opacity(0.35) + sparkle());
    // Added to the pale reels, red light would hardly show; and solid sparks must be few and far apart, or they smear.
    Particles trace = sparkTrail();
    trace.additive = false;
    trace.maxParticles = 40;
    trace.xSpread = trace.ySpread = 9;
    trace.startSize = {30, 12};
    pack.particles("test", trace, "particleTexture.png");

    const Sheet sheet = pack.sheet("arthur");
    sheet.symbols(symbols, kCell);
    addRoyal(sheet, kKing);
    addRoyal(sheet, kQueen);
    addHighlight(sheet, kCell, "choose_frame.png");
    addDialogCaptions(sheet, look);
    sheet.frame("wild_light.png", {150, 150}, rays(kYellow.lighter(0.5).alpha(0.55), 10));

    // The awards are typed out in the texts and have to be kept in step with the rules by hand.
    addPayTable(pack, look, kRules, symbols,
                {{symbol(kKing.face, kKing.tile), "ROYAL WILDS",
                  "Outside free spins, each part of the king and the queen stands in for every other symbol."},
                 {symbol(kQueen.face, kQueen.tile), "FREE SPINS",
                  "2, 3, 4 or 5 of their parts on a line from the left win 5, 10, 20 or 50 free spins, and can do so "
                  "again."},
                 {symbol("👑"), "FULL LINE",
                  "A line full of one of them pays 500 times the line bet, and a line full of both 250 times."}},
                4);
}

const Theme theme(describe);

} // namespace
} // namespace art
