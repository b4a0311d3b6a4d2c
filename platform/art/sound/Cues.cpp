#include "art/sound/Track.h"

#include <cmath>

namespace art {
namespace {

constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
constexpr int kKeysBySeed[] = {0, 2, -2, 4, -3, 5, -1};

/// Plays one cue onto a track, in the key that its seed chooses.
class Foley : Track {
public:
    explicit Foley(int seed) : Track(seed), key_(72 + kKeysBySeed[std::abs(seed) % std::size(kKeysBySeed)]) {}

    Samples perform(Cue kind)
    {
        play(kind);
        if (room_ > 0)
            reverberate(room_);
        return finished(std::move(samples), peak_);
    }

private:
    void play(Cue kind)
    {
        switch (kind) {
        case Cue::Click: return tap(key_ + 7, 0.4);
        case Cue::Tick: return tap(key_ + 19, 0.28);
        case Cue::Pop: return slide(kSine, key_ - 8, 0.05, 16);
        case Cue::Ding: return melody(kChime, {12}, 0.2);
        case Cue::Error: return melody(kReed, {-12, -17}, 0.16);
        case Cue::Whoosh: return noise(0, 0.45, 400, 3200, 1, 0.45);
        case Cue::ReelSpin: return whirr();
        case Cue::ReelStop: return knock(key_ - 24);
        case Cue::SpecialStop: return knock(key_ - 24), melody(kChime, {0, 7, 12}, 0.045);
        case Cue::Suspense: return suspense();
        case Cue::Rise: return run(kPluck, -5, 1, 14, 0.055), noise(0, 0.9, 500, 4000, 0.3, 0.8);
        case Cue::Fall: return run(kPluck, 8, -1, 14, 0.065);
        case Cue::Coin: return melody(kChime, {11, 16}, 0.07);
        case Cue::Coins: return coins(0, 1.1);
        case Cue::Win: return win();
        case Cue::BigWin: return fanfare(), coins(1, 2.2);
        case Cue::Fanfare: return fanfare();
        case Cue::LevelUp: return run(kChime, 0, 1, 10, 0.06), chord(0.6, 0.8, 0), twinkle(0.6, 10);
        case Cue::Lose: return melody(kBrass, {-8, -9, -10, -11}, 0.28);
        case Cue::Sparkle: return twinkle(0, 9);
        case Cue::Magic: return run(kChime, 0, 1, 12, 0.04), note(kPad, 0, 0.7, key_, 0.6), twinkle(0.45, 8);
        case Cue::Bell: return melody(kMetal, {7, 7, 7, 7, 7, 7, 7, 7}, 0.075);
        case Cue::Gong: return note(kMetal, 0, 1.5, key_ - 27, 1), noise(0, 1.2, 900, 400, 0.15);
        case Cue::Applause: return applause();
        case Cue::DrumRoll: return drumRoll();
        case Cue::Thud: return knock(key_ - 32);
        case Cue::Hit: return knock(key_ - 26), noise(0, 0.16, 2400, 500, 1.2);
        case Cue::Clang: return note(kMetal, 0, 0.05, key_ + 9, 1), noise(0, 0.12, 5000, 3000, 1);
        case Cue::Explosion: return drum(0, key_ - 36, 1), noise(0, 1.2, 900, 60, 1.6);
        case Cue::Fire: return noise(0, 0.9, 250, 1100, 1, 0.25), crackle(22, 0.8, 0.5);
        case Cue::Zap: return slide(kReed, key_ + 16, 0.22, -30);
        case Cue::Splash: return splash();
        case Cue::Boing: return slide({kReed.partials, 0.005, 5, 0.1, 0.12}, key_ - 20, 0.4, 14);
        case Cue::Roar: return roar();
        case Cue::Howl: return note(kFlute, 0, 0.4, key_ - 9, 1, 8), slide(kFlute, key_ - 2, 1, -4, 0.38);
        case Cue::Chirp: return chirp();
        case Cue::Gallop: return gallop();
        case Cue::Horn: return melody(kBrass, {-17, -12, -8, -5, -5, -8, -5}, 0.14);
        }
    }

    int degree(int step) const { return key_ - 24 + (step + 10) / 5 * 12 + kPentatonic[(step + 10) % 5]; }

    void tap(double pitch, double peak)
    {
        note({kMarimba.partials, 0.001, 55, 0.03}, 0, 0.04, pitch, 1);
        noise(0, 0.012, 3000, 2000, 0.5);
        peak_ = peak;
    }

    void knock(double pitch)
    {
        drum(0, pitch, 1);
        noise(0, 0.05, 1800, 600, 0.5);
    }

    void slide(const Instrument& instrument, double pitch, double length, double bend, double start = 0)
    {
        note(instrument, start, length, pitch, 1, bend);
        peak_ = 0.45;
    }

    /// Even notes, the last one held.
    void melody(const Instrument& instrument, const std::vector<int>& steps, double pace)
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
            note(instrument, i * pace, pace * (i + 1 == steps.size() ? 2.5 : 0.85), key_ + steps[i], 0.6);
        room_ = 0.25;
    }

    void run(const Instrument& instrument, int from, int direction, int notes, double pace)
    {
        for (int i = 0; i < notes; ++i)
            note(instrument, i * pace, pace, degree(from + i * direction), 0.45);
        room_ = 0.35;
    }

    void chord(double start, double length, int root)
    {
        for (int step : {-24, -12, -8, -5, 0})
            note(kBrass, start, length, key_ + root + step, 0.25);
        drum(start, key_ - 30, 0.5);
    }

    void twinkle(double start, int notes)
    {
        for (int i = 0; i < notes; ++i)
            note(kChime, start + i * 0.06, 0.03, degree(7 + dice.below(6)), 0.3 - 0.02 * i);
        room_ = 0.45;
    }

    void coins(double start, double length)
    {
        for (double time = 0; time < length; time += dice.between(0.025, 0.08))
            note({kMetal.partials, 0.001, 20, 0.12}, start + time, 0.05, dice.between(94, 102),
                 dice.between(0.15, 0.35) * (1 - 0.6 * time / length));
    }

    void win()
    {
        int step = 0;
        for (int i = 0; i < 6; ++i, step += i % 3 == 0 && dice.chance(0.6) ? -1 : 1 + dice.below(2)) {
            note(kMarimba, i * 0.09, 0.1, degree(step), 0.6);
            note(kChime, i * 0.09, 0.1, degree(step), 0.25);
        }
        for (int interval : {0, 7, 12, 16})
            note(kChime, 0.56, 0.4, key_ + interval, 0.3);
        room_ = 0.3;
    }

    void fanfare()
    {
        for (double start : {0.0, 0.13, 0.26})
            chord(start, 0.07, 0);
        chord(0.39, 0.3, 0);
        chord(0.78, 0.28, dice.chance(0.5) ? -4 : -7);
        chord(1.14, 0.28, dice.chance(0.5) ? -2 : -5);
        chord(1.5, 0.9, 0);
        noise(1.5, 1.1, 6000, 4500, 0.2);
        twinkle(1.5, 10);
    }

    void whirr()
    {
        for (int i = 0; i < 24; ++i)
            note({kMarimba.partials, 0.001, 45, 0.03}, i * 0.065, 0.03, key_ - 10 + i % 2 * 3, 0.5);
        noise(0, 1.6, 500, 800, 0.15, 0.2);
        peak_ = 0.3;
    }

    void suspense()
    {
        for (int i = 0; i < 28; ++i)
            note(kPluck, i * 0.07, 0.06, key_ - 12 + i / 2 + i % 2 * 7, 0.3 + i * 0.015);
        noise(0, 2.1, 400, 3500, 0.2, 0.9);
        room_ = 0.3;
    }

    void crackle(int count, double length, double level)
    {
        for (int i = 0; i < count; ++i) {
            const double time = dice.between(0, length), hertz = dice.between(1000, 2800);
            noise(time, 0.03, hertz, hertz, level * std::sin(3 * (time + 0.05) / (length + 0.05)));
        }
    }

    void applause()
    {
        crackle(260, 2.2, 1);
        room_ = 0.4;
    }

    void drumRoll()
    {
        for (int i = 0; i < 30; ++i)
            noise(i * 0.045, 0.09, 2200, 1500, 0.3 + i * 0.02);
        drum(1.4, key_ - 30, 1);
        noise(1.4, 0.9, 6000, 4500, 0.6);
    }

    void splash()
    {
        noise(0, 0.6, 3000, 800, 1, 0.06);
        for (int i = 0; i < 7; ++i)
            note(kSine, dice.between(0.1, 0.6), 0.03, key_ + dice.between(-6, 8), 0.2, 9);
    }

    void roar()
    {
        for (double detune : {0.0, 0.9, 6.3})
            note({kBrass.partials, 0.12, 0.8, 0.35, 0.05}, 0, 0.7, key_ - 28 + detune, 0.4, -6);
        noise(0, 1.05, 700, 220, 0.9, 0.2);
        room_ = 0.3;
    }

    void chirp()
    {
        for (int i = 0; i < 3; ++i)
            slide(kSine, key_ + dice.between(18, 24), 0.05, 7, i * 0.11);
    }

    void gallop()
    {
        for (int i = 0; i < 15; ++i)
            drum(i / 3 * 0.4 + i % 3 * 0.09, key_ - 14 + dice.between(-2, 2), i % 3 == 2 ? 1 : 0.6);
    }

    const int key_;
    double peak_ = 0.6;
    double room_ = 0;
};

} // namespace

Sound cue(Cue kind, int seed)
{
    return Sound([=] { return Foley(seed).perform(kind); });
}

} // namespace art
