/*
 * Builds the pictures, particles, font and sounds of the wheel room in one pack. describe makes
 * the symbol list once and passes it to the room and to the pay table, so both show the same art.
 * Many parts are placed in room coordinates, and addPlaced shifts them into a smaller picture that
 * the game centres at a given point. Wheel cells, unlock counts and times come from the server's
 * rules, so the art and the help pages follow those values.
 */
#include "art/Theme.h"
#include "server/rooms/WheelRules.h"

namespace art {
namespace {

using namespace server::wheel_rules;

const Look& kLook = looks::kWheelDeal;
constexpr Size kWideScreen{1422, 640};

/// By wheel type.
constexpr Color kWheelColors[kWheelTypeCount] = {kBlue, kPurple, kOrange, kGreen, kPink};

Art plainWheel()
{
    return wheel(8, {kRed, kYellow, kGreen, kCyan});
}

// The type indexes kWheelColors unchecked, so it must lie from 0 to kWheelTypeCount - 1. Symbols
// use 8 segments and the large wheels 16.
Art jackpotWheel(int type, int segments)
{
    const Color color = kWheelColors[type];
    return wheel(segments, {color, color.lighter(0.6)});
}

std::vector<ReelSymbol> reelSymbols()
{
    // The position in this list becomes the symbol's id and file name, so the order must agree
    // with the ids in the rules: J is 0, the wild 9 and the plain wheel 10.
    std::vector<Art> pictures = {letter("J"),
                                 letter("Q"),
                                 letter("K"),
                                 letter("A"),
                                 symbol("🍒"),
                                 symbol("🔔"),
                                 symbol("💰", kTeal),
                                 symbol("💎", kPurple),
                                 symbol(title("7", kRed, kSlanted), kGold),
                                 labelled("🃏", "WILD", kRed),
                                 symbol(plainWheel().glow(kGold, 4))};
    // These follow the eleven pictures above, so the wheel of type 0 gets id 11 and type 3 gets id
    // 14.
    for (int type = 0; type < kWheelTypeCount; ++type)
        pictures.push_back(labelled(jackpotWheel(type, 8), "BONUS", kWheelColors[type]));

    std::vector<ReelSymbol> symbols;
    for (int id = 0; id < std::ssize(pictures); ++id)
        symbols.push_back({id, "s" + std::to_string(id) + ".png", pictures[id]});
    return symbols;
}

/// Art whose parts are placed as in the room, for a picture of that size that the game centres on (x, y).
void addPlaced(const Folder& folder, const std::string& name, Size size, double x, double y, const Art& inRoom)
{
    // Moves the point (x, y) to the middle of the picture. For the 690 by 496 picture centred on
    // (481, 364.5) the shift is -136 and -116.5, so a wheel at (268, 556) in the room lands at
    // (132, 439.5). Dividing by 2.0 keeps the half of an odd size.
    folder.picture(name, size, inRoom.moved(size.width / 2.0 - x, size.height / 2.0 - y));
}

void describeRoom(const Folder& folder, const std::vector<ReelSymbol>& symbols)
{
    folder.picture("img_bg1.png", kWideScreen, landscape(kLook));
    folder.picture("img_bg2.png", kWideScreen, landscape(atNight(kLook)) + searchlights(kGold) + bokeh(kGold));

    // Later parts cover earlier ones, so the panel comes first and the wells and captions lie on
    // it. The number after the slash is painted into the picture, but is taken from
    // kWheelsToUnlock.
    const Art collection = panel(kLook.main.darker(0.3), kGold, 14).at(480, 142, 600, 48) +
                           caption("BONUS BANK", metal()).at(330, 141, 170, 22) + well().at(518, 141, 170, 32) +
                           well().at(704, 141, 110, 32) + plainWheel().at(662, 141, 40) +
                           caption("/" + std::to_string(kWheelsToUnlock)).at(733, 140, 34, 15);
    // The two wheels mirror each other about the middle of the room, 212 to either side of 480.
    const Art heading = plainWheel().at(268, 556, 92).shadow() + plainWheel().at(692, 556, 92).shadow() +
                        logo(kLook, true).at(480, 566, 340, 72);
    addPlaced(folder, "img_sm_bg.png", {690, 496}, 481, 364.5,
              heading + collection + reelFrame(kLook, {161, 179, 638, 330}));

    // Three symbols of 110 fill the 330 height of the reel window exactly.
    folder.sheet("slots").symbols(symbols, {110, 110});
    folder.pictures("wild/%d.png", 1, 9, {138, 138}, pulsing(symbolWithId(symbols, kWild)));
    // Has the size of the window in reelFrame above, 638 by 330, so it can cover the reels and
    // nothing else.
    folder.picture("img_mask.png", {638, 330}, rounded(8).fill(kInk.alpha(0.65)));
    folder.picture("choose_frame.png", {156, 142}, rounded(16).fill(kWhite.alpha(0.55)).inset(6) + neon());
    folder.font("roll", 52, flat(kWhite, kPlain));
}

void describeMessages(const Folder& ui)
{
    // The outer parentheses let box place panel and rays as one. The rays are clipped to a rounded
    // shape slightly inside the panel, so they do not spill over its corners.
    ui.picture(
        "sm_wheel/img_dialog_bg.png", {650, 370},
        (panel(kLook) + rays(kCyan.alpha(0.25)).inset(14).clippedTo(rounded(16).fill().inset(8))).box(5, 12, 640, 336));
    ui.picture("img_msg_phase2.png", {580, 230},
               title("UNLOCKED THE\nJACKPOT WHEEL!").at(290, 156, 500, 130) +
                   caption("Every wheel now adds double to your bank.").at(290, 58, 520, 28) +
                   caption("The draw is coming!", metal()).at(290, 20, 300, 28));
    ui.picture("img_msg_phase3.png", {560, 90}, title("IS THE LUCKY WINNER!"));
}

void describeJackpotWheel(const Folder& ui)
{
    const Folder folder = ui.folder("sm_wheel");
    // Centres art on the hub of the great wheel, at (480, 548) in the room. Callers give a radius,
    // which is doubled because at takes the full width.
    const auto atHub = [](const Art& art, double radius) { return art.at(480, 548, 2 * radius); };
    // The angle of one cell in degrees. Writing 360.0 keeps the fraction when the number of cells
    // does not divide 360.
    constexpr double kCellTurn = 360.0 / kCells.size();

    folder.picture("img_roll_bg.png", kWideScreen, landscape(atNight(kLook, kBlue)) + vignette());
    // The picture ends at 377 + 526 / 2 = 640 in the room, while the disc reaches from 548 - 336 =
    // 212 to 884. So its upper part falls outside and the wheel seems to hang from the top.
    addPlaced(folder, "img_l0.png", {960, 526}, 480, 377,
              atHub(halo(kCyan.alpha(0.7)), 440) +
                  atHub(circle().fill(radial({kInk, kLook.main.darker(0.4)})) + circle().stroke(metal(), 6), 336));
    addPlaced(folder, "img_l1.png", {900, 514}, 454, 383,
              atHub(around(halo(kGold) + ball(kCream).inset(7), 48, 26), 328));

    // A pointer at each cell that a place faces; the first of them is the one just above the right.
    Art pointers;
    // A triangle with its tip at the bottom. It is placed near the top of a 640 square, so the tip
    // points at the centre and still does so after the turn.
    const Art pointer = polygon({{0, 1}, {1, 1}, {0.5, 0}}).fill(candy(kRed)).outlined(kWhite, 2).shadow(3);
    // There are seven places, numbered 0 to 6. The same number picks the pointer's angle and names
    // the block picture, whose rays are turned 30 degrees further for each place.
    for (int place = 0; place < 7; ++place) {
        pointers += pointer.at(320, 605, 30, 38).turned((7 + place * kCellsPerPlace) * kCellTurn);
        folder.picture("block/" + std::to_string(place) + ".png", {320, 320},
                       halo(kOrange.alpha(0.7)) + rays(kGold.alpha(0.7)).turned(place * 30) + halo(kGold).inset(90));
    }
    // A radius of 320 makes the 640 square for which the pointer position (320, 605) is written.
    addPlaced(folder, "img_l23.png", {680, 420}, 480, 443, atHub(pointers, 320));

    // Cell 0 is at the bottom, and even cells carry light figures.
    Art cells;
    // A sector reaches half a cell to either side of its angle, so cell 0 runs from -0.5 to 0.5 of
    // a turn step and lies centred at the bottom, not beside it.
    for (int cell = 0; cell < std::ssize(kCells); ++cell) {
        const Paint paint = cell % 2 == 0 ? radial({kBlack, 0x1d1240}) : radial({kGold, kCream});
        cells += sector((cell - 0.5) * kCellTurn, (cell + 0.5) * kCellTurn).fill(paint);
    }
    // This picture, the rim and the coloured wheels below share one 640 square, so they line up
    // when centred on the same point.
    folder.picture("img_o0.png", {640, 640}, cells.inset(32));
    folder.picture("img_o1.png", {640, 640}, rim(kGold, 14, 296).inset(24));
    folder.picture("img_o4.png", {56, 100}, polygon({{0.17, 1}, {0.83, 1}, {1, 0}, {0, 0}}).fill(candy(kRed)));
    for (int type = 0; type < kWheelTypeCount; ++type)
        folder.picture("img_i" + std::to_string(type) + ".png", {640, 640}, jackpotWheel(type, 16));

    ui.picture("img_avatar_hl.png", {170, 160}, neon(kGold, 18));
    ui.picture("img_emoji_bg.png", {344, 180}, panel(kLook));
    ui.particles("bust", explosion(kGold));
    folder.particles("rocketing", fireball(kWhite));
    folder.particles("exploding", explosion(kWhite));
}

void describePayTable(const Folder& ui, const std::vector<ReelSymbol>& symbols)
{
    // Each page has the same place in the room, centred on (484, 406), whatever point the game
    // uses for its picture. For "linepays" the shift is 440 - 480.5 and 265 - 416.5, which puts
    // the page's middle at (443.5, 254.5).
    const auto addPage = [&](const std::string& name, double x, double y, const Art& page) {
        addPlaced(ui, "img_paytable_" + name + ".png", {880, 530}, x, y, page.at(484, 406, 830, 408));
    };
    // Lets the sentences below take their counts from the rules. Amounts written as words, such as
    // "two line bets", do not follow and must be kept in step by hand.
    const auto number = [](int value) { return std::to_string(value); };
    const Art wheelSymbol = symbolWithId(symbols, kWheel);

    addPage("linepays", 480.5, 416.5, payPage(kLook, kPays, symbols));
    addPage("special", 480.5, 460.5,
            featuresPage(kLook,
                         {{symbolWithId(symbols, kWild), "WILD", "Stands in for every symbol but the wheel."},
                          {wheelSymbol, "WHEEL",
                           "Each wheel anywhere on the reels is collected, and adds one line bet to your bonus bank."}},
                         "SPECIAL SYMBOLS"));
    // The second entry uses kWheel + 1, which relies on the coloured wheels coming straight after
    // the plain one in reelSymbols.
    addPage("bonus1", 499, 426,
            featuresPage(kLook,
                         {{wheelSymbol, "COLLECT",
                           "The first player to hold " + number(kWheelsToUnlock) +
                               " wheels unlocks the jackpot wheel for the whole room."},
                          {symbolWithId(symbols, kWheel + 1), "BANK DOUBLE",
                           "For the next " + number(kUnlockedSeconds) +
                               " seconds each wheel adds two line bets to its player's bank."}},
                         "UNLOCKING THE WHEEL"));
    addPage("bonus2", 487, 415.5,
            featuresPage(kLook,
                         {{emoji("🎟️"), "TAKE PART", "Everybody who holds a wheel has a place in the draw."},
                          {emoji("🚀"), "LUCKY WINNER",
                           "One of them is the lucky winner: the more wheels, the better the chance. Up to " +
                               number(kPaidBesideWinner) + " more are picked to be paid."}},
                         "THE DRAW"));
    addPage(
        "bonus3", 487, 470.5,
        featuresPage(
            kLook,
            {{jackpotWheel(0, 16), "MULTIPLIERS",
              "Those picked win their bank times the number that stops at their place."},
             {emoji("🏆"), "JACKPOT",
              "The lucky winner's bank is multiplied by the sum of all those numbers and the winner's own."},
             {coinPile(), "NEXT ROUND", "Wheels start again from 0. A bank that was not paid is kept while you stay."}},
            "THE PRIZES"));
    addPage("winlines", 480.5, 436.5, linesPage(kLook, tollvane::slots::kThirtyLines, 3));
}

void describeSounds(const Folder& sounds)
{
    sounds.sound("phase1_bg", tune(Mood::Lounge, 4));
    sounds.sound("phase2_bg", tune(Mood::Chase, 4));
    sounds.sound("roll_bg", tune(Mood::Carnival, 4));
    sounds.sound("phase1_spin", cue(Cue::ReelSpin));
    sounds.sound("phase2_spin", cue(Cue::ReelSpin).pitched(3));
    sounds.sound("reel_stop", cue(Cue::ReelStop));
    sounds.sound("wheel_bust", cue(Cue::Sparkle));
    sounds.sound("entry_phase2", cue(Cue::Fanfare));
    sounds.sound("entry_phase2_speed_up", cue(Cue::Rise));
    sounds.sound("big_bonus_win", cue(Cue::BigWin));
    sounds.sound("find_winner", cue(Cue::Explosion).volume(0.6) + cue(Cue::Sparkle, 1));
    sounds.sound("endPressure_2", cue(Cue::Pop));
    sounds.sound("HighlightSquares1", cue(Cue::Ding));
    // Quick ticks, then slow ones, like a wheel running down. The 36 quick ticks start 0.08 apart,
    // the last at 35 * 0.08 = 2.8, and the slow ones begin at 2.9. The last of those starts at 2.9
    // + 7 * 0.22 = 4.44.
    sounds.sound("rolling", cue(Cue::Tick).repeated(36, 0.08) + cue(Cue::Tick).repeated(8, 0.22).delayed(2.9));
    sounds.sound("money", cue(Cue::Coins));
    sounds.sound("money_winner", cue(Cue::Win));
}

void describe(Catalogue& catalogue)
{
    const Folder pack = catalogue.pack("wheel");
    const Folder ui = pack.folder("ui");
    // Must be made before the room and the pay table, which both look up symbols in it by id.
    const std::vector<ReelSymbol> symbols = reelSymbols();
    describeRoom(ui.folder("sm_wheel"), symbols);
    describeMessages(ui);
    describeJackpotWheel(ui);
    describePayTable(ui, symbols);
    describeSounds(pack.folder("sound"));
}

const Theme theme(describe);

} // namespace
} // namespace art
