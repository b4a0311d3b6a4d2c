#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes the folder when it is missing, for its owner alone, and answers its absolute path.
std::filesystem::path privateFolder(const std::filesystem::path& folder);

enum class Existing { Replace, Keep };

/// Writes a file that only its owner can read. It appears whole or not at all.
void writePrivateFile(const std::filesystem::path& file, const std::string& content, Existing existing);

} // namespace server
