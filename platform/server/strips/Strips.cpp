/*
 * Turns a machine's recipe into reel strips as JSON. `configurationOf` finds the recipe and lays
 * out one strip per reel for the base game, for a second window if there is one, and for the free
 * spins, then adds the egg settings. The random numbers are seeded from the reel and the
 * ingredient's place in its list alone.
 */
#include "server/strips/Strips.h"

#include "server/strips/Recipe.h"

#include <json/value.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

namespace strips {
namespace {

using namespace tollvane::slots;

/// How far an ingredient may stray from its even spacing, as a share of that spacing.
constexpr double kJitter = 0.6;

std::string wireName(const Rules& rules, const std::string& name, bool forFreeSpins)
{
    const auto symbol = std::ranges::find(rules.names, name, &SymbolName::name);
    // A name that is not among the rules' symbols gets the ordinary prefix.
    const bool twin =
        forFreeSpins && !rules.freePrefix.empty() && symbol != rules.names.end() && symbol->twin != FreeTwin::kNone;
    return std::string(twin ? rules.freePrefix : rules.prefix) + name;
}

/// Spreads each ingredient round the ring, so that scatters never crowd one window. The order is the same on every run.
Json::Value layOutStrip(const Rules& rules, const Ingredients& ingredients, int reel, bool forFreeSpins)
{
    std::multimap<double, std::string_view> ring;
    // The third ingredient on reel 2 is seeded with 2003. Inserting or reordering ingredients
    // reseeds those that follow, and so changes the strips.
    unsigned seed = 1000 * reel;
    for (const Ingredient& ingredient : ingredients) {
        std::mt19937 generator(++seed);
        const auto fraction = [&] { return static_cast<double>(generator()) * 0x1p-32; };
        const double start = fraction();
        const int count = ingredient.counts[reel];
        // With a count of 4, a start of 0.9 and a fraction of 0.5, the second copy lands at 0.9 +
        // 1.3 / 4 = 1.225, which wraps to 0.225. A count of 0 skips the loop and its division.
        for (int k = 0; k < count; ++k)
            ring.emplace(std::fmod(start + (k + kJitter * fraction()) / count, 1.0), ingredient.cells);
    }

    Json::Value strip(Json::arrayValue);
    for (const auto& [place, cells] : ring) {
        std::istringstream names{std::string(cells)};
        for (std::string name; names >> name;)
            strip.append(wireName(rules, name, forFreeSpins));
    }
    return strip;
}

void appendStrips(Json::Value& columns, const Rules& rules, const Ingredients& ingredients, bool forFreeSpins)
{
    for (int reel = 0; reel < kReelCount; ++reel)
        columns.append(layOutStrip(rules, ingredients, reel, forFreeSpins));
}

} // namespace

Json::Value configurationOf(int gameId)
{
    const auto recipe = std::ranges::find(recipes(), gameId, &Recipe::gameId);
    if (recipe == recipes().end())
        return {};

    Json::Value configuration;
    appendStrips(configuration["normal_columns"], *recipe->rules, recipe->base, false);
    // These strips follow the first window's in the same array.
    if (!recipe->rightWindow.empty())
        appendStrips(configuration["normal_columns"], *recipe->rules, recipe->rightWindow, false);
    // Base ingredients used for free spins are still laid out with the flag set, so symbols with a
    // twin take the free prefix.
    appendStrips(configuration["free_spin_columns"], *recipe->rules, recipe->free.empty() ? recipe->base : recipe->free,
                 true);
    if (!recipe->eggs.empty()) {
        configuration["special"]["egg_probability"] = recipe->eggPercent;
        for (const std::string_view egg : recipe->eggs)
            configuration["special"]["eggs_in_pool"].append(std::string(egg));
    }
    return configuration;
}

} // namespace strips
