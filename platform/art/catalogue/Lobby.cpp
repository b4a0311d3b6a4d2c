// The lobby: its bars, the tiles of the games, and the timed bonus.

#include "art/Theme.h"

namespace art {
namespace {

using namespace looks;

constexpr Size kTile{257, 390};
// Shared by the frames of the bottom bar that stand side by side. Their parts are placed at fixed
// heights, many at 43, the middle of 86, so a new height means moving those too.
constexpr int kBarButtonHeight = 86;
// Sets the number of lights, the number of `bonus_` frames and the level at which the picture
// changes.
constexpr int kBonusLevels = 5;

struct Tile {
    std::string name;
    // A reference, so the Look must outlive the Tile. The table below refers to the named looks
    // and copies none of them.
    const Look& look;
};

// clang-format off
const Tile kMachines[] = {
    {"aladdin", kAladdin}, {"cowboy", kCowboy},     {"black_knight", kBlackKnight}, {"miner", kMiner},
    {"eismeer", kEismeer}, {"elf", kElf},           {"arthur", kArthur},            {"viking", kViking},
    {"ufo", kUfo},         {"zombie", kZombie},     {"red_hat", kRedHat},           {"candy", kCandy},
    {"circus", kCircus},   {"jurassic", kJurassic}, {"fruit", kFruit},              {"egypt", kEgypt},
};
// clang-format on

Art playable(const Look& look)
{
    // Half of 257 is 128.5; dividing by 2.0 keeps the fraction whatever type the width has.
    return poster(look) + button("PLAY").at(kTile.width / 2.0, 44, 132, 44);
}

Art comingSoonTile()
{
    const Art stage = curtain(kRed.darker(0.2), 7) + halo(kGold.alpha(0.45)).part(0.5, 0.6, 1.1, 0.7);
    // The stage is clipped to rounded corners before the rim goes over it, or its square corners
    // would stick out.
    return (stage.clippedTo(rounded(24).fill().inset(2)) + rim(kGold, 9, 26)).inset(6).shadow(5) +
           title("?").part(0.5, 0.64, 0.5, 0.36) + title("COMING\nSOON").part(0.5, 0.26, 0.72, 0.24);
}

void describeTiles(const Folder& images)
{
    // The name is part of both file names, as in item_ufo.png and item_ufo_gray.png. The gray
    // picture starts from the bare poster, so it has no PLAY button.
    for (const auto& [name, look] : kMachines) {
        images.picture("item_" + name + ".png", kTile, playable(look));
        images.picture("item_" + name + "_gray.png", kTile, poster(look).disabled());
    }
    images.picture("item_coming.png", kTile, comingSoonTile());

    // `describeTitleBar` and `describeBottomBar` ask for a sheet by this same name, so the
    // spelling must change in all three places or in none.
    const Sheet sheet = images.sheet("main_sceen");
    sheet.frame("lock.png", {177, 60}, well(16).box(14, 6, 163, 48) + symbol("🔒").at(28, 30, 64));
    sheet.frame("preview.png", {84, 84}, button(playSign(), kOrange));
    sheet.frame("arrow.png", {44, 76}, arrow());
    sheet.frame("arrow_gray.png", {44, 76}, arrow().disabled());
    sheet.frame("coming_soon.png", {84, 84}, badge("MORE\nSOON", kPink));

    // The leader of a machine's tournament: the pan holds avatar and name, the ribbon blinks above it.
    const Art leader = ribbon("LEADER").box(28, 20, 144, 32);
    sheet.frame("rank_king_pan.png", {176, 52}, well(10));
    sheet.frame("rank_king_star.png", {64, 40}, emoji("👑").outlined(kInk, 1).at(30, 22, 34));
    sheet.frame("rank_king_normal.png", {185, 60}, leader);
    // Has the same size and ribbon position as the normal frame, so the two can alternate without
    // a shift. The ribbon leaves 8 free above and 13 on the right, enough for the glow of 6.
    sheet.frame("rank_king_highlight.png", {185, 60}, leader.tinted(kYellow, 0.15).glow(kYellow, 6));
}

/// A recess for an amount, between what it counts and the button that buys more.
Art purse(const Art& icon)
{
    // Measures from the width and height it is given, so one drawing serves both purses. The icon
    // stays at the left end and the button 25 from the right: at 275 for a width of 300, at 171
    // for 196.
    return sized([=](double width, double height) {
        return well().box(14, 4, width - 18, height - 8) + icon.at(height / 2, height / 2, height - 4).shadow(2) +
               button(plusSign(), kGreen).at(width - 25, height / 2, height - 8);
    });
}

void describeTitleBar(const Folder& images)
{
    const Sheet sheet = images.sheet("main_sceen");
    sheet.frame("credits_bg.png", {300, 56}, purse(coin()));
    sheet.frame("gems_bg.png", {196, 56}, purse(gem()));
    sheet.frame("main_logo.png", {256, 64}, logo(kHouse));
    sheet.frame("trophy.png", {52, 52}, button(emoji("🏆").scaled(1.15), kPurple));
    sheet.frame("message.png", {52, 52}, button(emoji("✉️").scaled(1.1), kBlue));
    sheet.frame("option.png", {52, 52}, button(emoji("⚙️").tinted(kWhite, 0.75).scaled(1.15).shadow(2), kBlue));
    sheet.frame("msg_tip_bg.png", {34, 34}, circle().fill(kWhite) + circle().fill(candy(kRed)).inset(2));

    // The bar starts at 16 while the icon is centred at 30, so the icon overhangs its left end.
    const auto offer = [](const Art& icon, const char* words, Color color) {
        return glossy(color).box(16, 4, 184, 48) + caption(words).at(124, 28, 126, 26) + symbol(icon).at(30, 30, 66);
    };
    sheet.frame("free_coins.png", {200, 60}, offer(coinPile(4).scaled(1.3), "FREE COINS", kOrange));
    images.picture("big_bonus_btn.png", {200, 60}, offer(emoji("🎁"), "BIG BONUS", kPink));
}

Art playerPlate()
{
    // This square is cut right through the plate and its border, which leaves a transparent
    // opening. The second rim, 76 against 68, is laid around the cut edge afterwards.
    const Art window = rounded(10).fill().at(44, 43, 68);
    return (panel(kHouse.main, kGold, 16) + rim(kGold, 5.5, 16).inset(1, 1.5)).without(window) +
           rim(kGold, 5, 13).at(44, 43, 76);
}

/// A gift over a row of lights, one more of them lit for each level.
Art bonusLevel(int level)
{
    std::vector<Art> lights;
    // Level 0 lights one ball and level 4 lights all five, because the comparison includes the
    // level itself.
    for (int i = 0; i < kBonusLevels; ++i)
        lights.push_back(i <= level ? ball(kYellow).outlined(kInk, 1) : circle().fill(kInk.alpha(0.7)));
    // The last level swaps the gift for a money bag: 4 + 1 is no longer below 5.
    return symbol(level + 1 < kBonusLevels ? "🎁" : "💰").at(42, 49, 64) + row(lights, 2).at(42, 15, 58, 10);
}

Art bonusButton(const char* words, Color color)
{
    // Words and recess keep to the right of x = 80, which leaves space at the left for a
    // `bonusLevel` frame, 78 wide. The recess is drawn empty.
    return glossy(color, 16) + caption(words).at(164, 63, 164, 22) + well(10).at(164, 30, 168, 38);
}

void describeBottomBar(const Folder& images)
{
    const Sheet sheet = images.sheet("main_sceen");
    sheet.frame("avatar_bg.png", {268, kBarButtonHeight}, playerPlate());
    sheet.frame("xp_progress_bg.png", {148, 26}, well());
    sheet.frame("xp_progress.png", {141, 18}, bar().box(2, 0, 139, 18));
    sheet.frame("xp_star.png", {42, 42}, goldStar());
    sheet.frame("main_friends_btn.png", {188, kBarButtonHeight},
                glossy(kBlue, 16) + symbol("👫").at(42, 43, 68) + caption("FRIENDS").at(125, 43, 100, 28));
    sheet.frame("main_reward_btn.png", {212, kBarButtonHeight},
                glossy(kPurple, 16) + symbol("🎡").at(44, 43, 76) + caption("REWARDS").at(140, 58, 116, 26) +
                    well().at(150, 22, 100, 28) + symbol("🎟️").at(104, 23, 42));
    sheet.frame("main_bonus_btn.png", {264, kBarButtonHeight}, bonusButton("NEXT BONUS", kOrange.darker(0.15)));
    sheet.frame("collect_bonus.png", {264, kBarButtonHeight}, bonusButton("COLLECT!", kGreen));
    // Counts from 0, so the frames are bonus_0.png to bonus_4.png.
    for (int level = 0; level < kBonusLevels; ++level)
        sheet.frame("bonus_" + std::to_string(level) + ".png", {78, 80}, bonusLevel(level));
}

Art ticket()
{
    return emoji("🎟️").turned(-14).outlined(kInk, 1.5).shadow(4);
}

void describeWinPopup(const Folder& popup)
{
    // The ribbon takes the full 470 while the panel is 24 narrower on each side, so its ends
    // overhang. It also rises above the panel's top at 420, which is why the picture is 450 high.
    popup.picture("you_win.png", {470, 450},
                  panel().box(24, 0, 422, 420) + well().at(235, 158, 280, 48) +
                      ribbon("YOU WIN!").at(235, 404, 470, 90));
    popup.picture("win_shine.png", {240, 240}, rays(kGold.lighter(0.4), 14) + halo(kGold.alpha(0.7)));
    popup.picture("win_credits.png", {170, 170}, coinPile(9));
    // The second ticket is drawn over the first, lower and further right, so both can be seen.
    popup.picture("win_tickets.png", {170, 150}, ticket().at(72, 86, 120) + ticket().at(98, 62, 120));
}

void describe(Catalogue& catalogue)
{
    const Folder images = catalogue.folder("ui/images");
    // The lower strip begins at -4, which puts its bottom edge outside the picture and leaves 96
    // of it in view, 10 more than `kBarButtonHeight`.
    images.picture("main_bg.png", kScreen,
                   landscape(kHouse) + strip().box(0, 574, kScreen.width, 70).shadow(8) +
                       strip().box(0, -4, kScreen.width, 100));
    describeTiles(images);
    describeTitleBar(images);
    describeBottomBar(images);
    describeWinPopup(images.folder("popup"));
    // Every screen loads these two; other themes fill them.
    images.sheet("common");
    images.sheet("bottom_bar");

    const Folder fonts = catalogue.folder("ui/font");
    // Options that aren't named in the braces keep their defaults.
    fonts.font("bonus_font", 28, {.fill = {kWhite, kGold.lighter(0.4)}});
    fonts.font("control_bar_level", 18, {.outlineWidth = 0.12});

    const Folder particles = catalogue.folder("ui/particle");
    particles.picture("particleTexture.png", {48, 48}, halo(kWhite.alpha(0.5)) + sparkle());
    particles.picture("penqian.png", {80, 80}, coin());
    particles.picture("pay_gem.png", {80, 80}, gem());
    // Refers to the texture by file name, so it must match the picture described above.
    particles.particles("lobby", fireflies(), "particleTexture.png");
}

// Stands last because objects in a file are initialised from top to bottom: `kMachines`, which
// holds strings, is ready before this constructor receives `describe`.
const Theme theme(describe);

} // namespace
} // namespace art
