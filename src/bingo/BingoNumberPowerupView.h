#pragma once

#include "bingo/BingoRecords.h"
#include "bingo/BingoTheme.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"

class BingoBall;
class NumberBoard;
class PowerupMeter;
namespace engine {
class Label;
}

class BingoNumberPowerupViewDelegate {
public:
    /// The full meter was tapped; `None` is the shopping basket.
    virtual void onPowerUpPressed(BingoPowerupType type) = 0;

protected:
    ~BingoNumberPowerupViewDelegate() = default;
};

/// The tower on the left of the room. The called numbers drop down its tube as balls, one every two seconds however
/// fast they arrive; it also carries the number board, the power-up meter and the count of power-ups owned.
class BingoNumberPowerupView : public engine::Node {
public:
    static BingoNumberPowerupView* create(const BingoTheme& theme);
    explicit BingoNumberPowerupView(const BingoTheme& theme);

    /// Queues a number, unless it is known already or is none of the game's.
    void newBall(int number);
    /// Starts showing the queued numbers from the first, or with `clear` forgets them.
    void startActBall(bool clear);
    void endActBall();
    /// Stops and empties the tube, but keeps the numbers.
    void clearBalls();
    /// Forgets the numbers.
    void clearCache();
    bool hasPresented(int number) const;

    PowerupMeter& meter() const { return *meter_; }
    void updatePowerupNumber();

    void onExit() override { observer_.stopAll(); }

    BingoNumberPowerupViewDelegate* delegate = nullptr;

private:
    void addTube();
    void addMeter();
    void addTrimmings();
    void scheduleActBall();
    void showBallsInShaft(engine::Vec2 destination);

    const BingoTheme& theme_;
    engine::Node* strip_; ///< all the balls, one above the other; it sinks by one ball at a time
    std::vector<BingoBall*> balls_;
    NumberBoard* board_;
    PowerupMeter* meter_;
    engine::Label* powerupCount_;
    std::vector<int> called_;
    std::vector<int> presented_;
    int nextBall_ = 0;
    engine::NotificationObserver observer_;
};
