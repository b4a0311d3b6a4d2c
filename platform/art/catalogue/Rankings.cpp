// The tournaments' leaderboard, ticker and result, which the machines and the battle room share.

#include "art/Theme.h"
#include "art/catalogue/shared/Blackboard.h"

namespace art {
namespace {

// It fills the three middle stops of the five in the gradient of `board()`, so the tone stays flat
// there and shades off just at the two ends.
constexpr Color kBoard = 0x1a0c3a;
constexpr Size kTabs{448, 46};
constexpr Size kArrow{40, 40};
// `rankRow()` rules its line at y = 51, the topmost of these 52 points, so another height needs
// that number changed with it.
constexpr Size kRow{462, 52};

Art heading(const char* words, double size)
{
    return text(words, {.fill = kGold.lighter(0.3), .size = size});
}

/// The board lies left of x = 466, and only the handle beyond it shows while it is closed.
Art board()
{
    // The handle goes down first and the body covers its left part: it spans x = 440 to 504 and
    // the body ends at 464, which leaves 40 points to take hold of.
    const Art handle = glossy(kPurple, 16).box(440, 232, 64, 160) + emoji("🏆").shadow(2).at(483, 362, 28);
    // The body starts 20 points left of the picture, more than its corner radius of 16, so the
    // left corners are cut off and the board seems to slide in from the edge.
    const Art body = rounded(16).fill({kPurple.darker(0.45), kBoard, kBoard, kBoard, kPurple.darker(0.55)}) +
                     rounded(16).stroke(metal(), 3);
    // y grows upward. The blackboard reaches from 66 to 371, with a gold line along its top and
    // another just beneath it. Its width of 461 stops 3 points short of the body's right edge,
    // where the metal border runs.
    return handle + body.box(-20, 0, 484, 550) + fill(kBlackboard).box(0, 66, 461, 305) +
           fill(kGold.alpha(0.6)).box(0, 370, 461, 1) + fill(kGold.alpha(0.6)).box(0, 65, 461, 1) +
           well().at(228, 392, 210, 36) + heading("JACKPOT", 14).at(228, 421, 120, 20);
}

Art tabHalf(const char* words, bool chosen)
{
    // The chosen half is a raised button and the other a sunken grey well, so the two differ in
    // shape as well as in colour.
    if (chosen)
        return button(words, kPink.darker(0.1), 12);
    return well(12, kGrey) + caption(words, kGrey.lighter(0.3)).inset(12);
}

Art rankRow(Color color)
{
    return fill(color) + fill(kWhite.alpha(0.1)).box(0, 51, kRow.width, 1);
}

Art stranger()
{
    return fill({kCyan, kBlue}) + emoji("👤").tinted(kWhite, 0.9).part(0.5, 0.42, 0.86);
}

Art result()
{
    // Parts added later lie on top, so the rays stay behind the words and the wells. Each heading
    // is centred 40 points above its own well: 276 over 236, and 184 over 144.
    return panel() + rays(kGold.alpha(0.25)).at(270, 225, 420) + title("TOURNAMENT RESULT").at(270, 392, 440, 50) +
           heading("YOUR RANK", 18).at(270, 276, 200, 26) + well().at(270, 236, 230, 48) +
           heading("YOUR PRIZE", 18).at(270, 184, 200, 26) + well().at(270, 144, 230, 48) +
           emoji("🏆").shadow().at(88, 195, 110) + coinPile(7).at(452, 190, 116);
}

void describe(Catalogue& catalogue)
{
    const Sheet parts = catalogue.folder("ui/images").sheet("top_rank");
    parts.frame("top_rank_bg.png", {518, 550}, board());
    parts.frame("top_rank_left_arrow.png", {26, 36}, arrow());
    // A tab picture holds both halves, so changing the choice means changing the whole picture.
    // The global-only one stretches a single half over the same size.
    parts.frame("tournament_tab_global.png", kTabs, row({tabHalf("GLOBAL", true), tabHalf("SATELLITE", false)}, 4));
    parts.frame("tournament_tab_satellite.png", kTabs, row({tabHalf("GLOBAL", false), tabHalf("SATELLITE", true)}, 4));
    parts.frame("tournament_tab_global_only.png", kTabs, tabHalf("GLOBAL TOURNAMENT", true));
    parts.frame("rank_time_left.png", {300, 24}, heading("TIME LEFT", 17));
    parts.frame("rank_previous.png", {300, 24}, heading("PREVIOUS TOURNAMENT", 17));
    // The arrows of a pair are one drawing, mirrored for the left. The dark ones are disabled
    // first and then faded to 0.4.
    parts.frame("rank_arrow_left.png", kArrow, arrow().flipped());
    parts.frame("rank_arrow_left_dark.png", kArrow, arrow().flipped().disabled().opacity(0.4));
    parts.frame("rank_arrow_right.png", kArrow, arrow());
    parts.frame("rank_arrow_right_dark.png", kArrow, arrow().disabled().opacity(0.4));
    parts.frame("rank_cell.png", kRow, rankRow(0x371a7a));
    parts.frame("rank_cell_dark.png", kRow, rankRow(0x271259));
    parts.frame("avatar.png", {110, 110}, stranger());
    // Fill and border take the same inset, or the border would no longer follow the edge of the
    // fill.
    parts.frame("notification_pop_bg.png", {204, 68},
                rounded(16).fill(kBlackboard).inset(2) + rounded(16).stroke(metal(), 3).inset(2));
    parts.frame("last_rank_dialog_bg.png", {540, 446}, result());
}

// `describe` is private to this file and nothing else names it, so this object is its one way to
// the catalogue.
const Theme theme(describe);

} // namespace
} // namespace art
