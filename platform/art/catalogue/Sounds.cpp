// The sounds that the lobby, the machines and the rooms share.

#include "art/Theme.h"

namespace art {
namespace {

// Nested folders form the path of a sound: "reel_stop" below is put in "hot", which is itself
// inside "sound". The theme object at the end hands this function to the art library.
void describe(Catalogue& catalogue)
{
    const Folder sounds = catalogue.folder("sound");
    sounds.sound("bgm3", tune(Mood::Lounge, 1, 16));
    sounds.sound("freespin_bg", tune(Mood::Chase, 2));
    sounds.sound("click_sound", cue(Cue::Click));
    // A call such as volume binds before the plus, so the whoosh alone is quietened here and the
    // coins keep their level.
    sounds.sound("fly", cue(Cue::Coins) + cue(Cue::Whoosh).volume(0.4));
    sounds.sound("dropcoin", cue(Cue::Coin));
    sounds.sound("level_up", cue(Cue::LevelUp));
    sounds.sound("big_bonus_win", cue(Cue::BigWin, 1));
    sounds.sound("bonus_voice", cue(Cue::Sparkle).volume(0.6) + speech("Bonus!").delayed(0.1));
    sounds.sound("no-money-voice", cue(Cue::Error).volume(0.6) + speech("Out of coins!").delayed(0.45));
    // The parentheses make lasting(6) apply to tune and reel noise together, while volume(0.5)
    // touches the noise alone. The index is also handed to tune.
    for (int i = 0; i < 6; ++i)
        sounds.sound("spin/spin_bg_" + std::to_string(i),
                     (tune(Mood::Cheerful, i, 4) + cue(Cue::ReelSpin).volume(0.5)).lasting(6));

    const Folder reels = sounds.folder("hot");
    reels.sound("reel_stop", cue(Cue::ReelStop));
    // The pitch climbs from reel to reel: 2 * (reel - 1) gives 0 for reel 1, 4 for reel 3 and 8
    // for reel 5.
    for (int reel = 1; reel <= 5; ++reel)
        reels.sound("reel_special_stop_0" + std::to_string(reel), cue(Cue::SpecialStop).pitched(2 * (reel - 1)));
    reels.sound("winning", cue(Cue::Win));
    reels.sound("big-win-voice", cue(Cue::BigWin) + speech("Big win!").delayed(2.2));
    reels.sound("free-spin", cue(Cue::Bell) + speech("Free spins!").delayed(0.8));
    reels.sound("summary", cue(Cue::Fanfare, 3) + cue(Cue::Applause).volume(0.4).delayed(1.2));
    reels.sound("speed-up", cue(Cue::Rise));
    reels.sound("speed-up2", cue(Cue::Suspense));
    reels.sound("speed-down", cue(Cue::Fall));
    reels.sound("fire", cue(Cue::Fire));
    reels.sound("special_feature_trigger", cue(Cue::Gong).volume(0.7) + cue(Cue::Magic));
}

const Theme theme(describe);

} // namespace
} // namespace art
