#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// A seeded source of choices, which makes the same ones with every standard library.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t next() { return engine_(); }
    /// From 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(next() % count); }
    bool percent(int likelihood) { return below(100) < likelihood; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(1001)) / 1000; }

    template <class List>
    auto oneOf(const List& list)
    {
        return list[below(std::size(list))];
    }

private:
    std::mt19937_64 engine_;
};
