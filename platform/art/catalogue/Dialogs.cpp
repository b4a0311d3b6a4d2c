// The sign-in and loading screens, and the boxes, buttons and fonts that every dialog is made of.

#include "art/Theme.h"
#include "art/catalogue/shared/Blackboard.h"

namespace art {
namespace {

using looks::kHouse;

Art loadingScreen()
{
    // Each of the three reels is a strip with a seven on it, and the gaps between them show the
    // panel behind.
    const Art sevens = row(std::vector(3, reelStrip(kCream) + letter("7", kRed, kSlanted)), 6);
    // The insets nest the parts: the bulbs run 19 inside the panel's edge and the reels start at
    // 34, with their golden rim 3 further out than the reels.
    const Art machine =
        panel(kRed.darker(0.2), kGold, 30) + bulbs(0, 9).inset(19) + (sevens + rim(kGold, 4, 10).inset(-3)).inset(34);
    const auto mascot = [](const Look& look, double degrees) {
        return emoji(look.hero).turned(degrees).outlined(kWhite, 2).shadow(8);
    };
    // The sum is painted from back to front. The dark fade over the lowest 190 comes before the
    // mascots, coins and machine, so it dims the landscape and not them. The coin piles come
    // before the machine, which therefore hides their inner ends.
    return landscape(kHouse) + (rays(kGold.alpha(0.4), 24) + halo(kPink.alpha(0.55))).at(570, 350, 1000) +
           fill({kInk.alpha(0), kInk.alpha(0.9), kInk}).box(0, 0, kScreen.width, 190) +
           mascot(looks::kAladdin, -8).at(270, 350, 170) + mascot(looks::kJurassic, 8).at(875, 350, 170) +
           coinPile(9).at(330, 250, 210) + coinPile(7).flipped().at(815, 250, 210) +
           machine.shadow(14).at(570, 280, 400, 200) + gem(kCyan).turned(-18).at(215, 185, 76) +
           gem(kPink).turned(14).at(925, 185, 70) + logo(kHouse).at(570, 510, 680, 190) +
           ribbon("CASINO SLOTS").at(570, 398, 340, 62) + strewn(sparkle(kGold), 16, 38, 4).at(570, 400, 860, 400);
}

/// Eight lights that fade away behind the first; the game turns it.
Art spinner()
{
    Art lights;
    // Each light is first placed near the top and then turned, which carries it round the centre
    // of the picture. Eight steps of 45 degrees close the circle. The last light has an opacity of
    // 0.23 and a size of 0.154, both still above zero; more lights would need smaller steps.
    for (int i = 0; i < 8; ++i)
        lights += ball(kGold).opacity(1 - i * 0.11).part(0.5, 0.86, 0.28 - i * 0.018).turned(-45 * i);
    return lights;
}

Art titlePlate()
{
    const Art plate = rounded(24).fill({0xe0409f, 0xa01a86, 0x5e0d66}).inset(2) +
                      rounded(18).fill({kWhite.alpha(0.3), kWhite.alpha(0.04)}).part(0.5, 0.7, 0.97, 0.4) +
                      rim(kGold, 7, 26);
    // The plate fills 30 to 104 of the frame's height of 110, which leaves space below it for the
    // shadow.
    return plate.box(3, 30, 694, 74).shadow(5);
}

Art toggle(bool on)
{
    // The knob is placed in fixed units that fit a frame of 150 by 48: its centres at 124 and 26
    // are mirror images, and the word takes the side that the knob leaves free.
    const Art knob = glossy(kSilver, kPill, kSilver);
    if (on)
        return glossy(kGreen) + caption("ON").part(0.36, 0.5, 0.4, 0.48) + knob.at(124, 24, 48);
    return well() + caption("OFF", kGrey.lighter(0.4)).part(0.63, 0.5, 0.44, 0.48) + knob.at(26, 24, 48);
}

Art stranger()
{
    // The shoulders are an ellipse centred almost on the lower edge, so only its upper part shows.
    // Both ellipses are coloured as one figure afterwards, which lets a single gradient run from
    // head to shoulders. All is in fractions, so the same drawing serves at 150, 140 and 70.
    const Art figure = ellipse().fill().part(0.5, 0.6, 0.38, 0.42) + ellipse().fill().part(0.5, 0.04, 0.8, 0.66);
    return fill({kCyan, kBlue, kBlue.darker(0.3)}) + figure.filled({kWhite, 0xc4dcff}).shadow(4, 0.3);
}

Art listRow(Color color)
{
    // The row keeps its full width but gives up 1.5 above and below, so stacked rows show a gap of
    // 3 between them.
    return rounded(10).fill({color.lighter(0.1), color.darker(0.12)}).inset(0, 1.5) +
           rounded(10).stroke({kWhite.alpha(0.22), kWhite.alpha(0.03)}, 1).inset(0, 1.5);
}

/// The clear space above it puts its title exactly under that of the dialog which it opens.
Art optionsPanel()
{
    return panel().box(0, 0, 692, 528) + blackboard(10).box(26, 44, 640, 42);
}

void describe(Catalogue& catalogue)
{
    const Folder images = catalogue.folder("ui/images");
    images.picture("loading_bg.png", kScreen, loadingScreen());
    images.picture("loading_icon.png", {40, 40}, spinner());
    images.picture("loading1.png", {52, 52}, circle().fill(kInk.alpha(0.6)) + spinner().inset(2));
    images.picture("loading_txt.png", {180, 44}, caption("Loading...").inset(2));
    images.picture("lobby.png", {140, 62}, button("LOBBY", kBlue).box(0, 0, 140, 54));
    // The colour is the same everywhere, so a single pixel is enough at whatever size it is
    // stretched to.
    images.picture("black_p.png", {1, 1}, fill(kBlack.alpha(0.65)));
    images.picture("personal_bg.png", {692, 470}, panel());
    images.picture("personal_bg2.png", {692, 586}, optionsPanel());
    images.picture("download_progress_bg.png", {520, 44}, well());
    // The bar is 12 smaller than its well both ways, which leaves an edge of 6 all round when it
    // is centred there.
    images.picture("download_progress.png", {508, 32}, bar());
    images.picture("default_avatar.png", {150, 150}, stranger());
    images.picture("popup/cell_bg1.png", {640, 60}, listRow(0x35177a));
    images.picture("popup/cell_bg2.png", {640, 60}, listRow(0x4a2399));
    images.font("popup/titlefont", 39,
                {.fill = {kWhite, kGold.lighter(0.5), kGold}, .outline = 0x45063f, .depth = 0.04});
    catalogue.folder("ui/font").font("Arial-BoldMT", 27, flat(kWhite, kPlain));

    const Sheet parts = images.sheet("vlm_social");
    parts.frame("pop_title.png", {700, 110}, titlePlate());
    parts.frame("pop_close.png", {54, 54}, closeButton());
    parts.frame("tab_btn.png", {206, 54}, glossy(kGreen.darker(0.15)));
    parts.frame("btn_on.png", {150, 48}, toggle(true));
    parts.frame("btn_off.png", {150, 48}, toggle(false));
    parts.frame("default_avatar.png", {140, 140}, stranger());
    images.sheet("main_sceen").frame("head_default.png", {70, 70}, stranger());
}

// The constructor runs while the program starts and is given describe, which has no other caller
// here.
const Theme theme(describe);

} // namespace
} // namespace art
