#pragma once

#include "art/Inventory.h"

#include <filesystem>

namespace art {

struct Settings {
    std::filesystem::path assets, packs;
    std::string textureKey;
};

/// Writes everything that a theme has a share in: its own files, and the whole of each sheet that it adds to. In a pack
/// that it shares, the other themes' files stay. Themes that share either can be generated at the same time.
void generate(const Inventory& inventory, const std::string& theme, const Settings& settings);

/// Writes one PNG that shows, with their names, the pictures and fonts of a theme whose path contains `filter`.
void writeContactSheet(const Inventory& inventory, const std::string& theme, const std::string& filter,
                       const std::filesystem::path& file);

} // namespace art
