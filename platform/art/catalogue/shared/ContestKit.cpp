/*
 * Builds the pictures that the two contest rooms share: placement helpers, marks for the reels,
 * buttons, boxes and the pages of their pay table. The page builders only return Art; addPayPages
 * then writes a finished list of them into a pack, where a page's place in the list becomes its
 * file number. Symbols are looked up by id and item pictures by index, so the order of the lists
 * passed in matters. Most figures in the texts come from named constants, so those texts follow a
 * change of the rules.
 */
#include "art/catalogue/shared/ContestKit.h"

#include "server/rooms/ContestRules.h"

namespace art {

using namespace server::contest_rules;

// The room's 960 x 640 area is centred, so on the 1422 wide picture it spans 231 to 1191, and room
// coordinate 0 lies at 231.
Art onWidestScreen(const Art& inRoom)
{
    return inRoom.at(kWidestScreen.width / 2.0, 320, 960, 640);
}

// The room's area is shifted so that its point (x, y) falls on the picture's middle. For a 200 x
// 100 picture centred on (480, 320) the area starts at (-380, -270), which puts room x 480 at 100.
// The size is only known when the art is drawn, hence sized().
Art cutOut(const Art& inRoom, double x, double y)
{
    return sized([=](double width, double height) { return inRoom.box(width / 2 - x, height / 2 - y, 960, 640); });
}

std::vector<ReelSymbol> numbered(const std::vector<Art>& pictures, const std::function<std::string(int)>& frameOf)
{
    std::vector<ReelSymbol> symbols;
    for (int id = 0; id < std::ssize(pictures); ++id)
        symbols.push_back({id, frameOf(id), pictures[id]});
    return symbols;
}

// The light is 10 larger than the cell, so its glow reaches past the edges; for a cell 100 wide
// the picture is 110 and the white fill 94.
void addLineMarks(const Folder& pack, Size cell)
{
    pack.picture("select_effect.png", {cell.width + 10, cell.height + 10},
                 rounded(12).fill(kWhite.alpha(0.2)).inset(8) + neon());
    pack.picture("select_back.png", cell, rounded(8).fill(kInk).inset(2, 1));
}

void addRoundButton(const Sheet& sheet, const std::string& name, Size size, const Art& art)
{
    sheet.frame(name + ".png", size, art);
    sheet.frame(name + "_dark.png", size, art.disabled());
}

Art figureWell(const std::string& name, double nameWidth)
{
    return well(10) + sized([=](double, double height) {
               // Half the name's width is added so that its left edge stays 7 from the well's,
               // whatever nameWidth is.
               return caption(name, metal()).at(7 + nameWidth / 2, height / 2, nameWidth, 14);
           });
}

Art jackpotBox(const Look& look, double x, double y)
{
    return panel(look.main, kGold, 18) + sized([=](double width, double height) {
               // The widest well that is centred on x and keeps 18 from the nearer side. With
               // width 300 and x 170 that is 2 * 130 - 36 = 224, from 58 to 282.
               const double wellWidth = 2 * std::min(x, width - x) - 36;
               return title("JACKPOT", kGold, look.face).at(width / 2, (height + y + 10) / 2, width - 50, 28) +
                      well().at(x, y, wellWidth, 34) + coin().at(x - wellWidth / 2 + 8, y, 38);
           });
}

// ---- The pay table -------------------------------------------------------------------------------------------------

void addPayPages(const Folder& pack, const std::vector<Art>& pages)
{
    constexpr double kPanelX = 484;
    for (int page = 0; page < std::ssize(pages); ++page) {
        // The game hangs three of the pages a little off the middle.
        const double x = page == 2 ? 499 : page == 3 || page == 4 ? 487 : 480.5;
        // Shifts the art against the game's offset, so that the panel stays put when pages turn:
        // page 2 moves 15 to the left, pages 3 and 4 move 3. The inset of 20 leaves room for this,
        // or the panel's edge would be cut off.
        pack.picture("pt_" + std::to_string(page) + ".png", {850, 400}, pages[page].inset(20, 0).moved(kPanelX - x, 0));
    }
}

Art specialSymbolsPage(const Look& look, const std::vector<ReelSymbol>& symbols, const std::string& round)
{
    return featuresPage(
        look,
        {{symbolWithId(symbols, kWild), "WILD", "Stands in for every symbol that pays."},
         {symbolWithId(symbols, kScatter), "SCATTER",
          std::to_string(kScattersToOpen) + " on anybody's reels start a " + round + " for the room. After " +
              std::to_string(kLongestWaitMinutes) + " minutes without one, any spin does."},
         {coinPile(), "JACKPOT",
          percentText(kJackpotPercent) + " of every bet on the reels goes into the jackpot of the next " + round +
              ". Each win on its wheels adds as much again."}},
        "SPECIAL SYMBOLS");
}

Art itemsPage(const Look& look, const std::vector<Art>& items, const std::string& footnote)
{
    std::vector<PayCard> cards;
    // A row is shown by the first of its symbols, whose id is the index into items, so items needs
    // a picture at each such id.
    for (const tollvane::slots::Pays& row : kItemPays)
        cards.push_back({items[row.symbols.first()], {row.values.begin(), row.values.end()}});
    return payPage(look, cards, footnote);
}

Art itemLinesPage(const Look& look)
{
    std::vector<Art> diagrams;
    for (const tollvane::slots::LineData& line : kItemLines) {
        std::vector<Art> cells;
        // Cells run row by row: cell % 3 is the wheel and cell / 3 the row. A line with rows 0, 1,
        // 2 lights cells 0, 4 and 8.
        for (int cell = 0; cell < 9; ++cell)
            cells.push_back(
                rounded(4).fill(line.rows[cell % 3] == cell / 3 ? candy(kGold) : Paint(kWhite.alpha(0.18))));
        diagrams.push_back((well(12, look.trim) + grid(3, cells, 4).inset(12)).square());
    }
    // The 9 in the text below is written out and does not follow kItemLines.
    return title("LINES OF THE WHEELS", look.letters, look.face).part(0.5, 0.93, 0.6, 0.1) +
           grid(5, diagrams, 14).part(0.5, 0.49, 0.94, 0.7) +
           paragraph("A spin of the wheels costs 9 times the line bet. Lines pay from the left.")
               .part(0.5, 0.06, 1, 0.1);
}

std::string percentText(int percent)
{
    return std::to_string(percent) + "%";
}

} // namespace art
