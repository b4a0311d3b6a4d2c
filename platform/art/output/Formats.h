#pragma once

#include "art/Inventory.h"
#include "art/output/Encoders.h"

namespace art {

/// Paints a picture. Whatever goes wrong is reported as a CatalogueError with the picture's line.
Image render(const Picture& picture);

/// Makes the files of an entry, in the formats of docs/asset-formats.md.
Files filesOf(const Entry& entry, const std::string& textureKey);

} // namespace art
