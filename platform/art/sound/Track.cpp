/*
 * Synthesises notes and noise as float samples and adds them up on a track. Each sound is rendered
 * into a buffer of its own, then mixInto lays it over what is there and lengthens the track if
 * needed, so sounds may be added in any order of time. Reverberate and loopAt treat the track as a
 * whole and belong after the last note, with the echoes first so that loopAt can fold their tail.
 * Sums may exceed 1 until finished or amplified scales them.
 */
#include "art/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5.5;
constexpr Instrument kSkin{{{{1, 1}, {1.6, 0.25}}}, 0.001, 16, 0.12};

/// The sine of a phase in turns, from a table: a tune needs millions.
float sine(double turns)
{
    constexpr std::size_t kSteps = 8192;
    static const Samples table = [] {
        Samples wave(kSteps);
        for (std::size_t i = 0; i < kSteps; ++i)
            wave[i] = static_cast<float>(std::sin(kTurn * i / kSteps));
        return wave;
    }();
    // Whole turns drop out in the remainder: 1.25 turns is step 10240, which wraps to 2048, a
    // quarter turn.
    return table[static_cast<long>(turns * kSteps) % kSteps];
}

/// Feeds a signal back into itself after a delay, a little duller each time.
Samples echoed(Samples signal, std::size_t delay, float feedback)
{
    float dull = 0;
    for (std::size_t i = delay; i < signal.size(); ++i) {
        // The sample read here already holds earlier echoes once i has passed twice the delay,
        // which is what makes them repeat. This needs the loop to run forwards and the feedback to
        // stay below 1.
        dull += 0.55f * (signal[i - delay] - dull);
        signal[i] += feedback * dull;
    }
    return signal;
}

} // namespace

void Track::note(const Instrument& instrument, double start, double length, double pitch, double level, double bend)
{
    Samples tone(sampleAt(length + instrument.release));
    // Pitch 69 is 440 Hz and 81 is 880 Hz. The slide is a factor for each sample, spread over the
    // release too: a bend of -12 ends at half the frequency.
    const double hertz = 440 * std::exp2((pitch - 69) / 12), slide = std::exp2(bend / 12 / tone.size());
    for (const auto& [ratio, strength] : instrument.partials) {
        // Unused partials have strength 0. Those that would pass 14400 Hz, at the top of an upward
        // bend, are left out because they would fold back as false tones.
        if (strength == 0 || hertz * ratio * std::exp2(std::max(bend, 0.0) / 12) > 0.45 * kSampleRate)
            continue;
        // The fundamental fades at exactly the instrument's decay, a partial of ratio 5 at 2.6
        // times that rate.
        const double fading = std::exp(-instrument.decay * (0.6 + 0.4 * ratio) / kSampleRate);
        double phase = 0, step = hertz * ratio / kSampleRate, gain = level * strength;
        for (std::size_t i = 0; i < tone.size(); ++i, step *= slide, gain *= fading) {
            tone[i] += static_cast<float>(gain * sine(phase));
            phase += step * (1 + instrument.vibrato * sine(i * (kVibratoHertz / kSampleRate)));
        }
    }
    const std::size_t attack = std::min(sampleAt(instrument.attack), tone.size());
    for (std::size_t i = 0; i < attack; ++i)
        tone[i] *= static_cast<float>(i) / attack;
    fadeOut(tone, instrument.release);
    mixInto(samples, tone, start);
}

void Track::noise(double start, double length, double fromHertz, double toHertz, double level, double attack)
{
    Samples hiss(sampleAt(length));
    // A constant ratio between samples makes the sweep even to the ear; both frequencies must be
    // above zero.
    const double sweep = std::pow(toHertz / fromHertz, 1.0 / hiss.size());
    double hertz = fromHertz, low = 0, band = 0;
    for (std::size_t i = 0; i < hiss.size(); ++i, hertz *= sweep) {
        // Low and band form a resonant filter whose feedback would run away at high tunings. The
        // cap is reached near 5600 Hz, so higher frequencies sound like that one.
        const double tuning = std::min(kTurn * hertz / kSampleRate, 1.1), time = 1.0 * i / hiss.size();
        low += tuning * band;
        band += tuning * (dice.between(-1, 1) - low - 0.8 * band);
        // Time stays below 1, so an attack of 1 never reaches the division by 1 - attack.
        const double envelope = time < attack ? time / attack : (1 - time) / (1 - attack);
        hiss[i] = static_cast<float>(band / std::sqrt(tuning) * level * envelope * envelope);
    }
    mixInto(samples, hiss, start);
}

void Track::drum(double start, double pitch, double level)
{
    // Starts 5 semitones high and falls an octave over 0.22 s, release included, passing the given
    // pitch after about 0.09 s.
    note(kSkin, start, 0.1, pitch + 5, level, -12);
    noise(start, 0.02, 1500, 700, level * 0.2);
}

void Track::reverberate(double amount)
{
    constexpr double kTail = 0.8;
    samples.resize(samples.size() + sampleAt(kTail));
    // Each delay starts from this copy; otherwise it would also echo the echoes of the delays
    // before it.
    const Samples dry = samples;
    // The delays, about 30 to 56 ms, share no common factor, so their echoes rarely coincide.
    for (std::size_t delay : {953, 1187, 1319, 1531, 1777}) {
        const Samples echoes = echoed(dry, delay, 0.72f);
        for (std::size_t i = 0; i < dry.size(); ++i)
            samples[i] += static_cast<float>(amount / 3) * (echoes[i] - dry[i]);
    }
}

void Track::loopAt(double seconds)
{
    const std::size_t length = sampleAt(seconds);
    // The remainder also folds a tail longer than the loop itself. A shorter track is padded with
    // silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

std::size_t sampleAt(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float peakOf(const Samples& samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void mixInto(Samples& target, const Samples& source, double start)
{
    const std::size_t first = sampleAt(start);
    target.resize(std::max(target.size(), first + source.size()));
    std::transform(source.begin(), source.end(), target.begin() + first, target.begin() + first, std::plus{});
}

void fadeOut(Samples& samples, double seconds)
{
    const std::size_t length = std::min(sampleAt(seconds), samples.size());
    // Counts from the end, so the very last sample becomes exactly 0.
    for (std::size_t i = 0; i < length; ++i) {
        const float share = static_cast<float>(i) / length;
        samples[samples.size() - 1 - i] *= share * share;
    }
}

Samples amplified(Samples samples, double factor)
{
    for (float& sample : samples)
        sample *= static_cast<float>(factor);
    return samples;
}

Samples finished(Samples samples, double peak)
{
    const float loudest = peakOf(samples);
    // In pure silence the loudest sample is 0 and the comparison still holds, so the result is
    // empty and nothing is left to scale.
    while (!samples.empty() && std::abs(samples.back()) <= loudest / 400)
        samples.pop_back();
    fadeOut(samples, 0.005);
    return amplified(std::move(samples), peak / loudest);
}

Samples resampled(const Samples& samples, double speed)
{
    Samples result;
    // Each step needs a right-hand neighbour, so fewer than two samples give none. Speed must be
    // positive: 0.5 turns three samples into four, at places 0, 0.5, 1 and 1.5.
    for (double place = 0; place + 1 < samples.size(); place += speed) {
        const auto whole = static_cast<std::size_t>(place);
        result.push_back(std::lerp(samples[whole], samples[whole + 1], static_cast<float>(place - whole)));
    }
    return result;
}

} // namespace art
