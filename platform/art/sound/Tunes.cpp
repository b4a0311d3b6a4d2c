#include "art/sound/Track.h"

#include <algorithm>
#include <string_view>

namespace art {
namespace {

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10}, kDorian{0, 2, 3, 5, 7, 9, 10},
    kHijaz{0, 1, 4, 5, 7, 8, 10}, kHarmonic{0, 2, 3, 5, 7, 8, 11}, kLydian{0, 2, 4, 6, 7, 9, 11};

constexpr double kTunePeak = 0.33;
constexpr int kSteps = 8; // to the bar

/// How a mood is played. A pattern has one character for each eighth of a bar. In the bass and the accompaniment a
/// digit is that note of the chord and 'x' the whole chord; the drums are 'B' bass, 't' tom, 's' snare and 'h' hi-hat.
struct Style {
    double beatsPerMinute, swing;
    Scale scale;
    std::array<int, 4> chords;
    const Instrument &lead, &backing;
    std::string_view bass, accompaniment, drums;
};

// clang-format off
constexpr Style kStyles[] = { // in the order of Mood
    {108, 0.3,  kMajor,    {0, 5, 1, 4}, kChime,   kKeys,    "0.1.2.1.", "x..x..x.", "B.shB.sh"},
    {128, 0.1,  kMajor,    {0, 3, 0, 4}, kMarimba, kPluck,   "0..02.0.", ".x.x.x.x", "BhshBhsh"},
    {106, 0,    kHijaz,    {0, 0, 6, 0}, kReed,    kPluck,   "0..0..2.", "0.2302.2", "Bt.tB.th"},
    {118, 0.25, kMajor,    {0, 3, 4, 0}, kFlute,   kPluck,   "0...2...", "..x2..x1", "B.ttB.tt"},
    {104, 0,    kDorian,   {0, 6, 2, 3}, kBrass,   kPluck,   "0..00.2.", "x.02x.21", "B.ssB.s."},
    {88,  0,    kLydian,   {0, 1, 5, 1}, kFlute,   kChime,   "0.......", "01232123", "....h..."},
    {96,  0.2,  kHarmonic, {0, 5, 3, 4}, kChime,   kPluck,   "0.2.0.2.", ".1.2.1.3", "B...t..h"},
    {116, 0,    kMinor,    {0, 5, 2, 6}, kFlute,   kMarimba, "00.00.0.", "02320232", "B.hhs.h."},
    {144, 0,    kMajor,    {0, 4, 4, 0}, kReed,    kKeys,    "0...2...", "..x...x.", "B.s.B.ss"},
    {112, 0,    kDorian,   {0, 0, 3, 6}, kFlute,   kMarimba, "0..0..0.", "0.21.2.3", "BttBhtBt"},
    {122, 0.33, kDorian,   {0, 6, 0, 4}, kReed,    kPluck,   "0...2...", "..xx..x.", "B.s.B.sh"},
    {152, 0,    kMajor,    {0, 3, 4, 4}, kBrass,   kPluck,   "0.000.22", "x.x.x.x.", "BhshBBsh"},
};
// clang-format on

constexpr std::string_view kRhythms[] = {"x.xxx.x.", "x..xx.x.", "xxx.x...", "x.x.xxx.", "x..x..x.", "x.xx.xx."};
constexpr std::string_view kCadence = "x.x.x...";

/// Plays one tune onto a track: bass, accompaniment and drums by the style's patterns, and above them a melody that
/// states a motif, answers it, states it again and comes to rest.
class Band : Track {
public:
    Band(const Style& style, int seed) : Track(seed), style_(style), key_(57 + dice.below(6)), seed_(seed) {}

    Samples perform(int bars)
    {
        for (int bar = 0; bar < bars; ++bar) {
            accompany(bar);
            sing(bar);
        }
        reverberate(0.3);
        loopAt(timeOf(bars, 0));
        return amplified(samples, kTunePeak / peakOf(samples));
    }

private:
    double eighth() const { return 30 / style_.beatsPerMinute; }
    double timeOf(int bar, int step) const { return (bar * kSteps + step + step % 2 * style_.swing) * eighth(); }
    int rootOf(int bar) const { return (style_.chords[bar % 4] + 3) % 7 - 3; }
    int pitchOf(int degree) const { return key_ - 24 + (degree + 14) / 7 * 12 + style_.scale[(degree + 14) % 7]; }
    int chordNote(int bar, int index) const { return pitchOf(rootOf(bar) + index / 3 * 7 + index % 3 * 2); }

    void accompany(int bar)
    {
        for (int index = 0; index < 3; ++index)
            note(kPad, timeOf(bar, 0), eighth() * 7, chordNote(bar, index), 0.045);
        for (int step = 0; step < kSteps; ++step) {
            const double time = timeOf(bar, step);
            if (const char bass = style_.bass[step]; bass != '.')
                note(kBass, time, eighth() * 1.4, chordNote(bar, bass - '0') - 12, 0.3);
            const char backing = style_.accompaniment[step];
            for (int index = 0; index < 4; ++index)
                if (backing == '0' + index || (backing == 'x' && index < 3))
                    note(style_.backing, time + index * 0.006, eighth(), chordNote(bar, index), 0.1);
            strike(style_.drums[step], time);
        }
    }

    void strike(char drumName, double time)
    {
        switch (drumName) {
        case 'B': return drum(time, 38, 0.35);
        case 't': return drum(time, 57, 0.16);
        case 's': return noise(time, 0.11, 2600, 1800, 0.13);
        case 'h': return noise(time, 0.045, 6000, 6000, 0.07);
        }
    }

    void sing(int bar)
    {
        const bool closing = bar % 4 == 3;
        Dice motif(seed_ * 31 + (bar % 2 == 0 ? 0 : bar));
        const std::string_view rhythm = closing ? kCadence : kRhythms[motif.below(std::size(kRhythms))];
        int aboveRoot = 2 * motif.below(3);
        for (std::size_t step = 0; step < kSteps;) {
            const std::size_t next = std::min<std::size_t>(rhythm.find('x', step + 1), kSteps);
            // The strong beats fall on notes of the chord.
            if (step % 4 == 0)
                aboveRoot = closing && next == kSteps ? 0 : std::clamp(aboveRoot / 2 * 2, 0, 4);
            note(style_.lead, timeOf(bar, static_cast<int>(step)), (next - step) * eighth() * 0.85,
                 pitchOf(rootOf(bar) + aboveRoot) + 12, 0.2);
            aboveRoot += (motif.chance(aboveRoot < 3 ? 0.7 : 0.3) ? 1 : -1) * (motif.chance(0.25) ? 2 : 1);
            step = next;
        }
    }

    const Style& style_;
    const int key_;
    const int seed_;
};

} // namespace

Sound tune(Mood mood, int seed, int bars)
{
    const int style = static_cast<int>(mood);
    return Sound([=] { return Band(kStyles[style], seed * 17 + style).perform(bars); });
}

} // namespace art
