#pragma once

#include <cstdint>
#include <functional>

/// The game's two random sources. Whatever decides money comes from the system's unpredictable generator; coin showers
/// and the like come from the cheap 48-bit one. Both belong to the GL thread.
namespace randomness {

/// 32 unpredictable bits.
std::uint32_t draw();

/// A number in [0, 2^31) from the 48-bit generator.
long cosmetic();

/// The same as a fraction of that range.
float cosmeticFraction();

/// Seeds the 48-bit generator with the time.
void seedCosmetic();

/// Stand-ins for the two sources, for runs that must repeat. An empty member leaves the system's source in place.
struct Sources {
    std::function<std::uint32_t()> draw;
    std::function<long()> cosmetic;
};

void replace(Sources sources);

} // namespace randomness
