#pragma once

#include "engine/Sprite.h"

#include <cstdint>

namespace engine {
class BitmapLabel;
class Label;
class MenuItem;
class ProgressBar;
} // namespace engine

class ZLSlotGame;

/// The panel along the bottom of every machine, with its buttons and counters. It only shows: its buttons call the
/// machine, which owns it and tells it what to display.
class ControlPane : public engine::Sprite {
public:
    /// What stands in the place of the spin button.
    enum class Mode { kManual, kAuto, kFreeSpins };

    static ControlPane* create(ZLSlotGame& game) { return engine::make<ControlPane>(game); }

    using Sprite::init;
    /// Also adds the lobby button to the top right corner of `game`.
    bool init(ZLSlotGame& game);

    void setMode(Mode mode);
    Mode mode() const { return mode_; }

    /// Add coins and pay table; and the three buttons that would change or abandon the stake.
    void setInfoButtonsEnabled(bool enabled);
    void setStakeButtonsEnabled(bool enabled);
    void setFreeSpinEnabled(bool enabled);

    void showCoins(std::int64_t coins);
    void showBet(std::int64_t totalBet);
    void showWin(std::int64_t won);
    void showFreeSpins(int count);
    void showAutoSpinsLeft(int count);
    void showTurbo(bool on) { turboMarker_->setVisible(on); }
    void showExperience(int level, std::int64_t experience, std::int64_t nextLevelAt);

    /// Lets coins bounce along the panel and fly into the coin counter. They are children of `layer`.
    void flyCoins(engine::Node& layer, int count) const;

    engine::MenuItem* spinButton = nullptr;
    engine::MenuItem* autoSpinButton = nullptr;
    engine::MenuItem* turboButton = nullptr;
    engine::MenuItem* stopButton = nullptr;

private:
    void addButtons(ZLSlotGame& game, engine::Node& container);
    void addCounters(engine::Node& container);
    void addLobbyButton(ZLSlotGame& game);

    Mode mode_ = Mode::kManual;

    engine::MenuItem* addCoinsButton_ = nullptr;
    engine::MenuItem* addBetButton_ = nullptr;
    engine::MenuItem* subBetButton_ = nullptr;
    engine::MenuItem* paytableButton_ = nullptr;
    engine::MenuItem* freeSpinButton_ = nullptr;
    engine::MenuItem* lobbyButton_ = nullptr;
    engine::Node* turboMarker_ = nullptr;
    engine::Node* autoCountBox_ = nullptr;
    engine::Label* autoCountLabel_ = nullptr;
    engine::BitmapLabel* coinLabel_ = nullptr;
    engine::BitmapLabel* betLabel_ = nullptr;
    engine::BitmapLabel* winLabel_ = nullptr;
    engine::BitmapLabel* freeSpinLabel_ = nullptr;
    engine::BitmapLabel* levelLabel_ = nullptr;
    engine::Label* experienceLabel_ = nullptr;
    engine::ProgressBar* experienceBar_ = nullptr;
};
