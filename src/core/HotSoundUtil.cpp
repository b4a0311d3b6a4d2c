/*
 * Ties each shared sound cue to a fixed resource name and passes it to `Util`, which does the
 * playing. The names are constants because playing and unloading must use the same spelling. No
 * state is kept here, so the cues can be called in any order, and nothing records which sounds
 * have been played.
 */
#include "core/HotSoundUtil.h"

#include "core/Random.h"
#include "core/Util.h"
#include "engine/Audio.h"

namespace {

constexpr char kStartFreeSpin[] = "sound/hot/speed-up";
constexpr char kFreeEnd[] = "sound/hot/speed-down";
constexpr char kReelStop[] = "sound/hot/reel_stop";
constexpr char kWinning[] = "sound/hot/winning";
constexpr char kFireup[] = "sound/hot/fire";
constexpr char kFreespin[] = "sound/hot/free-spin";
constexpr char kHotFast[] = "sound/hot/speed-up2";
constexpr char kHotStart[] = "sound/hot/special_feature_trigger";
constexpr char kSummary[] = "sound/hot/summary";
constexpr char kBigwin[] = "sound/hot/big-win-voice";
constexpr char kReelSpecialStop1[] = "sound/hot/reel_special_stop_01";
constexpr char kReelSpecialStop2[] = "sound/hot/reel_special_stop_02";
constexpr char kReelSpecialStop3[] = "sound/hot/reel_special_stop_03";
constexpr char kReelSpecialStop4[] = "sound/hot/reel_special_stop_04";
constexpr char kReelSpecialStop5[] = "sound/hot/reel_special_stop_05";
constexpr char kLevelup[] = "sound/level_up";
constexpr char kClick[] = "sound/click_sound";
constexpr char kNoMoney[] = "sound/no-money-voice";
constexpr char kCoinFly[] = "sound/fly";
constexpr char kDropcoin[] = "sound/dropcoin";
constexpr char kBonusVoice[] = "sound/bonus_voice";
constexpr char kBonusWin[] = "sound/big_bonus_win";

// `unloadAllEffect` frees just what is listed here, so a new effect constant stays loaded until it
// is added to this table as well.
constexpr const char* kUnloadedEffects[] = {
    kStartFreeSpin,    kFreeEnd, kReelStop, kWinning,          kFireup,           kFreespin,         kHotFast,
    kHotStart,         kSummary, kBigwin,   kReelSpecialStop1, kReelSpecialStop2, kReelSpecialStop3, kReelSpecialStop4,
    kReelSpecialStop5, kLevelup, kClick,    kNoMoney,          kCoinFly,          kDropcoin};
// The tunes are numbered from 0, so this count must match files ending in 0 to 5. Raising it
// without adding a file would let `spinBackMusic` ask for a tune that does not exist.
constexpr unsigned kSpinTunes = 6;

} // namespace

// clang-format off
void HotSoundUtil::startFreeSpin()    { Util::playEffect(kStartFreeSpin); }
// Like the other cues, this returns nothing, so a caller gets no handle with which to stop the one
// sound it started.
void HotSoundUtil::freeEnd()          { Util::playEffect(kFreeEnd); }
void HotSoundUtil::reelStop()         { Util::playEffect(kReelStop); }
void HotSoundUtil::winning()          { Util::playEffect(kWinning); }
void HotSoundUtil::fireup()           { Util::playEffect(kFireup); }
void HotSoundUtil::freespin()         { Util::playEffect(kFreespin); }
void HotSoundUtil::hotFast()          { Util::playEffect(kHotFast); }
void HotSoundUtil::hotStart()         { Util::playEffect(kHotStart); }
void HotSoundUtil::summary()          { Util::playEffect(kSummary); }
void HotSoundUtil::bigwin()           { Util::playEffect(kBigwin); }
// The five special stops are separate functions without an index, so a caller that counts reels
// has to map its number to the right one itself.
void HotSoundUtil::reelSpecialStop1() { Util::playEffect(kReelSpecialStop1); }
void HotSoundUtil::reelSpecialStop2() { Util::playEffect(kReelSpecialStop2); }
void HotSoundUtil::reelSpecialStop3() { Util::playEffect(kReelSpecialStop3); }
void HotSoundUtil::reelSpecialStop4() { Util::playEffect(kReelSpecialStop4); }
void HotSoundUtil::reelSpecialStop5() { Util::playEffect(kReelSpecialStop5); }
void HotSoundUtil::levelup()          { Util::playEffect(kLevelup); }
void HotSoundUtil::click()            { Util::playEffect(kClick); }
void HotSoundUtil::noMoney()          { Util::playEffect(kNoMoney); }
void HotSoundUtil::coinFly()          { Util::playEffect(kCoinFly); }
void HotSoundUtil::dropcoin()         { Util::playEffect(kDropcoin); }
void HotSoundUtil::bonusVoice()       { Util::playEffect(kBonusVoice); }
void HotSoundUtil::bonusWin()         { Util::playEffect(kBonusWin); }
// clang-format on

void HotSoundUtil::mainBackMusic()
{
    Util::playBackMusic("sound/bgm3", true);
}

void HotSoundUtil::freeSpinBackMusic()
{
    Util::playBackMusic("sound/freespin_bg", true);
}

void HotSoundUtil::spinBackMusic(int)
{
    // The remainder picks the file: a draw of 14 gives 14 % 6 = 2 and plays
    // "sound/spin/spin_bg_2". The last choice is not remembered, so the same tune may come twice
    // in a row.
    Util::playBackMusic("sound/spin/spin_bg_" + std::to_string(randomness::cosmetic() % kSpinTunes), false);
}

void HotSoundUtil::unloadAllEffect()
{
    // Every listed name is passed on, whether or not it was ever played.
    for (const char* effect : kUnloadedEffects)
        Util::unloadEffect(effect);
    engine::audio::stopMusic(true);
}
