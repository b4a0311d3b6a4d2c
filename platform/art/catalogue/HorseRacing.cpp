// The horse room: its reels and pay table, and the race with its oval, horses and result.

#include "art/catalogue/shared/ContestKit.h"
#include "server/rooms/ContestRules.h"

namespace art {
namespace {

using namespace server::contest_rules;

// A reference and not a copy, which the drawings below share.
const Look& kLook = looks::kHorseRacing;

/// By horse, one for each seat.
constexpr Color kSilks[] = {kRed, kBlue, 0xe0a800, kPurple, kOrange, kPink, kTeal};

Art chequers(int columns, int rows)
{
    std::vector<Art> squares;
    // Row plus column decides the colour: even is white and odd is dark, so neighbours always
    // differ. With 3 columns, square 3 is in row 1 and column 0 and is dark, while square 4 beside
    // it is white. It needs at least one column.
    for (int i = 0; i < columns * rows; ++i)
        squares.push_back(fill((i / columns + i % columns) % 2 ? kInk : kWhite));
    return grid(columns, squares);
}

// ---- The slot room -------------------------------------------------------------------------------------------------

std::vector<ReelSymbol> reelSymbols()
{
    // The ids follow from the order of this list, so the wild and the race symbol must stand where
    // kWild and kScatter expect them. Inserting a symbol renames the files of those after it.
    return numbered({letter("J"), letter("Q"), letter("K"), letter("A"), symbol("🥕"), symbol("👢"),
                     symbol("🎩", kTeal), symbol("🏅", kBlue), symbol("🏆", kPurple), labelled("🐴", "WILD", kOrange),
                     labelled("🏁", "RACE", kRed)},
                    [](int id) {
                        const std::string name = id == kWild ? "wild" : id == kScatter ? "scatter" : std::to_string(id);
                        return "horse_item_" + name + ".png";
                    });
}

/// The wheels' items in a race, the wild last.
std::vector<Art> items()
{
    // The order matters here too, as the race's sheet numbers its files by it and kWildItem must
    // be the last. The pay table shows the same list.
    return {symbol("🌾"),          symbol("🍎"),       symbol("🥕"),
            symbol("🍬"),          symbol("🍀"),       symbol("📯", kBlue),
            symbol("⚡", kPurple), symbol("🏆", kRed), labelled("🏇🏼", "WILD", kGreen)};
}

void describeRoom(const Folder& pack)
{
    constexpr ReelWindow kWindow{147, 156, 666, 390};
    // The frame is laid out in the room's own coordinates, and onWidestScreen carries it over to
    // the wider background.
    pack.picture("bg.png", kWidestScreen, landscape(kLook) + onWidestScreen(reelFrame(kLook, kWindow)));
    const Art heading = logo(kLook, true).at(480, 598, 380, 66) +
                        emoji("🏇🏼").flipped().shadow().at(246, 598, 68) +
                        emoji("🏇🏼").shadow().at(714, 598, 68);
    // Border and heading are drawn in the room's coordinates, and then a piece of 720 by 600 is
    // cut out round the point (480, 340). It reaches from 120 to 840 across and from 40 to 640 in
    // height, enough for the window and the heading above it.
    pack.picture("horse_frame.png", {720, 600}, cutOut(reelBorder(kLook, kWindow) + heading, 480, 340));

    const std::vector<ReelSymbol> symbols = reelSymbols();
    pack.sheet("horse_icons").symbols(symbols, {124, 124});
    // The game shows these 4 to the right of the cell and 12 above it.
    const Animation wild = pulsing(symbolWithId(symbols, kWild));
    // The frame's centre is (80, 88); taking off the 4 and the 12 gives (76, 76), which puts the
    // wild back over its cell. It is captured by copy, so the frames do not depend on the local
    // variable.
    pack.sheet("horse_wild_anim").frames("horse_wild_%d.png", 0, 14, {160, 176}, [wild](double time) {
        return wild(time).at(76, 76, 150);
    });
    addLineMarks(pack, {130, 130});

    const Art field = emoji("🏇🏼").flipped().shadow();
    // Each band of 34 squares is 680 by 20, which makes the squares 20 by 20. Another width needs
    // another number of them.
    pack.picture("start_racing_bg.png", {680, 400},
                 fill({kLook.main.darker(0.5), kLook.main.lighter(0.1)}) + rays(kCream.alpha(0.25)) +
                     chequers(34, 1).box(0, 6, 680, 20) + chequers(34, 1).box(0, 376, 680, 20) +
                     title("AND THEY'RE OFF!", kGold, kLook.face).at(340, 172, 560, 66) +
                     row(std::vector(5, field), 10).at(340, 80, 580, 96));
    pack.picture("start_racing_hint.png", {460, 260},
                 panel(kLook.main.darker(0.4)).at(230, 174, 400, 130) + well(8).at(100, 198, 48) +
                     caption("has started a race!", metal()).at(230, 148, 320, 32));
}

void describePayTable(const Folder& pack)
{
    const std::vector<ReelSymbol> symbols = reelSymbols();
    // The percentages in these texts come from the rules, so they stay right when the rules
    // change. The words around them do not adapt: the prizes page tells of exactly two winners.
    const Art race = featuresPage(
        kLook,
        {{emoji("🏇🏼"), "RIDE", "Everybody in the room rides. Each spin of the wheels moves your horse on."},
         {emoji("⚡"), "SPRINT",
          "The more a spin pays, the further you get. Each step up in bet adds " + percentText(kPercentPerBetStep) +
              "."}},
        "THE RACE");
    const Art prizes =
        featuresPage(kLook,
                     {{emoji("🥇"), "WINNER",
                       "The first horse round the track wins " + percentText(kPrizePercents[0]) + " of the jackpot."},
                      {emoji("🥈"), "RUNNER-UP",
                       "The horse that has come furthest behind it wins " + percentText(kPrizePercents[1]) + "."}},
                     "THE PRIZES");
    // The pages appear in the order given here.
    addPayPages(pack, {payPage(kLook, kPays, symbols), specialSymbolsPage(kLook, symbols, "race"),
                       linesPage(kLook, tollvane::slots::kThirtyLines, 3), race,
                       itemsPage(kLook, items(), "Race wheels, in line bets. The jockey is wild."),
                       itemLinesPage(kLook), prizes});
}

// ---- The race ------------------------------------------------------------------------------------------------------

/// The area within that distance outside the line that the horses run.
Art oval(double beyond, const Paint& paint)
{
    // Size and corner radius grow together, which keeps the outlines parallel. With beyond at 32
    // the radius is 196 and the size 974 by 618; at -30 they are 134 and 850 by 494. Below -164
    // the radius would be negative.
    return rounded(164 + beyond).fill(paint).at(476, 321, 910 + 2 * beyond, 554 + 2 * beyond);
}

Art racecourse()
{
    constexpr Color kTurf = 0x2f8f3a;
    constexpr Color kDirt = 0xc8935a;
    // Only the left half of each column is tinted, which gives twelve pale stripes with gaps of
    // the same width.
    const Art mown = row(std::vector(12, fill(kWhite.alpha(0.06)).part(0.25, 0.5, 0.5, 1)));
    // The ovals are painted from the largest to the smallest, and each leaves just a ring of the
    // one before. The order must not change, or a larger one would hide the rest. The chequered
    // line covers the dirt exactly: the horses' line runs at 598 at the top, and the dirt goes
    // from 26 inside to 32 outside it, 572 to 630.
    const Art track = oval(36, kWhite).shadow(5) + oval(32, kDirt) + oval(10, kDirt.darker(0.08)) + oval(-10, kDirt) +
                      oval(-26, kWhite) + oval(-30, radial({kTurf.lighter(0.15), kTurf.darker(0.15)})) +
                      chequers(3, 8).at(300, 601, 21, 58);
    const Art grove = column(std::vector(6, emoji("🌳").shadow()), 16);
    // The trees are placed on the wide picture itself, near its sides, while the track is moved
    // there from the room's coordinates.
    return fill(kTurf.darker(0.2)) + mown + grove.at(130, 320, 100, 620) + grove.at(1292, 320, 100, 620) +
           onWidestScreen(track);
}

Art cabinet()
{
    Art machine = panel(kLook.main.darker(0.25)).box(360, 76, 440, 488) + rounded(8).fill(kInk).box(373, 206, 414, 340);
    // The wheels are 132 wide and 136 apart, so 4 of the dark ground shows between them. The outer
    // two stop 5 short of its edges.
    for (int wheel = 0; wheel < 3; ++wheel)
        machine += reelStrip(kLook.reel).at(444 + 136 * wheel, 376, 132, 336);
    return machine + well().at(586, 186, 210, 30) + coin().at(490, 186, 34) +
           figureWell("BET", 32).at(480, 149, 148, 28) + figureWell("WIN", 26).at(614, 149, 114, 28);
}

void describeRace(const Folder& pack, const Sheet& sheet)
{
    pack.picture("racing_bg.png", kWidestScreen, racecourse() + onWidestScreen(cabinet()));
    // The wild's frame is named bonus and the others have their number.
    const auto itemFrame = [](int id) {
        return "horse_racing_item_" + (id == kWildItem ? "bonus" : std::to_string(id)) + ".png";
    };
    pack.sheet("horse_racing_icons").symbols(numbered(items(), itemFrame), {108, 108});

    addRoundButton(sheet, "horse_racing_spin", {118, 46}, button("SPIN", kGreen, 16));
    addRoundButton(sheet, "horse_racing_max_bet", {88, 72}, button("MAX\nBET", kOrange, 18));
    addRoundButton(sheet, "horse_racing_add_bet", {66, 44}, button(plusSign(), kBlue, 14));
    addRoundButton(sheet, "horse_racing_reduce_bet", {66, 44}, button(minusSign(), kBlue, 14));
    addRoundButton(sheet, "horse_racing_add_coins", {38, 38}, button(plusSign(), kGreen));
    sheet.frame("horse_racing_jackpot_bg.png", {212, 86}, jackpotBox(kLook, 106, 26));
    sheet.frame("horse_racing_me.png", {30, 30}, arrow(kYellow));

    // The horse looks the same whichever way it runs. Its mask is centred above its head.
    sheet.frame("horse.png", {60, 84}, (circle().fill(kCream) + emoji("🐴").inset(6)).shadow(2).at(30, 42, 44));
    // File names count the horses from 0 and the drawings from 1, so horse_mask_0.png says 1.
    // std::ssize gives a signed count, which compares cleanly with the int.
    for (int i = 0; i < std::ssize(kSilks); ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string ending = std::to_string(i) + ".png";
        const Art disc = circle().fill(candy(kSilks[i])) + circle().stroke(kWhite, 1.5) + caption(number).inset(4);
        // The ring is 46 wide, a little more than the horse's disc of 44, so it shows round it.
        // The numbered disc is drawn last and overlaps the top of the ring.
        sheet.frame("horse_mask_" + ending, {60, 120},
                    circle().stroke(kSilks[i], 4).at(30, 29, 46) + disc.at(30, 57, 24));
        sheet.frame("rider_bg_" + ending, {200, 36},
                    rounded(10).fill({kSilks[i].darker(0.15), kSilks[i].darker(0.55)}) +
                        rounded(10).stroke(kWhite, 1.5) + caption(number).at(15, 18, 16, 20));
    }
}

void describeResult(const Folder& pack, const Sheet& sheet)
{
    // The ribbon lies across the marquee's upper edge, from 414 to 518 with the edge at 480, and
    // the frame is made higher to hold it.
    sheet.frame("racing_result_bg.png", {600, 540},
                marquee(kLook).box(10, 50, 580, 430) + ribbon("RACE RESULT").at(300, 466, 520, 104));
    sheet.frame("racing_result_text_field.png", {350, 100}, well(18));
    sheet.frame("racing_first_mark.png", {100, 110}, emoji("🥇").inset(4).shadow(2));
    sheet.frame("racing_second_mark.png", {100, 110}, emoji("🥈").inset(4).shadow(2));
    sheet.frame("racing_result_ok.png", {180, 60}, button("OK"));

    // This changes a copy of the usual shower. Start and end size are set to the same value, so
    // the pieces neither grow nor shrink.
    Particles confetti = shower();
    confetti.duration = 4;
    confetti.startSize = confetti.endSize = {26, 8};
    pack.picture("racing_result.png", {48, 48}, goldStar());
    // The last argument names the picture added just above, and the two names must agree.
    pack.particles("racing_result", confetti, "racing_result.png");
}

void describeSounds(const Folder& sounds)
{
    sounds.sound("horse_slots_background", tune(Mood::Western, 20));
    sounds.sound("horse_racing_background", tune(Mood::Chase, 20));
    sounds.sound("enter_horse_racing", cue(Cue::Horn) + cue(Cue::Gallop).delayed(1));
    sounds.sound("horse_racing_gallop", cue(Cue::Gallop).pitched(3).volume(0.7));
    // Shorter and much quieter than the gallop of the race, at a volume of 0.3 against 0.7.
    sounds.sound("other_racing", cue(Cue::Gallop, 1).lasting(0.6).volume(0.3));
    sounds.sound("win_horse_racing", cue(Cue::Fanfare) + cue(Cue::Applause).volume(0.6));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("horse_racing");
    // The race and its result add their frames to this one sheet, so the frame names must differ
    // between the two functions.
    const Sheet race = pack.sheet("horse_racing");
    describeRoom(pack);
    describePayTable(pack);
    describeRace(pack, race);
    describeResult(pack, race);
    describeSounds(pack.folder("sound"));
}

// This hands describe over as the program starts; the functions above are reached only through it.
const Theme theme(describe);

} // namespace
} // namespace art
