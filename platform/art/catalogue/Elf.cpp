/*
 * Describes the art of the Elf machine: its symbols, frame, labels and pay table. One pack and one
 * sheet take everything, and the symbol list feeds both the reels and the pay table, so a drawing
 * changed there changes in both. The Theme object at the end is given describe.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Elf/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Elf;

constexpr Size kCell{168, 155};
// Five cells of 168 make its width exactly, and three of 155 leave 1 of its height over.
constexpr ReelWindow kWindow{144, 150, 840, 466};

void describe(Catalogue& catalogue)
{
    const Look& look = looks::kElf;
    const std::vector<ReelSymbol> symbols = {
        {kApple, "elf_item_0.png", symbol("🍏")},
        {kMushroom, "elf_item_1.png", symbol("🍄")},
        {kPotion, "elf_item_2.png", symbol("🧪")},
        {kKingFrog, "elf_item_3.png", symbol("🐸")},
        {kSquirrel, "elf_item_4.png", symbol("🐿️")},
        {kLeopard, "elf_item_5.png", symbol("🐆", kTeal)},
        {kTreasure, "elf_item_6.png", symbol("💎", kRed)},
        {kCastle, "elf_item_7.png", symbol("🏰", kBlue)},
        {kLogo, "elf_item_8.png", symbol("🦄", kPurple)},
        {kCrown, "elf_item_9.png", labelled("👑", "SCATTER", kPink)},
        {kWild, "elf_item_10.png", labelled(look.hero, "WILD", kGreen)},
    };

    const Folder pack = catalogue.pack("elf");
    const Sheet sheet = pack.sheet("elf");
    addThemedBasics(pack, sheet, look);
    // The logo is centred under the window, at 144 + 840 / 2 = 564, and its top just touches the
    // window's lower edge.
    pack.picture("elf_frame.png", {1136, 640}, glassFrame(look, kWindow, 0.8) + logo(look, true).at(564, 130, 300, 42));

    sheet.symbols(symbols, kCell);
    addHighlight(sheet, kCell);
    sheet.frame("elf_scatter_word.png", {210, 194}, winningLabel("SCATTER", kOrange));
    // The frame is as large as a cell, with the badge in its upper right corner from 101 to 167
    // across. Laid exactly over a cell, it leaves most of the symbol in view.
    sheet.frame("elf_3x.png", kCell, badge("×3").at(134, 121, 66));

    addPayTable(pack, look, kRules, symbols,
                {{symbolWithId(symbols, kWild), "WILD",
                  "Stands in for every symbol on a line. Once a crown shows, every wild counts as a crown too."},
                 {symbolWithId(symbols, kCrown), "CROWNS",
                  "2, 3, 4 or 5 anywhere pay 2, 5, 20 or 500 times the total bet. 3 or more also win 20 free spins, in "
                  "which every win counts three times."}},
                3);
}

const Theme theme(describe);

} // namespace
} // namespace art
