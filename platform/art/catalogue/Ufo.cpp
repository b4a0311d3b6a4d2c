/*
 * Draws the UFO machine and enters its pictures in the catalogue: symbols, wild animations, reel
 * frames, a television and the pay table. The theme object at the end hands describe to the art
 * library, and describe drives the other functions. The symbol list is completed first, because
 * both the sheet and the pay table read it. describeMode then runs once for the base game and once
 * for free spins, with a separate sheet for each. Random detail comes from dice with fixed seeds,
 * so it does not depend on when a picture is drawn.
 */
#include "art/Dice.h"
#include "art/catalogue/shared/MachineKit.h"
#include "slots/UFO/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::UFO;

constexpr Size kCell{160, 117};
constexpr Size kFrame{960, 640};
constexpr ReelWindow kWindow{80, 136, 800, 466};
// Wider than the base window by 20 on both sides, with the same centre: 60 + 840 / 2 and 80 + 800
// / 2 are both 480.
constexpr ReelWindow kFreeWindow{60, 136, 840, 466};
constexpr Size kTv{890, 504};
constexpr Size kWildWord{150, 56};
constexpr int kPayingSymbols = 10;

/// What differs between the base game and free spins.
struct Mode {
    // Includes the extension, so it is appended to a bare name: "ufo_item_10_2" becomes
    // "ufo_item_10_2_free_spin.png".
    std::string ending;
    Color light;
    const char* abductee;
};

Art wildWord()
{
    return title("WILD").inset(6);
}

/// A saucer with its beam, three cells tall. The word lies 34 above the middle of the last cell.
Art tallWild(const Mode& mode)
{
    const Art beam = polygon({{0.38, 1}, {0.62, 1}, {1, 0}, {0, 0}}).fill({0xeaffd0, Color(0x7dff5c).alpha(0.35)});
    const Art figure = beam.part(0.5, 0.38, 1.1, 0.92) + emoji("🛸").part(0.5, 0.9, 1.05, 0.4) +
                       emoji("👽").part(0.5, 0.52, 0.8, 0.32) + emoji(mode.abductee).part(0.5, 0.03, 0.6, 0.22);
    // Positions count upwards from the bottom. The last cell spans 0 to 117, so its middle is
    // 58.5, and 58.5 + 34 gives 92.5. The inset in wildWord keeps the letters below the cell's
    // upper edge, though the box itself reaches 120.5.
    return symbol(figure, kPurple) + wildWord().at(80, 92.5, kWildWord.width, kWildWord.height);
}

void describeMode(const Sheet& sheet, const Mode& mode)
{
    // Slice 0 is the top cell and 2 the bottom one. The abductee stands in the bottom cell, so
    // that slice is drawn for both modes, while describe adds the plain top and middle slices
    // once.
    sheet.frame("ufo_item_10_2" + mode.ending, kCell, tallWild(mode).slice(2, kWildHeight));
    sheet.frame("ufo_item_10_1_replace" + mode.ending, kCell,
                tallWild(mode).slice(1, kWildHeight) + title("WILD").at(80, 20, 110, 34));
    // The lambda copies mode, although it is a reference here, so the animation does not rely on
    // the caller's local object.
    sheet.frames("wild_%d" + mode.ending, 0, 5, kWildWord,
                 [=](double time) { return glinting(wildWord())(time).glow(mode.light, 5); });
    sheet.frame("scatter_word" + mode.ending, kCell, winningLabel("SCATTER", mode.light.darker(0.2)));
    sheet.frame("up_arrow" + mode.ending, {150, 90},
                polygon({{0, 0.4}, {0.5, 1}, {1, 0.4}, {1, 0}, {0.5, 0.6}, {0, 0}})
                    .fill({mode.light, mode.light.alpha(0.4)})
                    .inset(6)
                    .glow(mode.light, 5));
}

Art interference(int seed)
{
    constexpr int kScanLines = 42;
    // The caller passes the frame number as the seed: the static changes from frame to frame, but
    // a given frame comes out the same again.
    Dice dice(seed);
    std::vector<Art> lines;
    for (int line = 0; line < kScanLines; ++line)
        lines.push_back(fill(Color(0x0a1a2a).mixed(0x9fe8e0, dice.between(0, 0.7))));
    return fill(0x0a1a2a) + column(lines, 2);
}

/// The picture opens from a line, shows a visitor while it covers the reels, and shrinks to a dot.
Art tvPicture(int frame)
{
    // clang-format off
    constexpr Point kShares[] = {{0.5, 0.02}, {1, 0.04}, {1, 0.5}, {1, 1}, {1, 1}, {1, 1},
                                 {1, 1}, {1, 1}, {1, 0.5}, {1, 0.1}, {0.7, 0.02}, {0.1, 0.02}};
    // clang-format on
    const Point share = kShares[frame];
    // Frames 0, 1 and 9 to 11 are too flat for a picture and become a glowing bar. Frames 2 and 8
    // have a share of exactly 0.5 and go on to the picture. The table has twelve entries, so frame
    // must be 0 to 11.
    if (share.y < 0.5)
        return rounded(kPill).fill(kWhite).part(0.5, 0.5, share.x, share.y).glow(kCyan, 8);

    Art picture = interference(frame);
    // The screen is fully open from frame 3 to 7, and the visitor appears one frame later. It
    // jitters sideways: 0.49 on even frames, 0.51 on odd ones.
    if (frame >= 4 && frame <= 7)
        picture += emoji("👽").tinted(0x7dff5c, 0.35).opacity(0.85).part(0.49 + frame % 2 * 0.02, 0.5, 0.7);
    // The static is clipped before the rim is added, and the squeeze comes last so that it
    // flattens both together.
    return (picture.clippedTo(rounded(24).fill()) + rim(kSilver, 8, 24)).part(0.5, 0.5, share.x, share.y);
}

void describeTv(const Folder& pack)
{
    constexpr int kFramesToASheet = 4;
    for (int number = 1; number <= 3; ++number) {
        const Sheet sheet = pack.sheet("tv_" + std::to_string(number));
        // Sheets count from 1 but frames run on from 0, so sheet 2 holds frames 4 to 7. Three
        // sheets of four use up the twelve entries in tvPicture.
        for (int frame = (number - 1) * kFramesToASheet; frame < number * kFramesToASheet; ++frame)
            sheet.frame("tv_" + std::to_string(frame) + ".png", kTv, tvPicture(frame));
    }
}

void describe(Catalogue& catalogue)
{
    const Look& look = looks::kUfo;
    const Mode base{".png", kGreen, "🐄"}, free{"_free_spin.png", kPink, "🐑"};
    const char* const ranks[] = {"J", "Q", "K", "A"};

    std::vector<ReelSymbol> symbols = {
        {4, "ufo_item_4.png", symbol("☄️")},
        {5, "ufo_item_5.png", symbol("🪐")},
        {6, "ufo_item_6.png", symbol("🌍")},
        {7, "ufo_item_7.png", symbol("🚀", kTeal)},
        {8, "ufo_item_8.png", symbol("🤖", kOrange)},
        {9, "ufo_item_9.png", symbol("🧑🏽‍🚀", kBlue)},
        {kWildTop, "ufo_item_10_0.png", tallWild(base).slice(0, kWildHeight)},
        {kWildMiddle, "ufo_item_10_1.png", tallWild(base).slice(1, kWildHeight)},
        {kScatter, "ufo_item_11.png", labelled("📡", "SCATTER", kRed)},
    };

    const Folder pack = catalogue.pack("ufo");
    const Sheet sheet = pack.sheet("ufo"), freeSheet = pack.sheet("ufo_free_spin");
    for (int id = 0; id < std::ssize(ranks); ++id) {
        const std::string name = "ufo_item_" + std::to_string(id);
        symbols.push_back({id, name + base.ending, letter(ranks[id], look.face)});
        // Must follow the push_back, since it reuses the letter just added and puts a glow behind
        // it.
        freeSheet.frame(name + free.ending, kCell, halo(free.light.alpha(0.7)) + symbols.back().art);
    }
    sheet.symbols(symbols, kCell);
    describeMode(sheet, base);
    describeMode(freeSheet, free);
    addHighlight(sheet, kCell, "choose_frame.png");
    addDialogCaptions(sheet, look);
    sheet.frame("clear.png", {2, 2}, {});
    sheet.frame("scatter_light.png", kCell, halo(kYellow.alpha(0.6)) + neon(kYellow));

    Look alien = look;
    alien.main = kPurple;
    alien.reel = 0x2a0f45;
    addThemedScreens(pack, look);
    pack.picture("ufo_frame.png", kFrame, glassFrame(look, kWindow, 0.93) + logo(look).at(480, 620, 160, 40));
    pack.picture("ufo_frame_free_spin.png", kFrame,
                 glassFrame(alien, kFreeWindow, 0.93) +
                     title("FREE SPINS", look.letters, look.face).at(480, 621, 280, 36));
    describeTv(pack);

    // The twins pay as their symbols do, and need no cards of their own.
    auto rules = kRules;
    // Ids 0 to 9 are the four letters and the six pictures. The cut is made on a copy, so kRules
    // keeps its full table.
    rules.pays = rules.pays.first(kPayingSymbols);
    addPayTable(pack, look, rules, symbols,
                {{labelled("🛸", "WILD", kPurple), "SLIDING WILD",
                  "Three cells tall. When only a part of it shows, its reel slides it into full view. It stands in for "
                  "every symbol but the scatter."},
                 {symbolWithId(symbols, kScatter), "FREE SPINS",
                  "Exactly 3, 4 or 5 scatters anywhere win 5, 10 or 15 free spins, and can do so again."}},
                3);
}

const Theme theme(describe);

} // namespace
} // namespace art
