/*
 * Describes the art of the fruit machine. Its normal and free spin screens have the same layout
 * and differ in colours, heading and file ending, so describeScreen draws both. The symbols,
 * highlight and themed basics are made once, from the normal look.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/FRUIT/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::FRUIT;

constexpr Size kCell{164, 150};
constexpr Size kFrame{880, 552};
// Exactly five cells wide and three high, so a change to kCell needs a change here.
constexpr ReelWindow kWindow{30, 52, 820, 450};

/// The frame and what lies on it, for one of the two screens.
void describeScreen(const Folder& pack, const Look& look, const std::string& ending, const Art& heading)
{
    // Both pictures are made from the same look and window, so the border fits round the frame
    // behind it. The window ends at 502, and the heading takes the space from 501 to 551 above it.
    pack.picture("fruit_frame_bg" + ending, kFrame, reelFrame(look, kWindow));
    pack.picture("fruit_frame" + ending, kFrame, reelBorder(look, kWindow) + heading.at(440, 526, 380, 50));
    // It is centred on the first reel, but must leave that reel's symbols in view.
    pack.picture("more_fruit" + ending, {280, 150},
                 (emoji("🍇").at(48, 72, 56) + emoji("🍊").at(42, 32, 52) + emoji("🍓").at(80, 24, 44)).shadow());
}

void describe(Catalogue& catalogue)
{
    const Look& look = looks::kFruit;
    const std::vector<ReelSymbol> symbols = {
        {0, "fruit_item_0.png", symbol("🍋")},
        {1, "fruit_item_1.png", symbol("🍊")},
        {2, "fruit_item_2.png", symbol("🍐")},
        {3, "fruit_item_3.png", symbol("🍇")},
        {4, "fruit_item_4.png", symbol("🍒", kCyan)},
        {5, "fruit_item_5.png", symbol("🍓", kTeal)},
        {6, "fruit_item_6.png", symbol("🍍", kBlue)},
        {7, "fruit_item_7.png", symbol("🍉", kOrange)},
        {kWild, "fruit_item_wild.png", labelled("🌈", "WILD", kPurple)},
        {kScatter, "fruit_item_scatter.png", labelled("🍹", "SCATTER", kPink)},
    };

    const Folder pack = catalogue.pack("fruit");
    const Sheet sheet = pack.sheet("fruit");
    sheet.symbols(symbols, kCell);
    addHighlight(sheet, kCell);
    addThemedBasics(pack, sheet, look);

    // A copy is needed, since look refers to the shared original. Only the main and reel colours
    // change; whatever else the frame takes from the look stays as in the normal screen.
    Look night = look;
    night.main = kPurple;
    night.reel = 0xffe0f0;
    describeScreen(pack, look, ".png", logo(look, true));
    describeScreen(pack, night, "_free.png", title("ALL WINS × 3"));

    // The numbers in these texts are typed in and do not follow kRules. The tripled wins are also
    // named in the heading of the free spin screen, so both places change together.
    addPayTable(
        pack, look, kRules, symbols,
        {{row({emoji("🍒"), emoji("🍒")}), "TWIN REELS", "In every spin two neighbouring reels show the same symbols."},
         {symbolWithId(symbols, kWild), "WILD", "Stands in for every symbol but the scatter."},
         {symbolWithId(symbols, kScatter), "FREE SPINS",
          "3, 4, or 5 and more scatters anywhere win 10, 20 or 30 free spins, and can do so again."},
         {badge("×3"), "TRIPLE WINS", "Every win in a free spin counts three times."}},
        4);
}

const Theme theme(describe);

} // namespace
} // namespace art
