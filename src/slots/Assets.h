#pragma once

#include <string>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

/// A machine's files by the names that its tables use. A name without a folder is a frame of a loaded sheet, one under
/// "ui/" or "sound/" ships with the app, and any other lies in the machine's downloaded pack.
namespace tollvane::slots {

std::string assetPath(const std::string& name);

engine::Sprite* createPicture(const std::string& name);

/// A picture stretched over the whole window and placed at its centre.
engine::Sprite* createBackdrop(const std::string& name);

/// `texture`, when given, replaces the one that the file names.
engine::ParticleSystem* createParticles(const std::string& file, const std::string& texture = {});

/// `sheet` has no ending: "ui/images/glow".
void loadMachineSheet(const std::string& sheet, const std::string& pictureEnding = ".png");

/// Plays an effect once; `name` has no ending.
void playSound(const std::string& name);

} // namespace tollvane::slots
