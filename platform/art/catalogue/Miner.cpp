/*
 * Draws the pictures of a mining slot machine with two reel windows, a small panel at the left and
 * three reels beside it. The Theme object at the end receives `describe`, which adds backgrounds,
 * frames, symbols, dialogs and pay table to the "miner" pack. Small drawings such as `heap`,
 * `nugget` and `cart` are nested to make larger ones. They are laid out in fractions of their own
 * box, counted from the bottom left, so they fit any size, and later parts cover earlier ones.
 */
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Miner/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Miner;

const Look& kLook = looks::kMiner;
constexpr Size kCell{160, 132};
// The two widths hold two and three cells with gaps of 7: 2 × 160 + 7 = 327 and 3 × 160 + 2 × 7 =
// 494.
constexpr ReelWindow kPanelWindow{65, 237, 327, 272, 2};
constexpr ReelWindow kReelWindow{411, 110, 494, 527, 3};

Art cart(const Art& load)
{
    const Art tub = polygon({{0, 1}, {1, 1}, {0.86, 0}, {0.14, 0}}).fill(metal(kGrey));
    const Art roller = circle().fill(kInk) + circle().stroke(metal(kSilver), 3) + ball(kSilver).scaled(0.35);
    // The load comes first so that the tub hides its foot: the load starts at 0.46 and the tub
    // reaches up to 0.58. The bronze edge covers the line where they meet.
    return load.part(0.5, 0.72, 0.78, 0.52) + tub.bevel(2).part(0.5, 0.36, 0.88, 0.44) +
           rounded(3).fill(metal(kBronze)).part(0.5, 0.58, 0.96, 0.09) + roller.part(0.3, 0.13, 0.26) +
           roller.part(0.7, 0.13, 0.26);
}

Art heap(const Art& lump)
{
    // The middle lump is drawn first and stands higher, from 0.16 to 1, so the two at the sides,
    // which start at 0, seem to lie in front.
    return lump.part(0.5, 0.58, 0.5, 0.84) + lump.part(0.22, 0.34, 0.42, 0.68) + lump.part(0.78, 0.34, 0.42, 0.68);
}

Art nugget()
{
    return polygon({{0.05, 0.3}, {0.2, 0.8}, {0.6, 0.98}, {0.92, 0.7}, {0.96, 0.25}, {0.55, 0.02}})
               .fill(metal())
               .bevel(4)
               .outlined(kGold.darker(0.6), 1) +
           sparkle().part(0.35, 0.7, 0.5);
}

Art mineEntrance()
{
    const Art beam = rounded(2).fill(candy(kBronze)).outlined(kInk, 1);
    // The dark opening spans 0.27 to 0.73 and the posts are centred on those two values, so they
    // cover its sides. The crossbeam follows them and hides their tops.
    return polygon({{0, 0}, {0.1, 0.62}, {0.36, 0.96}, {0.66, 1}, {0.92, 0.6}, {1, 0}}).fill(candy(kGrey)).bevel(3) +
           (fill(kBlack) + halo(kGold).part(0.5, 0.3, 0.9)).part(0.5, 0.3, 0.46, 0.6) +
           beam.part(0.27, 0.31, 0.08, 0.62) + beam.part(0.73, 0.31, 0.08, 0.62) + beam.part(0.5, 0.64, 0.66, 0.11) +
           heap(nugget()).part(0.5, 0.13, 0.36, 0.26);
}

Art hardHat()
{
    // The ellipse reaches from -0.3 to 0.86, and the clip keeps what is above 0.28, its middle,
    // which makes a dome. The brim, centred at 0.26, covers the straight cut.
    return (
        ellipse().fill(candy(kYellow)).part(0.5, 0.28, 0.76, 1.16).clippedTo(fill(kWhite).part(0.5, 0.64, 1, 0.72)) +
        rounded(6).fill(candy(kOrange)).part(0.5, 0.62, 0.14, 0.54) +
        rounded(kPill).fill(candy(kGold)).part(0.5, 0.26, 0.96, 0.13) + ball(kGrey).part(0.5, 0.52, 0.32) +
        ball(kCream).part(0.5, 0.52, 0.23));
}

Art lantern()
{
    const Art brass = rounded(4).fill(metal(kRed));
    // The red caps are drawn last because they overlap both ends of the glass, which runs from
    // 0.16 to 0.72.
    return ellipse().stroke(kSilver, 3).part(0.5, 0.82, 0.3, 0.34) +
           rounded(16).fill(radial({kWhite, kYellow, kOrange})).part(0.5, 0.44, 0.46, 0.56) +
           emoji("🔥").part(0.5, 0.4, 0.3) + brass.part(0.5, 0.75, 0.4, 0.14) + brass.part(0.5, 0.1, 0.54, 0.18);
}

Art spade()
{
    // Put together upright and turned as a whole, so shaft, grip and blade stay in line.
    return (rounded(3).fill(candy(kBronze)).part(0.5, 0.62, 0.08, 0.56) +
            rounded(7).stroke(candy(kRed), 6).part(0.5, 0.96, 0.24, 0.2) +
            polygon({{0, 1}, {1, 1}, {0.95, 0.35}, {0.5, 0}, {0.05, 0.35}})
                .fill(metal(kSilver))
                .part(0.5, 0.17, 0.36, 0.48))
        .turned(40);
}

std::vector<ReelSymbol> symbols()
{
    // The ids come from the rules and don't describe the drawings: `kWoman` shows the mine
    // entrance and `kGoldShell` is the scatter. Go by the id when pairing a picture with a rule.
    return {
        {kWild, "wild.png", labelled("🧨", "WILD", kGreen)},
        {kWoman, "mine.png", symbol(mineEntrance(), kRed)},
        {kPearls, "mine_owner.png", symbol("🤵🏻‍♂️", kTeal)},
        {kGlass, "miner.png", symbol(kLook.hero, kBlue)},
        {kParrot, "female_miner.png", symbol("👷🏼‍♀️", kPink)},
        {kTurtle, "cap_lamp.png", symbol(lantern())},
        {kFrog, "figure_in_stone.png", symbol("🗿")},
        {kFish, "crystal_ore.png", symbol("💎")},
        {kPinkFlower, "mineral.png", symbol(heap(gem(kPink)).part(0.5, 0.5, 1, 0.8))},
        {kBirdOfParadise, "mine_car.png", symbol(cart(heap(emoji("🪨"))))},
        {kPineapple, "miner_hats.png", symbol(hardHat())},
        {kBananas, "spade.png", symbol(spade())},
        {kGoldShell, "bogie_truck.png", labelled(cart(heap(nugget())), "SCATTER", kPurple)},
    };
}

void describeFrames(const Folder& pack)
{
    const Art rail = rounded(3).fill(metal(kGrey)).shadow(2);
    // The cart is centred at 166 and is 100 high, so its wheels touch 116, the middle of the rail.
    // This scene fits below the panel, which begins at 237.
    const Art underPanel = rail.at(222, 116, 350, 8) + cart(heap(nugget())).shadow().at(150, 166, 120, 100) +
                           coinPile(7).at(300, 160, 130, 84);
    pack.picture("reel_bg1.png", {960, 640},
                 underPanel + reelFrame(kLook, kPanelWindow) + reelFrame(kLook, kReelWindow));
    // The two gold bars cross at (228, 373), the middle of the panel, and divide it into four
    // cells. Both pictures use the same full-screen coordinates, so they line up when laid over
    // each other.
    pack.picture("reel_bg2.png", {960, 640},
                 rounded(2).fill(metal()).at(228, 373, 330, 6) + rounded(2).fill(metal()).at(228, 373, 6, 274) +
                     reelBorder(kLook, kReelWindow) + reelBorder(kLook, kPanelWindow) +
                     logo(kLook, true).at(226, 582, 310, 80));
}

Art dialogPanel()
{
    // Arranged around x = 360, with the figures 282 to either side. `announcement` centres its
    // lines on the same axis, so the two must move together.
    return marquee(kLook).box(30, 90, 660, 400) + emoji(kLook.left).shadow().at(78, 140, 130) +
           emoji(kLook.right).shadow().at(642, 140, 130) + logo(kLook, true).at(360, 496, 400, 84);
}

Art announcement(int spins, const std::string& feature, const std::string& words)
{
    return dialogPanel() + title(std::to_string(spins) + " FREE SPINS").at(360, 400, 500, 76) +
           ribbon(feature).at(360, 320, 520, 64) + paragraph(words, 22).at(360, 240, 520, 84) +
           tapToStart().at(360, 158, 290, 52);
}

void describeDialogs(const Folder& pack, const Sheet& sheet)
{
    // The award for three scatters is read from the rules, so the dialog follows a change there.
    const int scatterSpins = kScatters[0].awards.valueOf(3);
    sheet.frame("pop_dlg.png", kSlidingPanel, dialogPanel());
    sheet.frame("creditswon.png", {344, 56}, creditsWon(kLook));
    pack.picture("dlg_free1.png", kSlidingPanel,
                 announcement(kPanelAndScatterSpins, "HELD PANEL + WILD LAND",
                              "The panel stays, and every spin gets a reel of wilds and one wild more."));
    pack.picture("dlg_free2.png", kSlidingPanel,
                 announcement(scatterSpins, "WILD LAND", "Every spin gets a whole reel of wilds and one wild more."));
    pack.picture("dlg_free3.png", kSlidingPanel,
                 announcement(kPanelSpins, "HELD PANEL", "The panel stays while the other three reels spin."));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("miner");
    pack.picture("bg.png", kScreen, landscape(kLook));
    pack.picture("bg2.png", kScreen, landscape(atNight(kLook, kCyan)));
    describeFrames(pack);

    // Built once, so the sheet, the scatter picture and the pay table show the same drawings.
    const std::vector<ReelSymbol> all = symbols();
    const Sheet sheet = pack.sheet("miner");
    sheet.symbols(all, kCell);
    sheet.frame("scatter.png", kCell, symbolWithId(all, kGoldShell) + strewn(sparkle(), 6, 40));
    addHighlight(sheet, {152, 126});
    describeDialogs(pack, sheet);

    // The numbers of spins in these texts are typed in, whereas the dialogs take theirs from the
    // rules. A change to the rules must be repeated here by hand.
    addPayTable(pack, kLook, kRules, all,
                {{grid(2, std::vector(4, emoji("💎"))).inset(8), "HELD PANEL",
                  "One symbol in all four cells of the panel wins 5 free spins with the panel held. Wilds count."},
                 {symbolWithId(all, kGoldShell), "WILD LAND",
                  "Exactly 3 scatters win 5 free spins with a reel of wilds, or 20 together with a full panel."},
                 {symbolWithId(all, kWild), "WILD", "Stands in for every symbol but the scatter, and pays by itself."}},
                4);
}

const Theme theme(describe);

} // namespace
} // namespace art
