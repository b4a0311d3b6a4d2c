// What the local server shows of its own: the computer players' avatars and the big event.

#include "art/Theme.h"
#include "server/base/ComputerPlayers.h"

namespace art {
namespace {

constexpr Color kAvatarColors[] = {kTeal, kGreen, kBlue, kPurple, kOrange, kPink, kCyan};

Art avatar(const char* face, Color color)
{
    // The negative inset makes the rays larger than the picture, so their ends lie outside it and
    // they reach into the corners.
    return fill(radial({color.lighter(0.55), color})) + rays(kWhite.alpha(0.35), 12).inset(-30) +
           emoji(face).shadow(4, 0.4).inset(14);
}

Art event()
{
    const Look& look = looks::kAladdin;
    // Scenery and hero fill the left side, and the words are centred on x = 420 to stay clear of
    // them. The rays and the halo are joined first so that one place serves both.
    const Art scene = landscape(look) + (rays(kGold.alpha(0.45), 20) + halo(kPink.alpha(0.5))).at(150, 170, 560) +
                      emoji(look.hero).outlined(kWhite, 2).shadow(8).at(135, 185, 210) + coinPile(7).at(140, 72, 150) +
                      logo(look).at(420, 262, 300, 96) + title("TOURNAMENT").at(420, 190, 340, 54) +
                      caption("A new jackpot every half hour!").at(420, 140, 330, 28) +
                      button("PLAY NOW").at(420, 72, 230, 64);
    // The clip comes before the rim: it rounds the corners of the scene and leaves the rim whole.
    return scene.clippedTo(rounded(18).fill().inset(2)) + rim(kGold, 5, 20);
}

void describe(Catalogue& catalogue)
{
    const Folder pictures = catalogue.served().folder("pictures");
    // The colours go round in the order of the list: the eighth player has index 7, and 7 % 7 is
    // 0, so teal comes again. A player put in the middle shifts the colours of those after it. The
    // file name comes from `player.avatar`, so two players with the same one would claim the same
    // file.
    for (int index = 0; const server::ComputerPlayer& player : server::kComputerPlayers) {
        const Color color = kAvatarColors[index++ % std::size(kAvatarColors)];
        pictures.picture("avatar_" + std::string(player.avatar) + ".png", {150, 150}, avatar(player.emoji, color));
    }
    pictures.picture("event.png", {630, 340}, event());
}

const Theme theme(describe);

} // namespace
} // namespace art
