/*
 * Describes the art of the Egypt machine, which has two reel windows side by side: four rows on
 * the left and a taller window on the right. Figures and scatters that span several cells are
 * drawn whole and then sliced into one symbol per cell, while the animations use the whole
 * drawing. A second list of symbols keeps the figures whole for the pay pages. The normal and free
 * spin screens come from one function that is given different scenery.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Egypt/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Egypt;

constexpr Size kCell{110, 82};
constexpr Size kFrame{972, 524};
// Five cells of 110 fill the width of 550, and four of 82 make 328 for the height of 326.
constexpr ReelWindow kLeftWindow{12, 92, 550, 326};
constexpr ReelWindow kRightWindow{580, 36, 375, 467};

const Look& look = looks::kEgypt;

// The drawing is fitted to each window separately, so it must look right at both proportions.
Art inWindows(const Art& art)
{
    Art both;
    for (const ReelWindow& window : {kLeftWindow, kRightWindow})
        both += art.box(window.left, window.bottom, window.width, window.height);
    return both;
}

void describeScreen(const Folder& pack, const std::string& name, const Look& scenery, const Art& heading)
{
    // Each strip gives up 1 at either side, and the dark plate behind shows through as a line
    // between the reels.
    const Art strips = row(std::vector(tollvane::slots::kReelCount, reelStrip(scenery.reel).inset(1, 0)));
    const Art legend = well(kPill) + caption("FOUR WILDS FILL THE SAME REEL ON THE RIGHT", kCream).inset(24, 11);
    pack.picture(name + "_bg.jpg", kScreen, backdrop(scenery));
    // This picture holds what lies behind the reels, its plate 8 larger than the window all round.
    // The legend fits below the left window: it ends at 76, and the rim starts at 83.
    pack.picture(name + "_frame.png", kFrame,
                 inWindows(rounded(12).fill(scenery.main.darker(0.5)).inset(-8).shadow(8) + strips) +
                     legend.at(287, 56, 520, 40));
    // Only rims and heading are in this picture, so the windows stay open. The rim is 9 thick and
    // lies 9 further out, which keeps it off the symbols. Above the left window it ends at 427,
    // and the heading starts at 428.
    pack.picture(name + "_frame_above.png", kFrame,
                 inWindows(rim(kGold, 9, 14).inset(-9)) + heading.at(287, 474, 400, 92));
}

/// A figure four cells tall: a head on a pillar of signs.
Art tallFigure(const char* head, const char* sign, Color color)
{
    const Art stripes = column({fill(metal()), Art(), fill(metal()), Art(), fill(metal())});
    const Art emblem = emoji(sign).outlined(color.darker(0.7), 1).shadow();
    // The places are in units of a figure of 110 by 328. It is later cut at 82, 164 and 246, and
    // the two heads and two signs are spread so that each quarter has something of the figure to
    // show.
    return symbol(Art(), color) + emoji(head).outlined(color.darker(0.7), 1.2).shadow().at(55, 274, 86) +
           stripes.at(55, 218, 84, 16) + emblem.at(55, 172, 62) + emoji(head).flipped().shadow().at(55, 108, 58) +
           emblem.at(55, 44, 54);
}

/// An animation of `size`, moved within a larger frame by the opposite of what the game adds to its position.
Animation offsetBy(double dx, double dy, Size size, const Animation& animation)
{
    // Everything is captured by copy because the result outlives the call. For the cat, 1 and -4.5
    // in a frame of 112 by 338 move the centre from (56, 169) to (55, 173.5), so a figure of 110
    // by 328 still fits.
    return [=](double time) {
        return sized([=](double width, double height) {
            return animation(time).at(width / 2 - dx, height / 2 - dy, size.width, size.height);
        });
    };
}

/// The right window is too tall for the usual cards, so each of its lines is drawn as a line.
Art rightLinesPage(int first, int count)
{
    std::vector<Art> cards;
    for (int index = first; index < first + count; ++index) {
        std::vector<Point> points;
        // The size is read before the point is added, so the five points lie at 0.1, 0.3, 0.5, 0.7
        // and 0.9. The right window's rows are numbered on from those of the left, hence the
        // subtraction. Rows count downwards and heights upwards, hence the 1 minus: the row equal
        // to kLeftRows comes out as the middle of the top cell.
        for (const int row : kLines[index].rows)
            points.push_back({(points.size() + 0.5) / 5, 1 - (row - kLeftRows + 0.5) / kRightRows});
        const Art cells = grid(5, std::vector(5 * kRightRows, fill(kWhite.alpha(0.16))), 1);
        cards.push_back(rounded(5).fill(kBlack.alpha(0.4)) +
                        (cells + polyline(points).stroke(index % 2 ? kCyan : kYellow, 3)).part(0.5, 0.41, 0.88, 0.74) +
                        text(std::to_string(index + 1), flat()).part(0.5, 0.89, 1, 0.13));
    }
    return title("PAY LINES ON THE RIGHT", look.letters).at(423, 376, 500, 38) +
           grid(10, cards, 5).box(28, 8, 791, 340);
}

void describePayTable(const Folder& pack, const std::vector<ReelSymbol>& symbols, const Art& scatter)
{
    pack.picture("pt_01.png", kPayPage, payPage(look, kRules.pays, symbols));
    pack.picture(
        "pt_02.png", kPayPage,
        featuresPage(
            look,
            {{symbolWithId(symbols, kWild), "WILD", "Stands in for every symbol but the scatter."},
             {arrow().scaled(0.6), "WILD TRANSFER", "Four wilds on a left reel turn the same reel on the right wild."},
             {scatter, "FREE SPINS", "3, 4, or 5 and more whole scatters win 10, 20 or 30 free spins."},
             {symbolWithId(symbols, kFigureB), "TALL FIGURES", "Any parts of the same figure pay together."}}));
    pack.picture("pt_03.png", kPayPage, linesPage(look, std::span(kLines).first(kLeftLines), kLeftRows));
    // The lines of the right window follow those of the left in kLines. These two pages read 80 of
    // them, so the table must hold at least kLeftLines + 80.
    pack.picture("pt_04.png", kPayPage, rightLinesPage(kLeftLines, 40));
    pack.picture("pt_05.png", kPayPage, rightLinesPage(kLeftLines + 40, 40));
}

void describe(Catalogue& catalogue)
{
    const Art wild = labelled("🐫", "WILD", kRed);
    const Art scatter =
        labelled(pyramid(kGold).part(0.5, 0.42, 1.15, 0.6) + sun().part(0.5, 0.85, 0.7), "SCATTER", kPurple);
    const Art cat = tallFigure("🐈‍⬛", "🪷", kTeal), falcon = tallFigure("🦅", "👑", kBlue);

    std::vector<ReelSymbol> symbols = {
        {1, "classic_egypt_item_1.png", letter("J")},
        {2, "classic_egypt_item_2.png", letter("Q")},
        {3, "classic_egypt_item_3.png", letter("K")},
        {4, "classic_egypt_item_4.png", letter("A")},
        {5, "classic_egypt_item_5.png", symbol("🏺")},
        {6, "classic_egypt_item_6.png", symbol("🐍")},
        {7, "classic_egypt_item_7.png", symbol("🪲", kOrange)},
        {8, "classic_egypt_item_8.png", symbol("🧿", kGreen)},
        {kScatterTop, "classic_egypt_item_scatter_0.png", scatter.slice(0, 2)},
        {kScatterBottom, "classic_egypt_item_scatter_1.png", scatter.slice(1, 2)},
        {kWild, "classic_egypt_item_wild.png", wild},
    };
    // The copy must be made before the loop adds the quarters. The pay pages then get each figure
    // once, as a plain symbol under the id of its first part. These two entries have no file name,
    // since this list never goes to a sheet.
    std::vector<ReelSymbol> onPayPages = symbols;
    onPayPages.push_back({kFigureA, {}, symbol("🐈‍⬛", kTeal)});
    onPayPages.push_back({kFigureB, {}, symbol("🦅", kBlue)});
    // A figure's four parts take consecutive ids from its first one, so no other symbol may use
    // kFigureA to kFigureA + 3, nor the same range from kFigureB.
    for (int part = 0; part < 4; ++part) {
        const std::string ending = std::to_string(part) + ".png";
        symbols.push_back({kFigureA + part, "classic_egypt_item_9_" + ending, cat.slice(part, 4)});
        symbols.push_back({kFigureB + part, "classic_egypt_item_10_" + ending, falcon.slice(part, 4)});
    }

    const Folder pack = catalogue.pack("egypt");
    const Sheet sheet = pack.sheet("classic_egypt", ".pvr");
    sheet.symbols(symbols, kCell);
    sheet.frame("classic_egypt_item_scatter.png", {110, 164}, scatter);
    sheet.frames("choose_anim_%d.png", 0, 4, kCell, chasingLights(kOrange));
    sheet.frames("short_column_light_anim_%d.png", 0, 6, {130, 338}, chasingLights(kCyan));

    pack.sheet("classic_egypt_wild_anim", ".pvr")
        .frames("classic_egypt_item_wild_anim_%d.png", 0, 18, {118, 90}, offsetBy(3.5, -3.5, kCell, glinting(wild)));
    pack.sheet("classic_egypt_item_9_anim", ".pvr")
        .frames("classic_egypt_item_9_anim_%d.png", 0, 22, {112, 338}, offsetBy(1, -4.5, {110, 328}, glinting(cat)));
    pack.sheet("classic_egypt_item_10_anim", ".pvr")
        .frames("classic_egypt_item_10_anim_%d.png", 0, 27, {112, 344}, offsetBy(-1, -8, {110, 328}, glinting(falcon)));
    // The scatter is drawn about 1.09 times its size on the reels, 120 by 179 instead of 110 by
    // 164, with a margin in the frame around it.
    pack.sheet("classic_egypt_sacatter_anim", ".pvr")
        .frames("classic_egypt_item_scatter_anim_%d.png", 0, 26, {140, 204},
                offsetBy(2.5, -8, {120, 179}, pulsing(scatter)));

    // This is a copy, so a paler reel for the free spins leaves the normal look as it was.
    Look night = atNight(look, kPurple);
    night.reel = 0xdfe6ff;
    describeScreen(pack, "classic_egypt", look, logo(look));
    describeScreen(pack, "classic_egypt_free", night, title("Free Spins", kGold, look.face));
    // Nothing shows it, but the pack is checked by it.
    pack.picture("bg.png", {8, 8}, fill(look.sky));

    pack.picture("classic_egypt_dlg.png", kSlidingPanel, slidingPanel(look));
    sheet.frame("classic_egypt_free_won.png", {440, 180},
                freeSpinsAwarded(look).at(220, 100, 440, 58) + tapToStart().at(220, 30, 290, 52));
    sheet.frame("classic_egypt_creadits_won.png", {420, 68}, creditsWon(look));
    describePayTable(pack, onPayPages, scatter);
}

const Theme theme(describe);

} // namespace
} // namespace art
