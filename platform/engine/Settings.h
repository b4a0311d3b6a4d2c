#pragma once

#include <string>

/// The app's key-value store, kept in the writable folder. Changes last once they are flushed, as the engine's
/// shutdown also does, and a kill at any moment leaves either the old or the new content. For the GL thread only.
namespace engine::settings {

std::string getString(const std::string& key, const std::string& fallback = "");
int getInt(const std::string& key, int fallback = 0);
bool getBool(const std::string& key, bool fallback = false);

void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
void setBool(const std::string& key, bool value);

/// Writes the changes to disk. Logs and answers false when that fails; the next flush then tries again.
bool flush();

} // namespace engine::settings
