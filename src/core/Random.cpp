/*
 * Passes each draw to an installed replacement, or to the system's generator where there is none.
 */
#include "core/Random.h"

#include <cstdlib>
#include <ctime>

namespace randomness {
namespace {

Sources replacements;

} // namespace

std::uint32_t draw()
{
    return replacements.draw ? replacements.draw() : arc4random();
}

long cosmetic()
{
    return replacements.cosmetic ? replacements.cosmetic() : lrand48();
}

float cosmeticFraction()
{
    // A draw of 2^30 gives 0.5.
    return static_cast<float>(cosmetic()) * 0x1p-31f;
}

void seedCosmetic()
{
    // Reaches only `lrand48`; a replacement is not seeded.
    srand48(std::time(nullptr));
}

void replace(Sources sources)
{
    replacements = std::move(sources);
}

} // namespace randomness
