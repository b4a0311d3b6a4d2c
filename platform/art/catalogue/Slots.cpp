// What every slot machine shows: the control pane, the popups, and their fonts and effects.

#include "art/Theme.h"

namespace art {
namespace {

const Look& kLook = looks::kHouse;

/// The controls lie in a strip 960 wide in the middle of the panel.
Art bottomPanel()
{
    // `left` is the edge of the well, and the name stands a fixed 30 points inside it. BET ends at
    // 550 and WIN starts at 554, so a wider BET would run into its neighbour.
    const auto counter = [](const char* name, double left, double width) {
        return well(12).box(left, 59, width, 39) + caption(name, metal()).at(left + 30, 78, 40, 18);
    };
    const Art controls = well(12).box(40, 59, 216, 39) + coin().at(46, 79, 42) + counter("BET", 310, 240) +
                         counter("WIN", 554, 236) + well().box(54, 2, 248, 40) + goldStar().at(24, 25, 50);
    // The box maps the 960 points of the controls one to one and shifts them by 90. That number is
    // fixed, while the strip follows `kScreen.width`, so another screen width needs a new one to
    // keep them in the middle.
    return strip(kLook.main.darker(0.35)).box(0, -6, kScreen.width, 114) + controls.box(90, 0, 960, 108);
}

void describeControlPane(const Folder& images)
{
    images.picture("bottom_panel.png", {kScreen.width, 108}, bottomPanel());

    // The same pairing as `addFrames` further down, but for pictures in files of their own instead
    // of frames in a sheet. A button has to stay with the helper that matches how it is stored.
    const auto addFiles = [&](const std::string& name, Size size, const Art& art) {
        images.picture(name + ".png", size, art);
        images.picture(name + "_disable.png", size, art.disabled());
    };
    addFiles("spin_btn", {160, 68}, button("SPIN", kGreen, 20));
    addFiles("autospin_btn", {160, 31}, button("AUTO SPIN", kOrange, 12));
    // The empty well on the right is 26 across. The ball of `turbo_select.png` is 34 less 7 on
    // each side, so 20, and would fit into it with its glow spilling over.
    images.picture("turbo_btn.png", {160, 68},
                   glossy(kPurple, 20) + caption("TURBO").at(64, 35, 100, 32) + well().at(136, 32, 26));
    images.picture("turbo_select.png", {34, 34}, halo(kGreen) + ball(kGreen).inset(7));
    images.picture("stop_btn.png", {97, 35}, button("STOP", kRed, 12));
    images.picture("autospin_count_bg.png", {61, 32}, well(10));
    images.picture("autospin_time_bg.png", {170, 304}, panel(kLook.main, kGold, 14));
    images.picture("autospin_time_btn.png", {158, 41}, glossy(kBlue, 12));

    const Sheet sheet = images.sheet("bottom_bar");
    const auto addFrames = [&](const std::string& name, Size size, const Art& art) {
        sheet.frame(name + ".png", size, art);
        sheet.frame(name + "_disable.png", size, art.disabled());
    };
    addFrames("add_coins_btn", {44, 39}, button(plusSign(), kGreen, 12));
    addFrames("add_bet_btn", {118, 50}, button("BET +", kBlue, 16));
    addFrames("reduce_bet_btn", {118, 50}, button("BET −", kBlue, 16));
    addFrames("pay_table_btn", {236, 50}, button("PAY TABLE", kPurple, 16));
    addFrames("to_lobby_btn", {80, 46}, button("LOBBY", kBlue, 14));
    // This button is drawn without a disabled twin, so it goes straight to the sheet.
    sheet.frame("free_spin_btn.png", {162, 104},
                glossy(kPink, 20) + well(14).at(76, 73, 96, 44) + caption("FREE SPINS").at(81, 29, 136, 26));
    sheet.frame("progress.png", {240, 32}, bar().inset(2));
}

void describePayTable(const Folder& images)
{
    images.picture("paytable_bg.png", {847, 500}, panel(kLook.main.darker(0.3)));
    const Sheet sheet = images.sheet("common");
    sheet.frame("paytable_home.png", {221, 52}, button("BACK TO GAME"));
    // The sign is mirrored before it goes into the button, so the button's own shading stays the
    // same for both directions.
    sheet.frame("paytable_left.png", {63, 52}, button(playSign().flipped(), kBlue, 16));
    sheet.frame("paytable_right.png", {63, 52}, button(playSign(), kBlue, 16));
}

Art levelUpPanel()
{
    // The coin piles lie 186 points to either side of the middle, x = 361, and the right one is
    // mirrored to match. The ribbon and the star come later and so lie over the marquee. The halo
    // ends at 412 + 108 = 520, exactly the top of the picture.
    return marquee(kLook).box(91, 10, 540, 390) + coinPile(6).at(175, 240, 130) +
           coinPile(6).flipped().at(547, 240, 130) + ribbon("LEVEL UP!").at(361, 118, 470, 92) +
           halo(kGold).at(361, 412, 216) + goldStar().at(361, 420, 196);
}

void describeCelebrations(const Folder& images)
{
    const Sheet sheet = images.sheet("bigwin");
    // The coins are added first, so the marquee hides their lower part and they seem to rise from
    // behind it.
    sheet.frame("big_win_bg.png", {680, 470},
                coinPile(9).at(340, 385, 300, 165) + marquee(kLook).box(10, 10, 660, 320) +
                    well(24).at(340, 246, 570, 100));
    // Two pictures that make the words blink: gold with a red glow at time 0, and pale yellow with
    // an orange glow after it. The inset leaves room for the glow.
    sheet.frames("big_win_%02d.png", 1, 2, {560, 130}, [](double time) {
        return title("BIG WIN", time == 0 ? kGold : kYellow.lighter(0.4)).inset(14).glow(time == 0 ? kRed : kOrange);
    });
    // The two bursts have different numbers of rays, 14 and 9, so they do not cover each other ray
    // for ray when laid together.
    sheet.frame("level_up_starburst_1.png", {420, 420}, rays(kGold.alpha(0.8), 14));
    sheet.frame("level_up_starburst_2.png", {420, 420}, rays(kPink.alpha(0.6), 9));

    images.picture("level_up.png", {722, 520}, levelUpPanel());
    // `y` is the bottom of the well, and the name is centred 33 above it, near the well's top
    // edge. With y = 104 the name ends at 146.5, just inside the frame's 150.
    const auto reward = [](const char* name, double y) {
        return caption(name, metal()).at(106, y + 33, 170, 19) + well().at(108, y, 208, 40);
    };
    sheet.frame("level_up_bonus.png", {224, 150}, reward("LEVEL BONUS", 104) + reward("NEW MAX BET", 26));
    sheet.frame("leveup_ok.png", {190, 64}, button("OK"));
    sheet.frame("slot_unlock.png", {330, 40}, ribbon("NEW SLOT UNLOCKED!", kGreen));

    images.picture("shine.png", {760, 760}, rays(kGold.darker(0.15), 18));
}

void describeEffects(const Folder& images, const Folder& particles)
{
    // The neon changes its colour and the bulbs change their state from one frame to the other, so
    // playing the two in turn makes the border flash.
    images.sheet("glow").frames("glow_%02d.png", 1, 2, {150, 132}, [](double time) {
        return neon(time == 0 ? kGold : kOrange) + bulbs(time > 0, 9).inset(4);
    });
    // The pink fades to clear towards the middle, which leaves the reel visible behind it. The
    // last argument of `strewn` changes with time: 0 gives 1, and 0.5 gives 2.5, cut to 2, plus 1,
    // so 3.
    images.sheet("starlight").frames("starlight_%d.png", 1, 5, {150, 624}, [](double time) {
        return fill(across({kPink.alpha(0.5), kClear, kClear, kPink.alpha(0.5)})) +
               strewn(sparkle(), 14, 44, static_cast<int>(time * 5) + 1);
    });

    particles.particles("penqian", fountain(), "penqian.png");
    particles.picture("star.png", {48, 48}, goldStar());
    // A copy of the fountain with a duration of its own; it has to be set before the effect is
    // handed over in the next line.
    Particles stars = fountain();
    stars.duration = 4;
    particles.particles("level_up", stars, "star.png");
    // A smaller halo on top of a large one gives a bright core with a soft edge.
    particles.picture("Phengodidae.png", {32, 32}, halo() + halo().inset(9));
    particles.particles("Phengodidae", fireflies(), "Phengodidae.png");
}

void describe(Catalogue& catalogue)
{
    // The popups, the control pane and the effects share this folder, so their file names must
    // differ from each other.
    const Folder images = catalogue.folder("ui/images");
    describeControlPane(images);
    describePayTable(images);
    describeCelebrations(images);
    describeEffects(images, catalogue.folder("ui/particle"));

    const Folder fonts = catalogue.folder("ui/font");
    // The number is the size of the letters. Without a third argument a font keeps the default
    // lettering; the others change just what they name.
    fonts.font("hot_font", 26);
    fonts.font("hot_freespin", 36, {.fill = metal()});
    fonts.font("show_money", 68, embossed());
    fonts.font("reward_font", 84, embossed());
    fonts.font("hobo_font", 60, {.face = kPlain});
}

const Theme theme(describe);

} // namespace
} // namespace art
