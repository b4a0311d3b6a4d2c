/*
 * Plays a long silent tone through SDL's dummy driver and checks which effects and music count as
 * playing. Effects are counted by asking the mixer, music by asking the audio functions
 * themselves. The tests cover ids that outlive their effect, frames with several steps, pausing
 * against stopping, and work without a device or after a shutdown.
 */
#include "EngineTest.h"

#include "engine/Audio.h"
#include "engine/Lifetime.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

using namespace std::string_literals;

class AudioTest : public EngineTest {
protected:
    // The driver is chosen before any sound is played. The header is a string literal with the s
    // suffix because it contains zero bytes, at which a plain C string would end.
    void SetUp() override
    {
        EngineTest::SetUp();
        useDriver("dummy");
        // A WAV file of 65,536 samples of 8 bits, 8,000 a second: far longer than a test takes.
        writeFile("tone.wav",
                  "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\1\0"s +
                      std::string(65536, '\x80'));
    }

    // The override priority makes the choice win over an audio driver set in the environment.
    static void useDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
    // Asking for channel -1 counts all effect channels; music is not among them.
    static int playingEffects() { return Mix_Playing(-1); }
};

TEST_F(AudioTest, AnIdStopsOnlyItsOwnPlaying)
{
    const audio::EffectId first = audio::playEffect("tone.wav", true);
    audio::playEffect("tone.wav");
    audio::stopEffect(first);
    EXPECT_EQ(playingEffects(), 1);

    // This playing may reuse the channel that the first one left. The old id must not stop it, and
    // 0 is the id of an effect that did not play, so neither call changes the count.
    audio::playEffect("tone.wav");
    audio::stopEffect(first);
    audio::stopEffect(0);
    EXPECT_EQ(playingEffects(), 2);

    // Unloading also stops what is still playing from the file, and the next play loads it again.
    audio::unloadEffect("tone.wav");
    EXPECT_EQ(playingEffects(), 0);
    audio::playEffect("tone.wav");
    EXPECT_EQ(playingEffects(), 1);
}

TEST_F(AudioTest, AFrameThatHurriesThroughManyStepsSoundsAsOneStep)
{
    int cues = 0;
    audio::setListener([&](const std::string&) { ++cues; });
    int steps = 0;
    // An interval of 0 runs the callback on every step, so a frame of 8 steps asks for the tone 8
    // times.
    scene->schedule("cue", 0, [&](float) {
        ++steps;
        audio::playEffect("tone.wav");
    });
    runFrames();
    Director::get().setStepsPerFrame(8);
    runFrames(3);
    // The listener refers to a local counter, so it is removed before that goes out of scope.
    audio::setListener(nullptr);
    EXPECT_EQ(steps, 1 + 3 * 8);
    EXPECT_EQ(cues, 1 + 3);
    EXPECT_NE(audio::playEffect("tone.wav"), 0) << "effects are held only within a frame";
}

TEST_F(AudioTest, PausedMusicResumesButStoppedMusicDoesNot)
{
    audio::playMusic("tone.wav", true);
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());

    audio::pauseMusic();
    // Starting music after a pause must clear the pause as well, or the new tune would remain
    // silent.
    audio::playMusic("tone.wav");
    EXPECT_TRUE(audio::isMusicPlaying());

    audio::stopMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(AudioTest, WorksWithoutADeviceAndAfterARestartAndReportsOnlyBadFiles)
{
    // No device can be opened under this driver name, yet music must still report that it is
    // playing.
    useDriver("none");
    writeFile("damaged.mp3", "noise");
    audio::playMusic("tone.wav");
    EXPECT_TRUE(audio::isMusicPlaying());

    shutdown();
    audio::pauseAllEffects();
    EXPECT_FALSE(audio::isMusicPlaying());
    // Without a device a good file still gets an id. Only the damaged file yields 0, so callers
    // can tell the two cases apart.
    EXPECT_NE(audio::playEffect("tone.wav"), 0);
    EXPECT_EQ(audio::playEffect("damaged.mp3"), 0);
    audio::playMusic("absent.mp3");
    EXPECT_THAT(missing, testing::ElementsAre(R"(missing sound "damaged.mp3")", R"(missing sound "absent.mp3")"));
}

} // namespace
} // namespace engine
