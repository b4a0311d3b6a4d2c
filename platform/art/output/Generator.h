#pragma once

#include "art/Inventory.h"

#include <filesystem>

namespace art {

struct Settings {
    std::filesystem::path assets, packs;
    std::string textureKey;
};

/// Writes everything that a theme has a share in: its own files, and the whole of each sheet and pack that it adds to.
/// Files appear in one step, so themes that share some can be generated at the same time.
void generate(const Inventory& inventory, const std::string& theme, const Settings& settings);

/// Writes one PNG that shows, with their names, the pictures and fonts of a theme whose path contains `filter`.
void writeContactSheet(const Inventory& inventory, const std::string& theme, const std::string& filter,
                       const std::filesystem::path& file);

} // namespace art
