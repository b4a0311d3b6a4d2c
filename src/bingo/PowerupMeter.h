#pragma once

#include "bingo/BingoRecords.h"
#include "bingo/BingoTheme.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}

/// The meter at the top of the tower. Daubs fill it in three levels; when full it shows a power-up to tap, or the
/// shopping basket when the player owns none; after a use it counts down before it fills again. Its origin is its
/// middle.
class PowerupMeter : public engine::Node {
public:
    static constexpr int kFullLevel = 3;

    virtual void showPowerupProgress(int level) = 0;
    /// Fills the meter and offers this; `None` is the basket.
    virtual void showPowerup(BingoPowerupType type) = 0;
    void setPowerUpUsed(BingoPowerupType type, int seconds);
    /// The power-up that was tapped has not been used after all. It is offered again, unless the round has closed the
    /// meter in the meantime.
    void offerAgain();
    /// Every card has its result, so the meter winds down for good.
    void closeProgress();
    bool isCountingDown() const { return countingDown; }

    std::function<void(BingoPowerupType)> onPressed;

protected:
    struct Style {
        const char* emptyFrame;
        float sparkOffset;  ///< above the middle, where the sparks start to circle
        int doublePayoutZ;  ///< in the tower
        int ticksPerFreeze; ///< the count-down ticks this often in the time that the server names...
        int shownTicks;     ///< ...and ends on the tick after this many
    };

    PowerupMeter(const BingoTheme& theme, Style style);

    /// The meter has just become full.
    void powupFull();
    void showOffer();
    /// Lets a power-up that is still being used count down after all.
    void reopenCountDown() { closed_ = false; }

    virtual void showUsed() = 0;
    virtual void showCountDownStart() {}
    virtual void showCountDownStep(int step) = 0;
    virtual void showClosing() = 0;

    const BingoTheme& theme;
    engine::Sprite* ball;
    BingoPowerupType offered = BingoPowerupType::None;
    int targetLevel = 0;
    int shownLevel = 0;
    bool progressEnabled = true;
    bool countingDown = false;

private:
    void onPowerUpClick();
    void showSparks();
    void showDoublePayout();
    void startCountDownTime(int seconds);
    void stopCountDownTime();
    void onCountDownTime();

    const Style style_;
    int countDownStep_ = 0;
    bool ready_ = false;
    bool closed_ = false;    ///< no count-down may start
    bool woundDown_ = false; ///< for the rest of the round, even once Egypt's leaves have reopened the count-down
};

/// The meter of the Pirate and Magic towers: a globe that fills and drains through seven pictures.
class GlobeMeter : public PowerupMeter {
public:
    static PowerupMeter* create(const BingoTheme& theme) { return engine::make<GlobeMeter>(theme); }
    explicit GlobeMeter(const BingoTheme& theme);

    void showPowerupProgress(int level) override;
    void showPowerup(BingoPowerupType type) override;

private:
    void showProgress(int level);
    void play(int firstFrame, int lastFrame, float secondsPerFrame, engine::Action* then = nullptr);
    void onFilled();
    void showUsed() override;
    void showCountDownStep(int step) override;
    void showClosing() override;

    enum class Fill { Partial, Topping, Full };
    Fill fill_ = Fill::Partial;
};

/// Egypt's meter: nine leaves that peel away, three to a level, and come back one by one.
class LeafMeter : public PowerupMeter {
public:
    static PowerupMeter* create(const BingoTheme& theme) { return engine::make<LeafMeter>(theme); }
    explicit LeafMeter(const BingoTheme& theme);

    void showPowerupProgress(int level) override;
    void showPowerup(BingoPowerupType type) override;

private:
    void showProgress(int level);
    void leafFinished(int level);
    void bringBack(int leaf, float wait, engine::Action* then = nullptr);
    void showUsed() override;
    void showCountDownStart() override;
    void showCountDownStep(int step) override;
    void showClosing() override;

    std::vector<engine::Sprite*> leaves_;
    bool animating_ = false;
};
