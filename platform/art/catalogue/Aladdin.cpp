/*
 * Describes the pictures, particles and sounds of the Aladdin machine. The theme at the end
 * registers `describe`, which paints the screens and hands its folder on to `describeReels` and
 * `describeCollection`; the sounds go to a folder of their own. The symbols are listed once and
 * then looked up by their id for the animations and the pay table, so a changed symbol changes
 * everywhere. Positions are counted from the lower left corner.
 */
#include "art/catalogue/shared/Blackboard.h"
#include "art/catalogue/shared/MachineKit.h"
#include "slots/aladdin/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::aladdin;

const Look& kLook = looks::kAladdin;
constexpr Size kCell{150, 132};
// Left, bottom, width and height within the frame of 960 by 640. Four cells of 132 make 528, which
// fills the height of 527 to within one.
constexpr ReelWindow kWindow{100, 108, 757, 527};
constexpr const char* kGenie = "🧞‍♂️";
constexpr const char* kLamp = "🪔";

Art flyingCarpet()
{
    const Art diamond = polygon({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}).fill(metal());
    const Art fringe = column(std::vector(7, rounded(kPill).fill(kGold)), 3);
    const Art rug =
        fringe.part(0.5, 0.5, 1, 0.9) + (rounded(6).fill(candy(kRed)) + rounded(4).stroke(kGold, 3).inset(5) +
                                         row({diamond.inset(5), diamond, diamond.inset(5)}).part(0.5, 0.5, 0.7, 0.5))
                                            .part(0.5, 0.5, 0.84, 1);
    return cloud().part(0.5, 0.2, 0.9, 0.4) + rug.part(0.5, 0.56, 0.98, 0.56).turned(-14);
}

Art treasureChest()
{
    const Art band = rectangle().fill(metal());
    // One box serves twice below: darkened and set high as the back, then plain and set low as the
    // front. The coins have to come between the two, or they would not seem to lie inside.
    const Art box = rounded(6).fill(candy(kBrown)) + band.part(0.2, 0.5, 0.09, 1) + band.part(0.8, 0.5, 0.09, 1) +
                    rounded(6).stroke(metal(), 4);
    return box.tinted(kBlack, 0.35).part(0.5, 0.74, 0.86, 0.42) + coinPile(7).part(0.5, 0.62, 0.84, 0.52) +
           box.part(0.5, 0.26, 0.94, 0.48) + gem(kRed).part(0.5, 0.3, 0.26);
}

// Neither the ids nor the frame names tell what is shown: `kZeus` is the genie and `kBonus` the
// lamp. Code that wants a certain picture has to go by the id, as the calls of `symbolWithId` do.
std::vector<ReelSymbol> symbols()
{
    return {
        {kScroll, "Aladdin.png", symbol("👦🏽")},
        {kPegasus, "book.png", symbol("📖", kTeal)},
        {kBoat, "Flying-carpet.png", symbol(flyingCarpet(), kCyan)},
        {kHelmet, "wizard.png", symbol("🧙🏽‍♂️", kOrange)},
        {kHarp, "machete.png", symbol("🗡️")},
        {kVase, "model.png", symbol("🏺")},
        {kGoldCoin, "Sir.png", symbol("👳🏽‍♂️")},
        {kSilverCoin, "princess.png", symbol("👸🏽")},
        {kBronzeCoin, "The-treasure-chest.png", symbol(treasureChest())},
        {kWreath, "snake.png", symbol("🐍")},
        {kZeus, "The-lamp-god.png", symbol(kGenie, kPurple)},
        {kWild, "monkey.png", labelled("🐒", "WILD", kGreen)},
        {kBonus, "lamp.png", labelled(kLamp, "BONUS", kPink)},
    };
}

/// A cell's share of the outline round a block of sticky cells.
Art blockOutline(int index, int count)
{
    return neon(kOrange).slice(index, count);
}

void describeReels(const Folder& folder)
{
    const std::vector<ReelSymbol> all = symbols();
    const Sheet sheet = folder.sheet("hotslot");
    sheet.symbols(all, kCell);
    addHighlight(sheet, kCell);
    // The first is the whole outline, closed round a single cell. The other two are the first and
    // the second third of one outline drawn over three cells, so the second third has no closing
    // edge.
    sheet.frame("hot_hl_1.png", kCell, blockOutline(0, 1));
    sheet.frame("hot_hl_2.png", kCell, blockOutline(0, 3));
    sheet.frame("hot_hl_3.png", kCell, blockOutline(1, 3));
    sheet.frame("freespin_awards.png", {320, 120}, freeSpinsAwarded(kLook, true));
    sheet.frame("creditswon.png", {354, 64}, creditsWon(kLook));

    folder.sheet("demon_anima").frames("demon_%d.png", 1, 7, kCell, pulsing(symbolWithId(all, kZeus), kCyan));
    folder.sheet("hotlamp").frames("hot_lamp_%d.png", 1, 13, kCell, pulsing(symbolWithId(all, kBonus)));
    folder.sheet("hotwild").frame("wild_word.png", {146, 60}, title("WILD"));

    // The game holds a puff by a corner 213 to the left of its reel's middle and 108 below its lowest cell.
    for (int cells = 1; cells <= kRules.rowCount; ++cells) {
        const std::string name = "smoke" + std::to_string(cells);
        // The canvas grows with the puff: one cell gives 108 + 132 + 30 = 270, and three give 534.
        // The smoke of a cell is 190 across, so for one cell it is centred at 108 + 66 = 174 and
        // reaches up to 269, just inside. To the right it reaches 213 + 95 = 308 of 310.
        const int height = cells * kCell.height;
        folder.sheet(name).frames(name + "_%d.png", 1, 14, {310, 108 + height + 30}, [=](double time) {
            Art puffs;
            for (int cell = 0; cell < cells; ++cell)
                puffs += smokeBurst(kCyan.lighter(0.6))(time).at(213, 108 + (cell + 0.5) * kCell.height, 190);
            return puffs;
        });
    }
    Particles sparks = sparkTrail(); // up to four of these run at once
    // Four trails then hold 200 particles, where the 110 of `sparkTrail` would make 440.
    sparks.maxParticles = 50;
    sparks.startSize = {28, 8};
    folder.particles("scatter_particle", sparks);

    // The numbers in these texts are typed out, so a change to the rules has to be repeated here.
    addPayTable(folder, kLook, kRules, all,
                {{symbolWithId(all, kZeus), "HOT RE-SPINS",
                  "Four genies on the first reel start 3 re-spins, in which every genie and wild stays in place."},
                 {symbolWithId(all, kWild), "WILD", "Stands in for every symbol but the lamp."},
                 {symbolWithId(all, kBonus), "FREE SPINS",
                  "Exactly 3 lamps anywhere win 10 free spins, and fill the genie's pot with oil."}},
                3);
}

/// A glass tube under a lamp, which tips as `time` goes on and then pours.
Art pot(double time)
{
    // The frames 0 to 8 pass times from 0 to 8/9, so the lamp tips by at most 40 * 8/9 = 35.6
    // degrees. The stream first shows in frame 7, at 0.78; frame 6, at 0.67, is still below the
    // limit. The tube is empty here, and the oil is a picture of its own, 34 wide for a tube of
    // 46.
    const Art tube = rounded(18).fill(kInk.alpha(0.75)) + rim(kGold, 4, 18);
    const Art stream = time > 0.7 ? rounded(kPill).fill(kGold).at(56, 400, 6, 36) : Art();
    return tube.at(56, 203, 46, 376) + stream + emoji(kLamp).turned(-40 * time).at(56, 424, 64);
}

void describeCollection(const Folder& folder)
{
    const Sheet sheet = folder.sheet("aladdin_collection");
    sheet.frames("aladdin_pot_anim_%d.png", 0, 8, {120, 520}, pot);
    sheet.frame("aladdin_water_flower_0.png", {40, 24}, halo(kGold));
    folder.picture("oil.png", {34, 372}, rounded(12).fill(across({kOrange, kYellow.lighter(0.5), kGold, kOrange})));
    folder.picture("aladdin_collect_bg.png", {88, 62},
                   panel(kLook.main, kGold, 10) + caption("GIFT", metal()).at(44, 47, 44, 13));

    folder.picture("mumbo_jumbo.png", {320, 360}, emoji(kGenie).inset(14).glow(kCyan, 14));
    folder.picture("mumbo_jumbo_dlg.png", {820, 520},
                   marquee(kLook).box(150, 70, 640, 390) + title("Genie's Gift", kGold, kScript).at(540, 385, 360, 76) +
                       well(20).at(530, 290, 340, 70) + coinPile(9).at(540, 170, 250, 130));
}

void describe(Catalogue& catalogue)
{
    const Folder folder = catalogue.folder("ui/images/aladdin");
    folder.picture("fs_bg.png", kScreen, backdrop(kLook));
    folder.picture("bg.png", kScreen, backdrop(atNight(kLook, kCyan)));
    folder.picture("reel_bg.png", {960, 640}, reelFrame(kLook, kWindow));
    // `kLook` refers to a look that is shared and constant, so the hot reels change a copy.
    Look hot = kLook;
    hot.reel = 0xffc9a0;
    hot.trim = kOrange;
    folder.picture("hot_bg.png", {960, 640}, reelFrame(hot, kWindow));
    // Three halos lie on top of each other to deepen the shade without a hard edge: where one
    // covers half of what is behind it, three cover 1 - 0.5 * 0.5 * 0.5 = 0.875.
    const Art shade =
        (halo(kBlackboard) + halo(kBlackboard) + halo(kBlackboard)).at(515, 296, 540, 226); // under the red figure
    folder.picture("hot_dlg.png", {820, 520},
                   marquee(kLook).box(170, 70, 640, 370) + shade + emoji(kGenie).shadow(8).at(165, 270, 310) +
                       logo(kLook).at(510, 452, 330, 96));
    describeReels(folder);
    describeCollection(folder);

    const Folder sounds = catalogue.folder("sound/hot");
    sounds.sound("move_lamp", cue(Cue::Whoosh) + cue(Cue::Sparkle).delayed(0.3));
    sounds.sound("oil", cue(Cue::Splash));
    sounds.sound("win_collection", cue(Cue::Magic) + cue(Cue::Fanfare).delayed(0.8));
}

// Its constructor enters it in `Theme::all`, so nothing else has to name this file.
const Theme theme(describe);

} // namespace
} // namespace art
