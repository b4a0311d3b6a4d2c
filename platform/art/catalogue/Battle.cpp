// The battle room: its reels and pay table, and the battle with its fighters, spells and report.

#include "art/catalogue/shared/ContestKit.h"
#include "server/rooms/ContestRules.h"

namespace art {
namespace {

using namespace server::contest_rules;

const Look& kLook = looks::kBattle;
constexpr Color kWood = 0x7a431c;
constexpr Color kStone = 0x2a1820;

// The order counts: fighter i becomes the frame "wow_role_" with i + 1, and the first two also
// serve as reel symbols. The array takes its length from the server's rules, so a larger count
// there needs more faces here, or the last entries would be null.
constexpr const char* kCharacters[kCharacterCount] = {"🧙🏼‍♂️",
                                                      "🧝🏻‍♀️",
                                                      "🥷",
                                                      "🧛🏻‍♂️",
                                                      "👹",
                                                      "🧟‍♂️",
                                                      "🧞‍♂️",
                                                      "🐲",
                                                      "🤴🏽",
                                                      "🦁",
                                                      "🧜🏼‍♀️",
                                                      "🐺"};

struct GearLook {
    const char *emoji, *name;
};
// Runs parallel to the server's `kGear`, entry by entry. The weapons hold places 0 to 3 and the
// armour 4 to 6, which the two calls of `gearPage` rely on.
constexpr GearLook kGearLooks[std::size(kGear)] = {{"🗡️", "DAGGER"},  {"🏹", "LONGBOW"}, {"🪓", "WAR AXE"},
                                                   {"🔱", "TRIDENT"},       {"🧥", "CLOAK"},   {"🛡️", "SHIELD"},
                                                   {"🥾", "SWIFT BOOTS"}};

std::string frameName(const std::string& stem, int number)
{
    return stem + std::to_string(number) + ".png";
}

// ---- Chests and gear -----------------------------------------------------------------------------------------------

Art chestPart(double radius)
{
    // The bands are square, so they are clipped to the rounded outline, or their ends could stick
    // out of it. The rim is added after the clipping and so keeps its full width.
    const Art band = fill(metal()).outlined(kInk, 2);
    return (rounded(radius).fill(candy(kWood)) + band.part(0.2, 0.5, 0.1, 1) + band.part(0.8, 0.5, 0.1, 1))
               .clippedTo(rounded(radius).fill()) +
           rim(kGold, 12, radius);
}

// Everything is placed on a canvas of 400 by 400, and the last line fits that to the real size.
// The result follows the width alone, which is why callers with an area of another shape ask for
// `square()`.
Art chest(bool open)
{
    const Art lock = rounded(14).fill(metal()).bevel(3).shadow() + circle().fill(kInk).part(0.5, 0.58, 0.3) +
                     fill(kInk).part(0.5, 0.36, 0.14, 0.34);
    const Art body = chestPart(18).at(200, 130, 320, 150);
    // The body is painted after the lid and hides its lower edge. Closed, the lid reaches from 175
    // to 325 and the body up to 205, so they overlap by 30. Open, the lid starts at 202, with the
    // glow and the coins in front of it.
    const Art lid = open ? (chestPart(40) + rounded(30).fill(kInk.alpha(0.7)).inset(14)).at(200, 282, 300, 160) +
                               halo(kGold).at(200, 215, 360, 240) + coinPile(9).at(200, 228, 270, 110)
                         : chestPart(56).at(200, 250, 330, 150);
    // The lock at 200 straddles the seam of the closed chest; on the open one it hangs at 170, on
    // the body.
    const Art whole = (lid + body + lock.at(200, open ? 170 : 200, 66, 80)).shadow(10);
    // At a width of 100 the drawing is laid out at 400 / 100 = 4 times the area and then scaled by
    // 0.25, so the fixed positions above still hold. The lambda keeps a copy of `whole`, because
    // it is called after this function has returned.
    return sized([whole](double width, double) { return whole.part(0.5, 0.5, 400 / width).scaled(width / 400); });
}

Art gearIcon(int index)
{
    // Tests in the same order as `effectOf`, so that colour and text speak of the same bonus.
    const Color color = kGear[index].attack ? kRed : kGear[index].defence ? kBlue : kGreen;
    return (circle().fill(radial({color.lighter(0.45), color.darker(0.45)})) + circle().stroke(metal(), 7) +
            emoji(kGearLooks[index].emoji).scaled(0.66).shadow(2))
        .square();
}

// Names one bonus only, the first that is not zero. Evasion is what remains and is not tested, so
// a new kind of bonus needs a case of its own before the last line. The percentages come from the
// server's rules and follow them.
std::string effectOf(const Gear& gear)
{
    if (gear.attack)
        return "Your hits do " + percentText(gear.attack) + " more damage.";
    if (gear.defence)
        return "You take " + percentText(gear.defence) + " less damage.";
    return "You dodge " + percentText(gear.evasion) + " of all hits.";
}

// Both ends are included, so the ranges of the pages have to meet without a gap: 0 to 3 and then 4
// to 6.
Art gearPage(int first, int last, const std::string& heading)
{
    std::vector<Feature> features;
    for (int i = first; i <= last; ++i)
        features.push_back({gearIcon(i), kGearLooks[i].name, effectOf(kGear[i])});
    return featuresPage(kLook, features, heading);
}

void describeGear(const Folder& pack)
{
    pack.picture("wow_treasure_close.png", {400, 400}, chest(false));
    pack.picture("wow_treasure_open.png", {400, 400}, chest(true));

    const Sheet sheet = pack.sheet("equipment_intro");
    // The panel starts at 30, which leaves a clear strip at the left of the frame.
    sheet.frame("wow_equipment_tips.png", {330, 116}, panel(kLook).box(30, 0, 300, 116));
    // These frames count from 0, unlike the fighters and the reel symbols, which count from 1.
    for (int i = 0; i < std::ssize(kGear); ++i) {
        sheet.frame(frameName("wow_equipment_", i), {150, 150}, gearIcon(i).inset(4));
        sheet.frame(frameName("wow_equipment_intro_", i), {270, 90},
                    title(kGearLooks[i].name, kGold, kLook.face).at(140, 66, 240, 30) +
                        paragraph(effectOf(kGear[i]), 19).at(140, 24, 250, 50));
    }
}

// ---- The slot room -------------------------------------------------------------------------------------------------

std::vector<ReelSymbol> reelSymbols()
{
    // A symbol's id is its place in this list, and its frame is one higher: the first is
    // "wow1.png" and the chest, with id 11, "wow12.png". A symbol put in between would shift the
    // id and the frame of all that follow.
    return numbered({letter("J"), letter("Q"), letter("K"), letter("A"), symbol("🧪"), symbol("🛡️"),
                     symbol("👹", kTeal), symbol(kCharacters[1], kGreen), symbol(kCharacters[0], kBlue),
                     labelled("🐲", "WILD", kPurple), labelled("⚔️", "BATTLE", kRed), halo(kGold) + chest(false)},
                    [](int id) { return frameName("wow", id + 1); });
}

/// The wheels' items in a battle, the wild last.
std::vector<Art> items(std::array<const char*, 9> characters, Color tile)
{
    // Places 0 to 4 get the plain tile and the later ones the coloured one. The picture at
    // `kWildItem` is left to the end and labelled, so that the position in the result is still the
    // item's id.
    std::vector<Art> pictures;
    for (int id = 0; id < kWildItem; ++id)
        pictures.push_back(id < 5 ? symbol(characters[id]) : symbol(characters[id], tile));
    pictures.push_back(labelled(characters[kWildItem], "WILD", kPurple));
    return pictures;
}

std::vector<Art> attackItems()
{
    return items({"🪨", "👊", "🏹", "🗡️", "🪓", "💣", "⚡", "☄️", "🐲"}, kRed);
}

std::vector<Art> treatItems()
{
    return items({"🍎", "🍞", "🍗", "🌿", "🍯", "🧪", "🍀", "💖", "👼"}, kGreen);
}

void describeRoom(const Folder& pack)
{
    // 585 by 330 is five columns of 117 and three rows of 110, the size given to the line marks
    // below. The symbols are 108 square and leave a little air between them.
    constexpr ReelWindow kWindow{186, 190, 585, 330};
    pack.picture("bg.png", kWidestScreen, landscape(kLook) + onWidestScreen(reelFrame(kLook, kWindow)));

    Art shelf = panel(kStone, kLook.trim, 16).at(476, 149, 480, 58);
    // The places lie at 306, 476 and 646, centred on the shelf at 476. The shelf ends at 716, so a
    // fourth place at 816 would miss it. The chests are only pale outlines that mark where one can
    // go.
    for (int place = 0; place < kMostChests; ++place)
        shelf += (well(12, kLook.trim) + chest(false).square().filled(kWhite.alpha(0.1)))
                     .at(306 + 170 * place, 149, 120, 46);
    const Art heading = logo(kLook, true).at(480, 574, 400, 70) + emoji("⚔️").shadow().at(236, 570, 66) +
                        emoji("🐲").shadow().at(722, 572, 74);
    // A piece of 720 by 524 round the point (495.5, 381), so it reaches from 135.5 to 855.5 across
    // and from 119 to 643 up. It is drawn in the coordinates of the background, and the reel
    // border here has to use the same window as the frame there.
    pack.picture("front_mb.png", {720, 524}, cutOut(shelf + reelBorder(kLook, kWindow) + heading, 495.5, 381));

    pack.sheet("wow").symbols(reelSymbols(), {108, 108});
    addLineMarks(pack, {117, 110});
    // The positions inside count from the corner of the box, so 285 is the middle of its 570. The
    // box leaves 24 of the picture free at the right.
    pack.picture("down_dlg_bg.png", {600, 330},
                 (marquee(kLook) + emoji("⚔️").glow(kGold).at(285, 232, 116) +
                  title("BATTLE!", kGold, kLook.face).at(285, 132, 400, 84) +
                  caption("Get ready to fight for the jackpot").at(285, 62, 450, 28))
                     .box(6, 4, 570, 320));
}

void describePayTable(const Folder& pack)
{
    const std::vector<ReelSymbol> symbols = reelSymbols();
    const Art chests =
        featuresPage(kLook,
                     {{chest(false).square(), "FIND",
                       "A treasure chest may turn up on any spin. You can hold " + std::to_string(kMostChests) + "."},
                      {chest(true).square(), "OPEN",
                       "Your chests open as the next battle begins. Their gear lasts for that battle."}},
                     "TREASURE CHESTS");
    // The shares and steps are read from the server's rules. Only the winners' share is a number;
    // the losers get what is left of it.
    const Art battle = featuresPage(
        kLook,
        {{emoji("⚔️"), "ATTACK",
          "Two teams spin the wheels. A win hits an enemy: the more it pays, the harder. Each step up in bet adds " +
              percentText(kPercentPerBetStep) + "."},
         {emoji("👼"), "HEAL", "A fallen fighter spins on as an angel, whose wins heal the weakest friend."},
         {emoji("🏆"), "WIN",
          "The last team standing shares " + percentText(kWinningTeamPercent) +
              " of the jackpot by score, and the other team the rest."}},
        "THE BATTLE");
    const Art tournament =
        featuresPage(kLook,
                     {{emoji("🎯"), "SCORE", "Damage that you deal, ward off or heal is your score in a battle."},
                      {emoji("👑"), "RANK",
                       "Your scores add up in the tournament, whose leaders share its prize. Pull the tab at the left "
                       "to see them."}},
                     "THE TOURNAMENT");
    // The weapon and armour pages together show each entry of `kGear` once. The item pages call
    // the dragon and the angel wild by name, so they have to match the last picture of
    // `attackItems` and `treatItems`.
    addPayPages(pack, {payPage(kLook, kPays, symbols), specialSymbolsPage(kLook, symbols, "battle"),
                       linesPage(kLook, tollvane::slots::kThirtyLines, 3), chests, gearPage(0, 3, "WEAPONS"),
                       gearPage(4, 6, "ARMOUR"), battle,
                       itemsPage(kLook, attackItems(), "Attack wheels, in line bets. The dragon is wild."),
                       itemsPage(kLook, treatItems(), "Healing wheels, in line bets. The angel is wild."),
                       itemLinesPage(kLook), tournament});
}

// ---- The battle ----------------------------------------------------------------------------------------------------

Art sigil(int points)
{
    // Only white lines and no fill, so that a caller can recolour it: the arena turns it to faint
    // gold, while the spells leave it white over a halo.
    return circle().stroke(kWhite, 3) + star(points, 0.55).stroke(kWhite, 3).inset(5) +
           circle().stroke(kWhite, 2).scaled(0.5);
}

void describeMachine(const Folder& pack, const Sheet& sheet)
{
    // Left, bottom, width and height of the opening for the wheels. The strips in the background
    // and the hole in the cabinet both have to fit it.
    constexpr ReelWindow kWindow{532, 202, 400, 352, 3};
    const auto ground = [](Color color) {
        return halo(color.alpha(0.55)) + ellipse().stroke(color.alpha(0.5), 3).inset(14);
    };
    Art arena = sigil(6).filled(kGold.alpha(0.22)).at(200, 300, 380) + ground(kCyan).at(200, 60, 420, 110) +
                ground(kRed).at(200, 460, 420, 110) + panel(kStone, kLook.trim, 16).at(474, 338, 76, 216) +
                caption("GEAR", metal()).at(472, 424, 48, 16) + fill(kStone).box(510, 180, 444, 400);
    // The steps are 60 and 56, so the heights are listed and not computed.
    for (const double y : {385, 325, 269})
        arena += well(kPill, kLook.trim).at(472, y, 52);
    for (int wheel = 0; wheel < 3; ++wheel)
        arena += reelStrip(kLook.reel.lighter(0.12)).at(586 + 143 * wheel, 378, 139, 360);
    // The dark veil lies between the two, so it dims the scenery and not the arena.
    pack.picture("fight_bg.png", kWidestScreen, landscape(kLook) + fill(kInk.alpha(0.4)) + onWidestScreen(arena));

    // The hole is cut out of the panel before the rim is added. The rim stands 6 outside the hole
    // on each side: 526 against 532, and 412 against 400. Cut afterwards, anything that reached
    // inward would be lost.
    const Art window = rounded(8).fill().box(kWindow.left, kWindow.bottom, kWindow.width, kWindow.height);
    const Art cabinet = panel(kLook).box(504, 10, 456, 590).without(window) +
                        rim(kLook.trim, 7, 12).box(526, 196, 412, 364) +
                        title("BATTLE", kLook.letters, kLook.face).at(732, 577, 200, 28) +
                        well().at(722, 167, 270, 36) + coin().at(596, 167, 40) +
                        figureWell("BET", 34).at(592, 110, 152, 30) + figureWell("WIN", 34).at(758, 110, 166, 30);
    // Centred at 732, the piece starts at 504, where the panel does, and ends at 960.
    pack.picture("fight_frame.png", {456, 602}, cutOut(cabinet, 732, 301));

    addRoundButton(sheet, "wow_spin", {168, 62}, button("SPIN", kGreen, 20));
    addRoundButton(sheet, "wow_max_bet", {96, 100}, button("MAX\nBET", kOrange, 22));
    addRoundButton(sheet, "wow_add_bet", {70, 56}, button(plusSign(), kBlue, 16));
    addRoundButton(sheet, "wow_reduce_bet", {78, 56}, button(minusSign(), kBlue, 16));
    addRoundButton(sheet, "wow_add_coins", {44, 44}, button(plusSign(), kGreen));

    const Sheet icons = pack.sheet("wow_icons");
    // The id goes into the name unchanged, so these frames count from 0. The two kinds differ in
    // size, 106 and 102.
    icons.symbols(numbered(attackItems(), [](int id) { return frameName("wow_attack_item_", id); }), {106, 106});
    icons.symbols(numbered(treatItems(), [](int id) { return frameName("wow_treat_item_", id); }), {102, 102});
}

void describeCountDown(const Folder& pack, const Sheet& sheet)
{
    // The shades run across each plank to make it look round. Seven planks with gaps of 3 share
    // the 440, about 60 each, and the dark ground shows through the gaps.
    const Art plank = fill(across({kWood.darker(0.35), kWood, kWood.lighter(0.1), kWood.darker(0.3)}));
    const Art strap = fill(metal(kGrey)).shadow(3) + row(std::vector(8, ball(kSilver).scaled(0.45).square()));
    // The straps at 70 and 320 lie 125 below and above the middle at 195, where the swords are.
    pack.picture("wow_wood_pan.png", {440, 390},
                 fill(kInk) + row(std::vector(7, plank), 3) + strap.at(220, 70, 440, 34) + strap.at(220, 320, 440, 34) +
                     emoji("⚔️").shadow().at(220, 195, 150));

    sheet.frame("count_down_bg.png", {340, 330}, star(13, 0.55).fill(kInk.alpha(0.75)) + halo(kOrange));
    // The disc is 216 across and set a little high, with 17 free below it and 7 above, which
    // leaves room for the shadow.
    sheet.frame("count_down_pan.png", {230, 240},
                (circle().fill(radial({kLook.main, kInk})) + rim(kGold, 10, 110)).shadow(4).at(115, 125, 216));
    sheet.frame("count_down_circle_big.png", {184, 184}, around(sparkle(kGold), 12, 28));
    sheet.frame("count_down_circle_small.png", {132, 132}, around(ball(kOrange), 8, 12));
    for (int number = 1; number <= 3; ++number)
        sheet.frame(frameName("count_down_", number), {80, 92}, title(std::to_string(number)));
}

void describeFighters(const Folder& pack, const Sheet& sheet)
{
    constexpr Size kCard{112, 132};
    // Shared by fighters and angel, so that one card can replace another without a jump.
    const auto role = [](const char* character, Color aura) {
        return halo(aura).at(56, 74, 112) + emoji(character).outlined(kInk, 2).at(56, 78, 96);
    };
    const Sheet roles = pack.sheet("roles");
    // Frames count from 1: the first face is "wow_role_1.png".
    for (int i = 0; i < kCharacterCount; ++i)
        roles.frame(frameName("wow_role_", i + 1), kCard, role(kCharacters[i], kCream.alpha(0.5)));
    roles.frame("wow_angle_girl.png", kCard, role("👼", kCyan));
    roles.frame("wow_role_back.png", kCard, panel(kLook.main, kGold, 12) + well(6).at(56, 76, 68));
    // The arrow takes up only the lowest 33 of the 76; the space above it is left clear.
    pack.picture("self_arrow.png", {44, 76}, arrow(kGreen.lighter(0.3)).turned(-90).at(22, 17, 32));

    // Just what the rim of `wow_blood_bg.png` leaves open: 78 - 2 * 3 = 72 and 18 - 2 * 3 = 12. A
    // change to the rim has to change the bars too.
    constexpr Size kBar{72, 12};
    sheet.frame("wow_blood_bg.png", {124, 30},
                rim(kGold, 3, 6).at(82, 15, 78, 18) + emoji("❤️").shadow(1).at(32, 15, 26));
    sheet.frame("wow_blood_red.png", kBar, fill(candy(kRed.lighter(0.1))));
    sheet.frame("wow_blood_red_dark.png", kBar, fill(kRed.darker(0.5)));
    // The frame is 16 high with the lowest 4 clear, so a bar placed by its middle sits 2 higher
    // than the others.
    sheet.frame("wow_blood_black.png", {72, 16}, fill(kInk).box(0, 4, 72, 12));
    sheet.frame("wow_card_shine.png", {170, 170}, halo() + rays(kWhite, 10));
    sheet.frame("wow_fight_jackpot.png", {260, 96}, jackpotBox(kLook, 146, 30));
    sheet.frame("recover_tips.png", {720, 64},
                panel(kTeal.darker(0.4), kGold, 18) + emoji("👼").at(44, 32, 44) +
                    caption("You have fallen. Spin on to heal your team!").at(384, 33, 600, 28));

    // Rays and sparkles both come in sevens, so the picture looks the same after each seventh of a
    // turn. The dark middle is painted last and covers the inner ends of the rays.
    const Art vortex = halo(kPurple) + rays(kPink, 7).blurred(3) + around(sparkle(kCyan), 7, 34).scaled(0.72) +
                       halo(kBlack).scaled(0.9) + circle().fill(kBlack).scaled(0.36).glow(kPink, 12);
    pack.sheet("blackhole").frames("wow_blackhole_%d.png", 0, 22, {280, 280}, [vortex](double time) {
        // A full run turns by two sevenths, about 103 degrees, which the sevenfold shape cannot be
        // told from none. The 23 frames stop one step of 4.5 degrees short of it, so the loop
        // closes smoothly. Another number of rays would need another angle.
        return vortex.turned(time * 360 * 2 / 7);
    });
}

// No texture is named for the five balls, so each brings its own: "ice_ball.plist" comes with
// "ice_ball_spark.png". They differ in colour alone.
void describeSpells(const Folder& effects)
{
    effects.particles("rocketing", fireball(kBlue));
    effects.particles("red_fire_ball", fireball(kOrange));
    effects.particles("ice_ball", fireball(kCyan));
    effects.particles("thumb_ball", fireball(kYellow));
    effects.particles("star_ball", fireball(kPink));
    effects.picture("mf1.png", {130, 130}, (halo().opacity(0.6) + sigil(5)).inset(10).glow(kWhite, 6));
    effects.picture("mf2.png", {130, 130}, (halo().opacity(0.6) + sigil(8)).inset(10).glow(kWhite, 6));
    // Runs from clear to full red, with only a quarter of the strength halfway, so the colour
    // gathers at one end.
    effects.picture("red_dot.png", {128, 128}, fill(radial({kRed.alpha(0), kRed.alpha(0.25), kRed})));
    // Both fonts share size and outline and differ in their fill, so numbers set in either take
    // the same room. The 44 is what counts; `font` writes it over the size in the lettering.
    effects.font("blood_font", 44, {.fill = {kYellow, kOrange}, .outlineWidth = 0.13});
    effects.font("blood_font_add", 44, {.fill = {kWhite, kGreen}, .outlineWidth = 0.13});
}

void describeEnd(const Folder& pack, const Sheet& sheet)
{
    pack.picture("you_win.png", {640, 520},
                 rays(kGold).at(320, 310, 420) + emoji("🏆").shadow().at(320, 350, 220) +
                     ribbon("YOU WIN!").at(320, 190, 580, 130));
    pack.picture("you_lose.png", {640, 440},
                 emoji("💀").shadow().at(320, 300, 190) + ribbon("YOU LOSE", kGrey.darker(0.3)).at(320, 160, 580, 130));

    // The columns are fixed here and only the height varies, so both tables line up: the small
    // headings stand 182 apart, at 488, 670 and 852. The inner lambda copies `y` to put its three
    // words at one height.
    const auto headings = [](const char* team, Color color, double y) {
        const auto heading = [y](const char* words, double x) { return caption(words, metal()).at(x, y, 150, 18); };
        return title(team, color, kLook.face).at(170, y + 2, 220, 30) + heading("ATTACK", 488) +
               heading("DEFENCE", 670) + heading("PRIZE", 852);
    };
    // The headings at 520 and 270 leave 250 between them, room for four of the rows of 54 below.
    // The rows are 900 wide and fit into the panel's 940.
    const Art report = panel(kStone, kGold).at(482, 320, 940, 624) + well().at(480, 592, 260, 40) +
                       coin().at(362, 592, 44) + title("JACKPOT", kGold, kLook.face).at(232, 592, 180, 32) +
                       headings("WINNERS", kGold, 520) + headings("DEFEATED", kSilver, 270);
    pack.picture("report_bg.png", kWidestScreen, fill(kInk.alpha(0.8)) + onWidestScreen(report));
    const auto teamRow = [](Color color) {
        return rounded(12).fill({color.darker(0.2), color.darker(0.55)}) + rounded(12).stroke(color.lighter(0.3), 2);
    };
    sheet.frame("team_red.png", {900, 54}, teamRow(kRed));
    sheet.frame("team_blue.png", {900, 54}, teamRow(kBlue));
}

void describeSounds(const Folder& sounds)
{
    sounds.sound("wow_background", tune(Mood::Mystic, 19));
    sounds.sound("wow_fight_background", tune(Mood::Heroic, 19));
    // The file is named by the place in this list plus one, from "effect/1" for the whoosh to
    // "effect/7" for the fall. New sounds belong at the end, or the others would change their
    // names.
    constexpr Cue kSpells[] = {Cue::Whoosh, Cue::Magic, Cue::Fire, Cue::Splash, Cue::Zap, Cue::Sparkle, Cue::Fall};
    for (int i = 0; i < std::ssize(kSpells); ++i)
        sounds.sound("effect/" + std::to_string(i + 1), cue(kSpells[i], i).volume(0.6));
    sounds.sound("effect/a1", cue(Cue::Bell).volume(0.5));

    // The last three are the women's.
    constexpr const char* kCries[] = {"Ugh!", "Oof!", "Argh!", "Ouch!", "Ow!", "Ah!", "Oh!", "Ouch!"};
    // Gives "effect/g1" to "effect/g8". The 5 splits the list by voice, so it has to move if a
    // man's cry is added.
    for (int i = 0; i < std::ssize(kCries); ++i)
        sounds.sound("effect/g" + std::to_string(i + 1),
                     (cue(Cue::Hit, i) + speech(kCries[i], i < 5 ? Voice::Man : Voice::Woman)).volume(0.6));
}

// Opens the sheet "wow_fight" once and passes it to the four functions that add frames to it.
// Their frame names share one space, and a name used twice throws. The sounds have an "effect"
// folder as well, but it lies under "sound", so it cannot clash with the pictures and particles in
// the pack's own "effect".
void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("wow");
    const Sheet fight = pack.sheet("wow_fight");
    describeRoom(pack);
    describePayTable(pack);
    describeGear(pack);
    describeMachine(pack, fight);
    describeCountDown(pack, fight);
    describeFighters(pack, fight);
    describeSpells(pack.folder("effect"));
    describeEnd(pack, fight);
    describeSounds(pack.folder("sound"));
}

// Named "Battle" after its file, although the pack it fills is called "wow".
const Theme theme(describe);

} // namespace
} // namespace art
