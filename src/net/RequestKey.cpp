#include "net/RequestKey.h"

#include <array>
#include <cstdio>
#include <random>

std::string requestKey::make()
{
    // Not from the game's seeded sources: a key made after a restart must not meet one made before it.
    static std::random_device device;
    std::array<char, 33> text{};
    std::snprintf(text.data(), text.size(), "%08x%08x%08x%08x", device(), device(), device(), device());
    return text.data();
}
