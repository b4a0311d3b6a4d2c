#pragma once

#include <functional>
#include <string>

/// Sound effects and background music. The device is opened on first use; without one the game is silent but every
/// call behaves the same. A missing or damaged file is reported and plays nothing. For the GL thread only.
namespace engine::audio {

/// Names one playing of an effect. Ids are not reused, so stopping one that has ended does nothing; 0 names none.
using EffectId = int;

/// Plays nothing, and answers 0, while effects are held.
EffectId playEffect(const std::string& file, bool loop = false);
/// While held, effects that are asked for are left out: for the steps of a frame that hurries through a scene, whose
/// cues would come many to a frame. What plays goes on.
void holdEffects(bool held);
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();

/// Stops the effect wherever it plays and frees its samples; it loads again when it is next played.
void unloadEffect(const std::string& file);

/// Plays from the start, in place of the current music.
void playMusic(const std::string& file, bool loop = false);
void stopMusic(bool releaseData = false);
void pauseMusic();

/// Continues paused music; stopped music stays stopped.
void resumeMusic();

/// False while the music is paused.
bool isMusicPlaying();

/// Tells a host the name of every effect and piece of music that starts. Lasts until it is replaced.
void setListener(std::function<void(const std::string& file)> listener);

} // namespace engine::audio
