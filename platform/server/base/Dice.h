#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// A source of draws that repeats for the same seed and name. Every service has its own, so that the order in which
/// parallel requests reach different services changes no outcome.
class Dice {
public:
    Dice(std::uint64_t seed, std::string_view name);

    /// From 0 to `count` - 1. Every other draw is made of these.
    int below(int count);
    /// Both ends included.
    int between(int min, int max) { return min + below(max - min + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <class Range>
    auto& pick(Range& items)
    {
        return *std::next(std::begin(items), below(static_cast<int>(std::size(items))));
    }

    /// An index into `weights`, each as likely as its weight.
    template <class Range>
    int weighted(const Range& weights)
    {
        int total = 0;
        for (int weight : weights)
            total += weight;
        int index = 0;
        for (int left = below(total); left >= weights[index]; ++index)
            left -= weights[index];
        return index;
    }

    template <class Range>
    void shuffle(Range& items)
    {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
            std::swap(items[count - 1], items[below(count)]);
    }

    /// Capital letters and digits that cannot be mistaken for one another.
    std::string code(int length);

    /// For tests: the next calls of `below` answer these, modulo their count.
    void rig(std::deque<int> draws) { rigged_ = std::move(draws); }

private:
    std::mt19937_64 generator_;
    std::deque<int> rigged_;
};

} // namespace server
