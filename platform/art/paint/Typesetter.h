#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace art {

using Layout = std::unique_ptr<PangoLayout, void (*)(gpointer)>;

/// Sets text without hinting. Throws for a family that is not installed, which Pango would silently replace, and for
/// a character that no font has.
Layout typeset(const std::string& words, const char* face, double size);

} // namespace art
