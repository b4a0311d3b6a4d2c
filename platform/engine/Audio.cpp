/*
 * Plays effects and music through SDL_mixer, with one mixer object that owns the device, the
 * loaded sounds and the record of what each channel plays. The free functions at the end pass
 * their calls on to it; the hold on effects and the listener are kept outside it. Effects are
 * loaded on first use and stay cached by file name until unloaded, while only one piece of music
 * is held at a time.
 */
#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;

// Turns a C function into a stateless deleter type: the constant converts to the function pointer,
// which unique_ptr then calls.
template <auto Free>
using Deleter = std::integral_constant<decltype(Free), Free>;
using Samples = std::unique_ptr<Mix_Chunk, Deleter<Mix_FreeChunk>>;
using Music = std::unique_ptr<Mix_Music, Deleter<Mix_FreeMusic>>;

// A local static is built on first use, so a listener can be set at any time, whatever the order
// of static initialisation.
std::function<void(const std::string&)>& listener()
{
    static std::function<void(const std::string&)> instance;
    return instance;
}

void announce(const std::string& file)
{
    if (listener())
        listener()(file);
}

/// Opens the sound card or, where there is none, SDL's driver that plays into the void.
bool openDevice()
{
    const auto open = [] { return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0; };
    if (open())
        return true;
    logLine("no sound: %s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO); // the hint counts only when a driver is next chosen
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return open();
}

/// Closes the file itself, as the mixer forgets to when it does not know the format.
Samples decode(const std::string& file)
{
    const std::unique_ptr<SDL_RWops, Deleter<SDL_RWclose>> stream(SDL_RWFromFile(files::fullPath(file).c_str(), "rb"));
    return Samples(stream ? Mix_LoadWAV_RW(stream.get(), false) : nullptr);
}

/// The open device with all that is loaded into it.
class Mixer {
public:
    Mixer() : open_(openDevice())
    {
        // The mixer must offer no more channels than playing_ has entries, because channel numbers
        // index that array.
        if (open_)
            Mix_AllocateChannels(kChannels);
    }

    ~Mixer()
    {
        // The sounds are released by hand here because members are destroyed only after this body,
        // when the device would already be closed.
        music_.reset();
        effects_.clear();
        if (open_)
            Mix_CloseAudio();
    }

    EffectId playEffect(const std::string& file, bool loop)
    {
        Mix_Chunk* samples = loadEffect(file);
        if (!samples)
            return 0;
        announce(file);
        const int channel = Mix_PlayChannel(kAllChannels, samples, loop ? kLoopForever : 0);
        // An id is given out even when all channels are busy; it then matches no channel, and
        // stopping it does nothing.
        ++lastId_;
        if (channel >= 0)
            playing_[channel] = lastId_;
        return lastId_;
    }

    void stopEffect(EffectId id)
    {
        // A channel that is used again has its id overwritten: if effect 9 took the channel of
        // effect 5, stopping 5 finds nothing and 9 plays on. Id 0 is excluded because it also
        // marks channels that were never used.
        if (const auto channel = std::ranges::find(playing_, id); id != 0 && channel != playing_.end())
            Mix_HaltChannel(static_cast<int>(channel - playing_.begin()));
    }

    void stopAllEffects() { Mix_HaltChannel(kAllChannels); }
    void pauseAllEffects() { Mix_Pause(kAllChannels); }
    void resumeAllEffects() { Mix_Resume(kAllChannels); }
    // Mix_FreeChunk, run by the erase, halts the channels that still play these samples.
    void unloadEffect(const std::string& file) { effects_.erase(file); }

    void playMusic(const std::string& file, bool loop)
    {
        // The data is kept when the same file is asked for again, so it restarts without being
        // loaded anew.
        stopMusic(file != musicFile_);
        if (!music_)
            music_.reset(Mix_LoadMUS(files::fullPath(file).c_str()));
        if (!music_) {
            reportMissing(AssetKind::Sound, file);
            return;
        }
        musicFile_ = file;
        announce(file);
        Mix_PlayMusic(music_.get(), loop ? kLoopForever : 0);
        // Makes sure that a pause of the music before does not carry over to this piece.
        Mix_ResumeMusic();
    }

    void stopMusic(bool releaseData)
    {
        Mix_HaltMusic();
        if (releaseData)
            music_.reset();
    }

    void pauseMusic() { Mix_PauseMusic(); }
    void resumeMusic() { Mix_ResumeMusic(); }
    // Mix_PlayingMusic also counts paused music as playing, hence the second test.
    bool isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

private:
    Mix_Chunk* loadEffect(const std::string& file)
    {
        // A failed load leaves an empty entry, so the next request tries the file again and
        // reports it again.
        Samples& samples = effects_[file];
        if (!samples)
            samples = decode(file);
        if (!samples)
            reportMissing(AssetKind::Sound, file);
        return samples.get();
    }

    bool open_;
    std::unordered_map<std::string, Samples> effects_;
    std::array<EffectId, kChannels> playing_{}; // by channel: what it plays or played last
    EffectId lastId_ = 0;
    Music music_;
    std::string musicFile_;
};

Mixer& mixer()
{
    return service<Mixer>();
}

// Kept outside the mixer, so that holding effects, or asking for one while they are held, does not
// create it.
bool effectsHeld = false;

} // namespace

EffectId playEffect(const std::string& file, bool loop)
{
    return effectsHeld ? 0 : mixer().playEffect(file, loop);
}

void holdEffects(bool held)
{
    effectsHeld = held;
}

void stopEffect(EffectId id)
{
    mixer().stopEffect(id);
}

void stopAllEffects()
{
    mixer().stopAllEffects();
}

void pauseAllEffects()
{
    mixer().pauseAllEffects();
}

void resumeAllEffects()
{
    mixer().resumeAllEffects();
}

void unloadEffect(const std::string& file)
{
    mixer().unloadEffect(file);
}

void playMusic(const std::string& file, bool loop)
{
    mixer().playMusic(file, loop);
}

void stopMusic(bool releaseData)
{
    mixer().stopMusic(releaseData);
}

void pauseMusic()
{
    mixer().pauseMusic();
}

void resumeMusic()
{
    mixer().resumeMusic();
}

bool isMusicPlaying()
{
    return mixer().isMusicPlaying();
}

void setListener(std::function<void(const std::string& file)> newListener)
{
    listener() = std::move(newListener);
}

} // namespace engine::audio
