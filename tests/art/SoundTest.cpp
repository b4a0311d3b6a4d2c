/*
 * Turns cues, speech and tunes into samples, encodes them as MP3 and has SDL_mixer decode them, so
 * that loudness and looping are judged after the lossy step. The mixer has to be open before
 * heard() runs, because loading converts a sound to the format of the open device.
 */
#include "art/output/Encoders.h"
#include "art/sound/Track.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// Listens to sounds as the game's mixer decodes them.
class SoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to be set before the device opens; the dummy driver needs no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // One channel of floats with no changes allowed, so heard() can read the chunk's bytes as
        // plain samples.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static Samples heard(const Samples& samples)
    {
        const Bytes file = encodeMp3(samples);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        if (!chunk)
            return {};
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes, and the samples are copied because the chunk is freed next.
        Samples decoded(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return decoded;
    }
};

TEST_F(SoundTest, CuesAreShortAudibleAndNeverClip)
{
    std::vector<Sound> sounds = {cue(Cue::BigWin).volume(5) + cue(Cue::Explosion), speech("-h is only a word")};
    for (int kind = 0; kind <= static_cast<int>(Cue::Horn); ++kind)
        sounds.push_back(cue(static_cast<Cue>(kind), kind));

    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(i);
        const Samples samples = sounds[i].samples();
        EXPECT_LT(samples.size(), sampleAt(4.5));
        // A sound that stops away from zero would end in a click.
        EXPECT_NEAR(samples.back(), 0, 0.002);
        EXPECT_THAT(peakOf(heard(samples)), testing::AllOf(testing::Gt(0.15), testing::Lt(0.95)));
    }
}

TEST_F(SoundTest, TunesAreQuietAndLoopWithoutAGapOrAClick)
{
    for (int mood = 0; mood <= static_cast<int>(Mood::Chase); ++mood) {
        SCOPED_TRACE(mood);
        const Samples played = tune(static_cast<Mood>(mood), mood, 2).samples();
        const Samples decoded = heard(played);
        // MP3 coding pads a sound at its ends; equal sizes show that no such gap is left in the
        // loop.
        ASSERT_EQ(decoded.size(), played.size());
        EXPECT_THAT(peakOf(decoded), testing::AllOf(testing::Gt(0.2), testing::Lt(0.4)));
        EXPECT_NEAR(decoded.back(), decoded.front(), 0.04);
    }
}

} // namespace
} // namespace art
