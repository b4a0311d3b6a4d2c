/*
 * Seeds a generator from a number and a name, and draws numbers and codes from it, unless a test
 * has queued its own draws.
 */
#include "server/base/Dice.h"

#include <vector>

namespace server {

Dice::Dice(std::uint64_t seed, std::string_view name)
{
    // The name goes into the seed, so services that share a seed still get different draws.
    std::vector<std::uint32_t> words(name.begin(), name.end());
    words.push_back(static_cast<std::uint32_t>(seed));
    words.push_back(static_cast<std::uint32_t>(seed >> 32));
    std::seed_seq sequence(words.begin(), words.end());
    generator_.seed(sequence);
}

int Dice::below(int count)
{
    if (rigged_.empty())
        return std::uniform_int_distribution(0, count - 1)(generator_);
    // A rigged 7 with a `count` of 5 answers 2, and the generator does not advance.
    const int draw = rigged_.front();
    rigged_.pop_front();
    return draw % count;
}

std::string Dice::code(int length)
{
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string text(length, ' ');
    for (char& letter : text)
        letter = pick(kAlphabet);
    return text;
}

} // namespace server
