// The screens on which the scripts offer the multiplayer games, and the lobby's two buttons that lead there.

#include "art/Theme.h"

namespace art {
namespace {

// Holds its look by reference, so the look has to outlive the table. The folder also becomes part
// of the card's file name, as in "card_wow.png".
struct Room {
    const char* folder;
    const Look& look;
    const char* pitch;
};

// clang-format off
const Room kRooms[] = {
    {"wheel",        looks::kWheelDeal,   "Spin together for the wheel"},
    {"wow",          looks::kBattle,      "Team up and fight"},
    {"horse_racing", looks::kHorseRacing, "Spin your horse home"},
    {"egypt_bingo",  looks::kEgyptBingo,  "75 balls among the pyramids"},
    {"pirate_bingo", looks::kPirateBingo, "75 balls on the high seas"},
    {"magic_bingo",  looks::kMagicBingo,  "45 balls, quick rounds"},
};
// clang-format on

Art card(const Room& room)
{
    // The order matters: the poster starts at 96 and covers the top of the panel, which ends at
    // 144. The button is centred at 30 and reaches down to 2, so it hangs over the panel's lower
    // edge at 14.
    return panel(room.look).box(8, 14, 260, 130) + poster(room.look).box(0, 96, 276, 354) +
           caption(room.pitch).at(138, 76, 228, 22) + button("PLAY").at(138, 30, 160, 56);
}

Art door(const Art& icon, const char* words, Color color)
{
    return glossy(color).inset(0, 4) + icon.at(32, 28, 44) + caption(words).at(110, 28, 104, 28);
}

Art hall(Color main, Color sky, Color horizon, const Art& confetti)
{
    // A copy of the house look with three colours replaced; whatever else the backdrop uses stays
    // common to both halls.
    Look look = looks::kHouse;
    look.main = main;
    look.sky = sky;
    look.horizon = horizon;
    return backdrop(look) + strewn(confetti, 14, 54).opacity(0.3) + strip(main).part(0.5, 0.95, 1.1, 0.13);
}

Art downArrow()
{
    // Goes round the outline from the shaft's top left corner. Height 0 is the bottom, so the tip
    // is at (0.5, 0).
    return polygon({{0.34, 1}, {0.66, 1}, {0.66, 0.5}, {1, 0.5}, {0.5, 0}, {0, 0.5}, {0.34, 0.5}}).fill();
}

void describe(Catalogue& catalogue)
{
    const Folder folder = catalogue.folder("ui/choosers");

    folder.picture("rooms_btn.png", {180, 56}, door(emoji("🎡"), "ROOMS", kBlue));
    folder.picture("bingo_btn.png", {180, 56}, door(ball(kYellow, "7"), "BINGO", kRed));

    folder.picture("rooms_bg.png", kScreen, hall(0x1740a8, 0x123a9e, 0x22b8f0, coin()));
    folder.picture("bingo_bg.png", kScreen, hall(0x8a1460, 0x6e1270, 0xff7a59, ball(kYellow, "7")));
    folder.picture("rooms_title.png", {420, 84}, title("Slot Rooms", kGold, kScript));
    folder.picture("bingo_title.png", {420, 84}, title("Bingo Hall", kGold, kScript));
    folder.picture("lobby_btn.png", {140, 48}, button("LOBBY", kBlue));
    folder.picture("coins.png", {210, 46}, well() + coin().at(25, 23, 34));

    for (const Room& room : kRooms)
        folder.picture(std::string("card_") + room.folder + ".png", {276, 450}, card(room));
    folder.picture("king.png", {224, 44}, well() + emoji("👑").at(25, 23, 30));
    folder.picture("download.png", {52, 52}, glossy(kBlue) + downArrow().at(26, 26, 24));
    folder.picture("closed.png", {270, 70}, ribbon("CLOSED"));

    // The track is 12 larger than the bar both ways, which leaves a margin of 6 all round when the
    // bar is centred in it.
    folder.picture("download_track.png", {520, 40}, well());
    folder.picture("download_bar.png", {508, 28}, bar());
}

const Theme theme(describe);

} // namespace
} // namespace art
