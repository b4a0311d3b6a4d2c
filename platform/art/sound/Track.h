#pragma once

#include "art/Dice.h"
#include "art/sound/Sound.h"

#include <array>

namespace art {

/// A pitched voice: a few partials under one envelope. Higher partials die away sooner, as on a struck or plucked body.
struct Instrument {
    struct Partial {
        double ratio, level;
    };
    std::array<Partial, 5> partials;
    double attack;  ///< seconds
    double decay;   ///< of the fundamental, per second
    double release; ///< seconds that it rings on after the note
    double vibrato = 0;
};

// clang-format off
inline constexpr Instrument
    kSine    {{{{1, 1}}},                                                     0.003, 0,   0.03},
    kChime   {{{{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.16}, {5.4, 0.06}}},     0.002, 4,   0.7},
    kMetal   {{{{1, 1}, {1.51, 0.6}, {2.76, 0.6}, {4.07, 0.35}, {5.43, 0.2}}}, 0.001, 3,  1.0},
    kMarimba {{{{1, 1}, {4, 0.3}, {9.2, 0.05}}},                              0.002, 8,   0.25},
    kPluck   {{{{1, 1}, {2, 0.6}, {3, 0.42}, {4, 0.25}, {5, 0.15}}},          0.003, 4.5, 0.2},
    kKeys    {{{{1, 1}, {2, 0.32}, {3, 0.08}, {7, 0.04}}},                    0.004, 2.2, 0.2},
    kFlute   {{{{1, 1}, {2, 0.22}, {3, 0.09}}},                               0.045, 0.5, 0.12, 0.006},
    kReed    {{{{1, 0.8}, {2, 0.25}, {3, 0.45}, {4, 0.1}, {5, 0.2}}},         0.025, 0.6, 0.08, 0.005},
    kBrass   {{{{1, 0.8}, {2, 0.6}, {3, 0.45}, {4, 0.28}, {5, 0.16}}},        0.025, 0.7, 0.14, 0.003},
    kPad     {{{{1, 0.7}, {1.004, 0.5}, {2.003, 0.25}, {3, 0.08}}},           0.25,  0.2, 0.45},
    kBass    {{{{1, 1}, {2, 0.5}, {3, 0.18}}},                                0.006, 2.5, 0.08};
// clang-format on

/// The tape that a cue or a tune is played onto; it grows as needed. Times are seconds and pitches are MIDI notes.
class Track {
public:
    explicit Track(int seed) : dice(seed) {}

    /// `bend` slides the pitch by that many semitones over the note.
    void note(const Instrument& instrument, double start, double length, double pitch, double level, double bend = 0);
    /// Noise through a band that sweeps between two frequencies. It swells for the share `attack` of its length.
    void noise(double start, double length, double fromHertz, double toHertz, double level, double attack = 0.01);
    void drum(double start, double pitch, double level);
    void reverberate(double amount);
    /// Folds whatever rings on after `seconds` back onto the beginning.
    void loopAt(double seconds);

    Dice dice;
    Samples samples;
};

std::size_t sampleAt(double seconds);
float peakOf(const Samples& samples);
void mixInto(Samples& target, const Samples& source, double start);
void fadeOut(Samples& samples, double seconds);
Samples amplified(Samples samples, double factor);
/// Scaled to a peak, and without the silence at its end.
Samples finished(Samples samples, double peak);
Samples resampled(const Samples& samples, double speed);

} // namespace art
