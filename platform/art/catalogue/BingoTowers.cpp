// The towers of the three bingo rooms: the tube with its balls, the number board and the power-up meter.

#include "art/catalogue/shared/BingoKit.h"
#include "bingo/BingoRecords.h"

#include <filesystem>

namespace art::bingo {
namespace {

constexpr Size kMeter{88, 88};
constexpr Size kBall{72, 72};
// Height of the middle of the count plate in the tower picture. Heights here grow upwards from the
// bottom edge; at() places by the middle, box() by the lower left corner.
constexpr double kCountY = 367;

/// The board rests half a tower below its open place, so these heights are what leaves its arrow in sight.
Size towerSize(const Room& room)
{
    // The values stand in the order of the rooms, as in the other calls of choose. The type is
    // spelt out because it can't be deduced from braced lists.
    return room.choose<Size>({150, 530}, {154, 432}, {170, 540});
}

Art masonry(Color color, int courses)
{
    Art joints;
    // Starts at 1 because a wall of 14 courses has 13 joints, at 1/14 to 13/14 of its height. The
    // 1.0 keeps the division from being done in integers, which would put all joints at 0.
    for (int i = 1; i < courses; ++i)
        joints += fill(color.darker(0.6).alpha(0.45)).part(0.5, 1.0 * i / courses, 1, 0.005);
    return (rounded(10).fill(across({color.darker(0.4), color.lighter(0.25), color, color.darker(0.5)})) + joints)
        .outlined(color.darker(0.8), 1.5);
}

// Builds the stonework first, then cuts the holes through it, and adds the rims and the plate
// last. What is joined to the body before the cut is pierced by it; what comes after stays whole.
Art tower(const Room& room)
{
    const double width = towerSize(room).width, x = width / 2, meterY = room.theme.tower.meterY;
    const Color stone = room.choose<Color>(0xe2b263, 0x8a5022, 0x6a45b8);
    // Starts 40 below the picture, so the rounded lower end falls outside and the opening runs
    // straight off the bottom edge. Its top is at 354.
    const Art shaft = rounded(36).fill().box(x - 39, -40, 78, 394);

    Art body = masonry(stone, room.choose(14, 6, 14)).box(14, -12, width - 28, 420);
    Art holes = shaft;
    // Under this rule the tower also carries a gable and a round setting for the meter. The
    // setting has a hole of its own, 84 wide, which the ring of 92 frames with 4 to spare on each
    // side.
    if (room.theme.rule == Rule::Patterns) {
        body += polygon({{0, 0}, {0.5, 1}, {1, 0}}).fill(metal()).bevel().at(x, 492, 104, 66) +
                circle().fill(candy(room.accent)).at(x, meterY, 112) + rim(kGold, 5, kPill).at(x, meterY, 116);
        holes += circle().fill().at(x, meterY, 84);
    }
    const Art ring = room.theme.rule == Rule::Patterns ? rim(kGold, 5, kPill).at(x, meterY, 92) : Art();
    const Art plate = room.theme.rule == Rule::Patterns ? parchment(12) : well();
    // The rim's box is the shaft's grown by 4 on each side: 78 + 8 = 86 wide and 394 + 8 = 402
    // high. Change the two together.
    return body.without(holes) + rim(kGold, 5, 42).box(x - 43, -44, 86, 402) + ring +
           plate.at(x + room.theme.tower.countOffset.x, kCountY, 66, 28);
}

// At 96 by 356 this is larger than what shows of the shaft's opening, 78 by 354, so that centred
// behind it 9 on each side is hidden under the stone.
Art tube(const Room& room)
{
    const Color dark = room.look.main.darker(0.85);
    return fill(across({kBlack, dark, dark.lighter(0.12), dark, kBlack})) + halo(kYellow.alpha(0.5)).at(48, 315, 110);
}

// Draws the ball without its number, leaving a pale face where the theme places that number. A
// number set higher than 30 gets a slightly flatter face and a smaller, higher letter, so that the
// two don't collide. The letter stays on the ball's middle even when the face is shifted.
Art callBall(const Room& room, int column)
{
    const auto [shift, numberY] = room.theme.tower.ballLabelOffset;
    const bool isCentred = numberY > 30;
    const Art face = ellipse().fill({kWhite, 0xe9e6ee}).at(36 + shift, numberY + 1, 52, isCentred ? 34 : 36);
    return ball(kColumnColors[column]) + face.clippedTo(circle().fill().inset(3)) +
           caption(letterOf(column)).at(36, isCentred ? 61 : 55, 26, isCentred ? 15 : 22);
}

void describeBoard(const Sheet& sheet, const Room& room)
{
    // The picture's middle is the tower's, 124 above the board's origin.
    const BingoTheme::Tower& places = room.theme.tower;
    const Size size{room.choose(116, 122, 124), 300};
    // These turn the tower's coordinates into the picture's. In the first room left is (150 - 116)
    // / 2 = 17, and bottom is 124 - 150 = -26, so a point at height y in the theme lies at y + 26
    // here.
    const double left = (towerSize(room).width - size.width) / 2.0, bottom = 124 - size.height / 2.0;
    const double top = places.arrowOffset.y - 12 - bottom;

    // Begins 12 below the picture, which hides the lower rounded corners and rim, and the added 12
    // in the height keeps the upper edge at top.
    Art board = (rounded(10).fill({room.look.main.darker(0.7), room.look.main.darker(0.85)}) + rim(kGold, 3, 10))
                    .box(0, -12, size.width, top + 12);
    for (int column = 0; column < room.theme.gridSize; ++column) {
        const double x = places.firstNumber.x + places.numberStep * column - left;
        const double y = places.firstNumber.y - bottom;
        // The stripe rises from the bottom edge to 8 above the middle of the first number, and the
        // column's letter sits 18 above that number.
        board += fill(kColumnColors[column].alpha(0.2)).box(x - 9, 0, 18, y + 8) +
                 text(letterOf(column), flat(kColumnColors[column].lighter(0.45))).at(x, y + 18, 16, 12);
    }
    sheet.frame(room.named("*_number_board.png"), size, board);
    sheet.frame(room.named("*_number_board_up.png"), {72, 34}, button(playSign().turned(-90), room.accent, 10));
    sheet.frame(room.named("*_number_board_down.png"), {72, 34}, button(playSign().turned(90), room.accent, 10));
}

// The share runs from 0, empty, to 1, full. The liquid's middle is put at half its height so that
// its foot stays on the ground: a share of 0.5 is centred at 0.25 and fills 0 to 0.5. Zero is
// handled apart, so no fill of zero height is drawn.
Art globe(const Room& room, double share)
{
    const Color liquid = room.choose<Color>(kGold, kCyan, kPink);
    const Art level = share > 0 ? fill(candy(liquid)).part(0.5, share / 2, 1, share) : Art();
    return circle().fill(radial({0x2a1a4a, 0x0a0618})) + level.clippedTo(circle().fill()) +
           emoji(room.emblem).opacity(0.35).scaled(0.5) +
           ellipse().fill({kWhite.alpha(0.5), kWhite.alpha(0)}).part(0.5, 0.76, 0.6, 0.36);
}

void describeLeaves(const Sheet& sheet, const Room& room)
{
    const Art pillar = masonry(0xd9a04e, 12) + fill(room.accent).part(0.5, 0.93, 1, 0.025) +
                       fill(room.accent).part(0.5, 0.07, 1, 0.025);
    const Art capital = rounded(4).fill(metal()).bevel().outlined(kBrown, 1);
    sheet.frame("egypt_tower_ball.png", kMeter, circle().fill(radial({kCream, kGold, kOrange.darker(0.4)})));
    sheet.frame(
        "egypt_tower_leaf.png", {92, 92},
        sector(-21, 21).fill(radial({kGold, room.accent.darker(0.45), room.accent.lighter(0.2)})).outlined(kGold, 0.8));
    // The two pillars mirror each other about 75, the picture's middle. Between them, from 21 to
    // 129, 108 stays clear, which is wider than the leaf's 92.
    sheet.frame("egypt_tower_cover.png", {150, 364},
                pillar.box(5, -8, 16, 346) + pillar.box(129, -8, 16, 346) + capital.box(2, 334, 24, 14) +
                    capital.box(124, 334, 24, 14));
}

// The hole is a diameter, given as a share of the picture. At the size of 140 used below, 0.6 cuts
// an opening 84 wide, and the golden rim, added after the cut, is 0.04 larger and covers its edge.
Art helm(double hole)
{
    const Art handle = rounded(kPill).fill(across({kBrown, kBronze, kBrown})).part(0.5, 0.5, 0.42, 1);
    const Art wheel = around(handle, 8, 26) + circle().stroke(candy(kBrown.lighter(0.15)), 15).inset(16);
    return wheel.without(circle().fill().part(0.5, 0.5, hole)).outlined(kBrown.darker(0.7), 1).inset(1) +
           rim(kGold, 5, kPill).part(0.5, 0.5, hole + 0.04);
}

void describeRigging(const Sheet& sheet)
{
    Art chain;
    for (int link = 0; link < 29; ++link)
        chain += rounded(kPill).stroke(metal(kSilver.darker(0.25)), 3).at(7, 7 + link * 14, link % 2 ? 6 : 12, 19);
    const Art cog = star(10, 0.78).fill(metal(kSilver)).outlined(kInk, 1).inset(2) + ball(kGrey).scaled(0.4);
    sheet.frame("pirate_iron_chain.png", {14, 412}, chain);
    sheet.frame("pirate_left_wheel.png", {40, 40}, cog);
    sheet.frame("pirate_right_wheel.png", {40, 40}, cog.flipped());
    // The game puts the rudder a little below the globe.
    sheet.frame("pirate_rudder.png", {146, 156}, helm(0.6).at(74, 83, 140));
}

// Uses the coordinates of the 120 by 150 rudder picture, so it can't be reused at another size as
// it stands. The brim comes last to cover the foot of the cone, and it rests on the top of the
// ring drawn beneath it.
Art wizardsHat()
{
    const Art cone =
        polygon({{0.08, 0}, {0.62, 1}, {0.7, 0.72}, {0.92, 0}}).fill(across({0x2a1470, 0x5a3ad0, 0x22105e}));
    return (cone.at(61, 120, 70, 56) + goldStar().at(62, 116, 20) + ellipse().fill(candy(0x3a1e96)).at(61, 94, 108, 18))
        .outlined(kGold, 1);
}

void describe(Catalogue& catalogue)
{
    for (const Room& room : kRooms) {
        const Folder pack = room.pack(catalogue);
        const Sheet sheet = pack.sheet(room.named("*_bingo"));
        sheet.frame(room.named("*_tower.png"), towerSize(room), tower(room));
        sheet.frame(room.named("*_tower_bg.png"), {96, 356}, tube(room));
        for (int column = 0; column < room.theme.gridSize; ++column)
            sheet.frame(room.named("*_ball_") + "bingo"[column] + ".png", kBall, callBall(room, column));
        describeBoard(sheet, room);

        // The theme holds a path, while the particles are filed under a bare name; stem() drops
        // both the folder and the extension.
        pack.particles(std::filesystem::path(room.theme.tower.meterParticles).stem(), sparkTrail());
        sheet.frame(room.named("*_prop_shopping_basket.png"), kMeter, ball(kYellow) + emoji("🧺").scaled(0.62));
        // The same number indexes kOwnedPowerups and is cast to Powerup, so the table and the enum
        // have to keep the same order.
        for (int kind = 0; kind < server::bingo::kOwnedKinds; ++kind)
            sheet.frame(room.named(kOwnedPowerups[kind].picture), kMeter, tokenOf(static_cast<Powerup>(kind)));

        // This room's meter opens with leaves, so it skips the filling globes and the rudders
        // below.
        if (room.theme.rule == Rule::Patterns) {
            describeLeaves(sheet, room);
            continue;
        }
        // Seven pictures, since both ends count: 0 is empty, 3 is half full and 6 is full.
        // Dividing by 6.0 keeps the fractions.
        for (int frame = 0; frame <= 6; ++frame)
            sheet.frame(room.named("*_tower_ball_" + std::to_string(frame) + ".png"), kMeter, globe(room, frame / 6.0));
        if (room.theme.rule == Rule::Bags)
            describeRigging(sheet);
        else
            sheet.frame("magic_rudder.png", {120, 150}, rim(kGold, 7, kPill).at(61, 50, 98) + wizardsHat());
    }
}

const Theme theme(describe);

} // namespace
} // namespace art::bingo
