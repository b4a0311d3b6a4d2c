// The cards of the three bingo rooms, with everything that appears on them.

#include "art/catalogue/shared/BingoKit.h"

namespace art::bingo {
namespace {

// The frame in describe() and the layout in card() both use this height, so the column letters
// move with it while the cells keep their places from the theme.
constexpr int kCardHeight = 460;

// Repeats the left margin, firstCell.x, on the right, which centres the columns. With a margin of
// 50, a step of 60 and 5 columns the width is 2 * 50 + 4 * 60 = 340; any fraction is cut off.
int cardWidth(const BingoTheme& theme)
{
    return static_cast<int>(2 * theme.card.firstCell.x + (theme.gridSize - 1) * theme.card.cellStep.x);
}

Art tile(const Room& room, bool alternate)
{
    const Color paper = room.choose<Color>(0xfbe9bb, 0xe6b873, 0xf4e9ff).darker(alternate ? 0.07 : 0);
    return rounded(8).fill({paper.lighter(0.35), paper}) +
           rounded(8).stroke(room.look.main.darker(0.3).alpha(0.6), 1.5);
}

Art card(const Room& room)
{
    const BingoTheme& theme = room.theme;
    const auto [stepX, stepY] = theme.card.cellStep;
    const double headY = (kCardHeight - 8 + theme.card.firstCell.y - stepY / 2) / 2;
    const double headSize = room.choose(26, 32, 54);

    Art art = panel(room.look.main.lighter(0.08), room.look.trim, 20).inset(-3);
    for (int col = 0; col < theme.gridSize; ++col) {
        art += (rounded(kPill).fill(candy(kColumnColors[col])).outlined(kInk, 1) +
                caption(letterOf(col)).part(0.5, 0.5, 0.8, 0.78))
                   .at(theme.cellCentre(0, col).x, headY, stepX - 8, headSize - 2);
        for (int row = 0; row < theme.gridSize; ++row) {
            const auto [x, y] = theme.cellCentre(row, col);
            // Odd sums of row and column take the darker paper, which makes a chequerboard.
            // Negating stepY turns it into a height, and the 3 taken off each side leaves a gap
            // between tiles.
            art += tile(room, (row + col) % 2).at(x, y, stepX - 3, -stepY - 3);
        }
    }
    // The rule is tested in the loop condition, so other rooms draw no wells. Centres lie 54 apart
    // (50, 104, 158), which leaves 4 between wells 50 wide.
    for (int bag = 0; theme.rule == Rule::Bags && bag < server::bingo::kBagsToWin; ++bag)
        art += (well(kPill, kBronze) + emoji("💰").filled(kWhite.alpha(0.14)).scaled(0.66)).at(50 + 54 * bag, 44, 50);
    return art;
}

Art verdict(const char* words, Color color, const Art& light)
{
    return light + ribbon(words, color).turned(-10).part(0.5, 0.5, 0.94, 0.3);
}

Art crosshair()
{
    // One short bar at the top edge, covering heights 0.8 to 1; the three turned copies below
    // complete the cross and leave its middle open.
    const Art hair = fill(kRed).part(0.5, 0.9, 0.07, 0.2);
    return (circle().fill(kRed.alpha(0.55)).scaled(0.86) + circle().stroke(kRed, 4).scaled(0.9) + hair +
            hair.turned(90) + hair.turned(180) + hair.turned(270))
        .square();
}

void describeCannon(const Sheet& sheet)
{
    const Art splinter = polygon({{0.5, 1}, {0.75, 0.2}, {0.4, 0}, {0.3, 0.4}}).fill({kBronze, kBrown});
    sheet.frame("pirate_aim.png", {62, 62}, crosshair());
    sheet.frame("pirate_be_shot.png", {62, 62},
                star(11, 0.72).fill(kBrown.darker(0.2)) +
                    star(9, 0.8).fill(radial({kBlack, 0x140a04, 0x3a1f0c})).turned(14).scaled(0.8));
    sheet.frame("pirate_artillery_shell.png", {64, 64}, ball(0x3a3a44));
    sheet.frame("pirate_wood_chips.png", {130, 130}, halo(kOrange).scaled(0.7) + around(splinter, 11, 28));
    sheet.frame("pirate_bingo_bag.png", {48, 48}, iconOf(Powerup::Bag));
    sheet.frame("pirate_bag_shine.png", {84, 84}, rays(kGold.alpha(0.35), 10));
}

void describe(Catalogue& catalogue)
{
    for (const Room& room : kRooms) {
        const Folder pack = room.pack(catalogue);
        const Sheet sheet = pack.sheet(room.named("*_bingo"));
        const int mark = room.choose(62, 62, 94);
        const Size prop{mark - 6, mark - 6};

        // card() places its parts in absolute units, so the frame must have exactly the size that
        // cardWidth() and kCardHeight give.
        sheet.frame(room.named("bingo_*_card_bg.png"), {cardWidth(room.theme), kCardHeight}, card(room));
        sheet.frame(room.named("bingo_*_good_bingo.png"), {360, 340},
                    verdict("BINGO!", kGreen, rays(kYellow) + halo(kYellow) + strewn(sparkle(), 12, 44)));
        sheet.frame(room.named("bingo_*_bad_bingo.png"), {360, 340}, verdict("BAD BINGO", kRed, {}));
        sheet.frame("prop_xp.png", prop, iconOf(Powerup::Experience));
        sheet.frame("prop_coins.png", prop, coin());
        sheet.frame("prop_gem.png", prop, iconOf(Powerup::Gem));
        sheet.frame("prop_instant_bingo.png", prop, tokenOf(Powerup::InstantBingo));
        pack.picture(room.named("*_bingo_card_double_payout.png"), {300, 240}, title("x2", kRed));
        pack.font("font/bingo_card_font", room.choose(72, 70, 112),
                  {.outline = kInk.alpha(0.8), .outlineWidth = 0.035});
        pack.font("font/bingo_add_xp_font", 40, {.fill = candy(kGreen.lighter(0.4))});

        // The bag room takes the cannon's frames instead of the claim button, highlight and daub,
        // so whatever every room needs has to be described above this point.
        if (room.theme.rule == Rule::Bags) {
            describeCannon(sheet);
            continue;
        }
        const Art claim = button("BINGO", room.accent);
        const Size claimSize = room.choose<Size>({220, 46}, {}, {220, 56});
        sheet.frame(room.theme.card.highlight, {mark, mark}, blot(room.accent));
        sheet.frame("prop_daub.png", {mark, mark}, iconOf(Powerup::OneDaub));
        sheet.frame(room.named("bingo_*_bingo_btn.png"), claimSize, claim);
        sheet.frame(room.named("bingo_*_bingo_btn_gray.png"), claimSize, claim.disabled());
    }
}

// describe() cannot be named outside this unnamed namespace, so handing it to this object is what
// connects these drawings to the rest of the program.
const Theme theme(describe);

} // namespace
} // namespace art::bingo
