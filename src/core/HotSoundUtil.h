#pragma once

#include "engine/Object.h"

/// The sounds that the lobby, the machines and the rooms share, one function to a cue, so that no caller spells a file
/// name. Effects play only while the player's sound switch is on, and music only while the music switch is.
class HotSoundUtil : public engine::Object {
public:
    // The lobby and the dialogs
    static void click();
    static void noMoney();
    static void coinFly();
    static void dropcoin();
    static void bonusWin();
    static void levelup();
    /// The two wheel cues are silent.
    static int wheelroll() { return 0; }
    static void wheelroll2() {}

    // Reels
    static void reelStop();
    static void reelSpecialStop1();
    static void reelSpecialStop2();
    static void reelSpecialStop3();
    static void reelSpecialStop4();
    static void reelSpecialStop5();
    static void hotFast();
    static void fireup();

    // Wins and features
    static void winning();
    static void bigwin();
    static void bonusVoice();
    static void hotStart();
    static void freespin();
    static void startFreeSpin();
    static void freeEnd();
    static void summary();

    // Music
    static void mainBackMusic();
    static void freeSpinBackMusic();
    /// One of six tunes, chosen anew at each call whatever the argument.
    static void spinBackMusic(int = 0);

    /// Frees the effects, except those of `bonusVoice` and `bonusWin`, and then the music.
    static void unloadAllEffect();
};
