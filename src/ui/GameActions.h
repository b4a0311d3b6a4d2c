#pragma once

#include "engine/Action.h"

#include <cstdint>

/// Counts the coins of a `CoinHold` to an amount, and ends on exactly that.
class CCCoinTo : public engine::Action {
public:
    static CCCoinTo* create(float duration, std::int64_t amount) { return engine::make<CCCoinTo>(duration, amount); }
    CCCoinTo(float duration, std::int64_t amount) : Action(duration), amount(amount) {}

protected:
    void start() override;
    void update(float progress) override;
    std::int64_t valueAt(float progress) const;

private:
    std::int64_t amount;
    std::int64_t startCoin = 0;
};

/// Counts a label from "$0.00" to an amount of coins, dropping the decimals above 100.00.
class CCLBMoneyTo : public CCCoinTo {
public:
    static CCLBMoneyTo* create(float duration, std::int64_t amount);
    using CCCoinTo::CCCoinTo;

protected:
    void start() override {}
    void update(float progress) override;
};

/// Takes its target out of its parent. Without `cleanup` the target keeps its actions and timers.
class CCRemoveAndCleanupAction : public engine::Action {
public:
    static CCRemoveAndCleanupAction* create(bool cleanup) { return engine::make<CCRemoveAndCleanupAction>(cleanup); }
    explicit CCRemoveAndCleanupAction(bool cleanup) : cleanup(cleanup) {}

protected:
    void update(float progress) override;

private:
    bool cleanup;
};

/// Takes its target once clockwise round a centre; with `shrink` it spirals into it.
class MoveByCircle : public engine::Action {
public:
    static MoveByCircle* create(float duration, engine::Vec2 centre, bool shrink);
    MoveByCircle(float duration, engine::Vec2 centre, bool shrink) : Action(duration), centre(centre), shrink(shrink) {}

protected:
    void update(float progress) override;
    virtual bool isClockwise() const { return true; }

private:
    engine::Vec2 centre;
    bool shrink;
    bool firstUpdate = true;
    float radius = 0;
    double startAngle_ = 0;
};
