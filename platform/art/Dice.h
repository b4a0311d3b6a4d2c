#pragma once

#include <cstdint>

namespace art {

/// A small random source that gives the same numbers for the same seed with every compiler and library. Each painter
/// or composer makes its own, so that changing one picture never changes another.
class Dice {
public:
    explicit Dice(int seed) : state_(static_cast<std::uint64_t>(seed) * 0x2545f4914f6cdd1d + 1) {}

    double between(double low, double high)
    {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return low + (high - low) * static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }
    int below(int limit) { return static_cast<int>(between(0, limit)); }
    bool chance(double probability) { return between(0, 1) < probability; }

private:
    std::uint64_t state_;
};

} // namespace art
