/*
 * Draws the Viking machine and makes its thunder sounds. describe builds the symbol list, opens
 * the pack and its sheet, and later passes the same list to the pay table, so the reels and the
 * help show the same art. describeStorm adds the darker background, the bolts, the cloud banks and
 * the thunder to that pack and sheet. Bolts and clouds are random shapes from fixed seeds, so they
 * can be drawn again without changing.
 */
#include "art/Dice.h"
#include "art/catalogue/shared/MachineKit.h"
#include "slots/Viking/Rules.h"

namespace art {
namespace {

using namespace tollvane::slots::Viking;

constexpr Size kCell{172, 156};
constexpr ReelWindow kWindow{50, 148, 860, 468};

/// Two of them close over the widest window.
constexpr Size kCloudBank{900, 640};

Art lightning(int seed)
{
    constexpr int kJoints = 12;
    Dice dice(seed);
    std::vector<Point> joints;
    // Runs to kJoints inclusive, because 12 segments need 13 joints. The bolt falls from 1 at the
    // top to 0.08: joint 6 lies at 1 - 0.46 = 0.54. Only the sideways position is random.
    for (int joint = 0; joint <= kJoints; ++joint)
        joints.push_back({dice.between(0.3, 0.7), 1 - 0.92 * joint / kJoints});
    return halo(kCyan.lighter(0.6)) + polyline(joints).stroke(kWhite, 10).glow(kCyan, 12);
}

/// Solid on the left, and billowing out on the right.
Art cloudBank()
{
    Dice dice(4);
    Art bank = fill(0x1a2233).box(0, 0, 760, kCloudBank.height);
    for (int billow = 0; billow < 70; ++billow) {
        // Every billow takes three numbers from the dice: shade, height and size. Changing their
        // order or number alters all the later billows.
        const Color shade = Color(0x1a2233).mixed(0x66748f, dice.between(0, 0.8));
        // Ten columns run leftwards and seven rows upwards, using whole-number division. Billow 23
        // is in column 3 and row 2: x is 780 - 255 = 525, and y is 210, give or take 30. A billow
        // is at most 240 across, so the first column reaches 780 + 120 = 900, the edge of the
        // bank.
        const double x = 780 - billow % 10 * 85, y = billow / 10 * 105 + dice.between(-30, 30);
        bank += fill(radial({shade, shade.alpha(0.85), shade.alpha(0)})).at(x, y, dice.between(180, 240));
    }
    return bank;
}

void describeStorm(const Folder& pack, const Sheet& sheet, const Look& look)
{
    Art clouds;
    // Dividing by 6.0 keeps the fraction and spreads the seven clouds from edge to edge. Odd ones
    // hang 0.06 lower.
    for (int index = 0; index < 7; ++index)
        clouds += cloud(0x2b3550).part(index / 6.0, 0.97 - index % 2 * 0.06, 0.3, 0.24);
    pack.picture("bg_free_spin.png", kScreen, backdrop(atNight(look, 0x4a68b0)) + clouds + vignette());
    pack.picture("lightning_left.png", {360, 560}, lightning(1));
    pack.picture("lightning_right.png", {360, 560}, lightning(2));
    pack.picture("dark_clouds_left.png", kCloudBank, cloudBank());
    pack.picture("dark_clouds_right.png", kCloudBank, cloudBank().flipped());
    // The seed is a whole number, so times of 0, 1/3 and 2/3 give seeds 3, 4 and 5, apart from the
    // 1 and 2 used for the large bolts.
    sheet.frames("lightning_%d.png", 0, 2, {200, 300}, [](double time) { return lightning(3 + time * 3); });
    for (int index = 0; index < 3; ++index)
        pack.sound("lightning_" + std::to_string(index),
                   cue(Cue::Explosion, index).pitched(-6 - 2 * index).volume(0.4));
}

void describe(Catalogue& catalogue)
{
    const Look& look = looks::kViking;
    // The constants are ids from the rules and do not describe the pictures: kSnake is a shield
    // and kTiger a wolf. Pay table entries are found by these ids.
    const std::vector<ReelSymbol> symbols = {
        {kDiamond, "viking_item_0.png", letter("J", look.face)},
        {kClub, "viking_item_1.png", letter("Q", look.face)},
        {kHeart, "viking_item_2.png", letter("K", look.face)},
        {kSpade, "viking_item_3.png", symbol("🍖")},
        {kFruit, "viking_item_4.png", symbol("🍺")},
        {kSnake, "viking_item_5.png", symbol("🛡️")},
        {kParrot, "viking_item_6.png", symbol("🪓", kGreen)},
        {kTiger, "viking_item_7.png", symbol("🐺", kTeal)},
        {kGorilla, "viking_item_8.png", symbol(look.hero, kRed)},
        {kWild, "viking_item_9.png", labelled("⚡", "WILD", kPurple)},
        {kBonus, "viking_item_10.png", labelled("⛵", "BONUS", kBlue)},
    };

    const Folder pack = catalogue.pack("viking");
    const Sheet sheet = pack.sheet("viking");
    // A copy, so the darker reels affect this frame and leave the shared look as it was.
    Look dusk = look;
    dusk.reel = 0x1c3a54;
    pack.picture("bg.png", kScreen, backdrop(look));
    pack.picture("viking_frame.png", {960, 640},
                 glassFrame(dusk, kWindow, 0.45) + logo(look, true).at(480, 128, 320, 38));
    pack.picture("pop_dlg.png", kSlidingPanel, slidingPanel(look));
    pack.particles("scatter_particle", sparkTrail());
    describeStorm(pack, sheet, look);

    sheet.symbols(symbols, kCell);
    addHighlight(sheet, kCell, "choose_frame.png");
    sheet.frame("clear.png", {2, 2}, {});
    // These lie 30 below the middle of the wild, over its word.
    sheet.frames("wild_%d.png", 0, 7, {172, 96}, glinting(button("WILD", kOrange, 12).at(86, 32, 166, 54)));
    sheet.frame("freespin_awards.png", {500, 46}, freeSpinsAwarded(look));
    sheet.frame("click_start_bonus.png", {260, 46}, tapToStart());
    sheet.frame("creditswon.png", {420, 68}, creditsWon(look));

    addPayTable(pack, look, kRules, symbols,
                {{symbolWithId(symbols, kWild), "WILD", "Stands in for every symbol but the bonus."},
                 {symbolWithId(symbols, kGorilla), "BOTH WAYS", "The chieftain pays from the right as well."},
                 {symbolWithId(symbols, kBonus), "FREE SPINS",
                  "Exactly 3, 4 or 5 anywhere win 10, 25 or 100 free spins, and can do so again."}},
                4);
}

const Theme theme(describe);

} // namespace
} // namespace art
