#include "art/sound/Sound.h"

#include "art/sound/Track.h"

#include <cmath>

namespace art {

Sound::Sound(std::function<Samples()> synthesise) : synthesise_(std::move(synthesise)) {}

Sound Sound::operator+(const Sound& other) const
{
    return Sound([first = *this, other] {
        Samples both = first.samples();
        mixInto(both, other.samples(), 0);
        return both;
    });
}

Sound Sound::delayed(double seconds) const
{
    return Sound([=, sound = *this] {
        Samples late;
        mixInto(late, sound.samples(), seconds);
        return late;
    });
}

Sound Sound::volume(double factor) const
{
    return Sound([=, sound = *this] { return amplified(sound.samples(), factor); });
}

Sound Sound::pitched(double semitones) const
{
    return Sound([=, sound = *this] { return resampled(sound.samples(), std::exp2(semitones / 12)); });
}

Sound Sound::repeated(int times, double everySeconds) const
{
    return Sound([=, sound = *this] {
        const Samples once = sound.samples();
        Samples all;
        for (int i = 0; i < times; ++i)
            mixInto(all, once, i * everySeconds);
        return all;
    });
}

Sound Sound::lasting(double seconds) const
{
    return Sound([=, sound = *this] {
        Samples cut = sound.samples();
        cut.resize(sampleAt(seconds));
        fadeOut(cut, std::min(0.3, seconds / 4));
        return cut;
    });
}

} // namespace art
