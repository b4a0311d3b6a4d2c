#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 32000;
using Samples = std::vector<float>;

/// A recipe for a mono sound; nothing is synthesised until it is written. `a + b` plays both at once, and every method
/// gives a changed copy. A sound that would clip is turned down as a whole when it is written.
class Sound {
public:
    explicit Sound(std::function<Samples()> synthesise);
    Samples samples() const { return synthesise_(); }

    Sound operator+(const Sound& other) const;
    Sound delayed(double seconds) const;
    Sound volume(double factor) const;
    /// Higher and shorter, or lower and longer.
    Sound pitched(double semitones) const;
    Sound repeated(int times, double everySeconds) const;
    /// Cut off with a short fade.
    Sound lasting(double seconds) const;

private:
    std::function<Samples()> synthesise_;
};

enum class Cue {
    // Controls
    Click,
    Tick,
    Pop,
    Ding,
    Error,
    Whoosh,
    // Reels
    ReelSpin,
    ReelStop,
    SpecialStop,
    Suspense,
    Rise,
    Fall,
    // Rewards
    Coin,
    Coins,
    Win,
    BigWin,
    Fanfare,
    LevelUp,
    Lose,
    Sparkle,
    Magic,
    Bell,
    Gong,
    Applause,
    DrumRoll,
    // Things and creatures
    Thud,
    Hit,
    Clang,
    Explosion,
    Fire,
    Zap,
    Splash,
    Boing,
    Roar,
    Howl,
    Chirp,
    Gallop,
    Horn,
};

/// A short effect. Another seed gives another key, melody or grain.
Sound cue(Cue kind, int seed = 0);

enum class Mood { Lounge, Cheerful, Arabian, Western, Heroic, Mystic, Spooky, Space, Carnival, Tribal, Shanty, Chase };

/// A quiet tune that loops without a seam. Each bar lasts about two seconds; the seed chooses key and melody.
Sound tune(Mood mood, int seed = 0, int bars = 8);

enum class Voice { Woman, Man, Monster };

Sound speech(std::string words, Voice voice = Voice::Woman);

} // namespace art
