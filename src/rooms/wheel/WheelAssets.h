#pragma once

#include <string>

/// The files of the wheel deal's downloaded pack.
namespace wheel_assets {

/// A file below "wheel/ui/", and one below "wheel/ui/sm_wheel/".
std::string uiFile(const std::string& name);
std::string machineFile(const std::string& name);

/// Plays an effect of "wheel/sound/" and answers its id.
int playSound(const std::string& name);
/// Loops a tune of that folder in place of the current music.
void playMusic(const std::string& name);

} // namespace wheel_assets
