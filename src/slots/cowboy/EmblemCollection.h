#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace tollvane::slots::cowboy {

/// The three signs above cowboy's reels, which tell the bonus pool, the time left and the emblems collected, and the
/// dialogs that announce each stage. It shows `DataCenter::free_spin_game`, and belongs to the machine.
class EmblemCollection : public engine::Node {
public:
    /// `animal` is the machine's sprite for the stage, whose picture this keeps up to date.
    static EmblemCollection* create(engine::Sprite* animal) { return engine::make<EmblemCollection>(animal); }

    using Node::init;
    bool init(engine::Sprite* animal);

    /// Shows what the server's last answer holds, with a dialog for a stage that has begun or been completed.
    void refresh();

private:
    struct Plate;

    engine::Label* addPlate(engine::Node& layout, const Plate& plate);
    void restartClock();
    void updateCollectionTime();
    void announceNewStage();
    void followStage();
    void showAnimal(int stage);
    void openDialog(int stage, bool complete);
    void onCollectionIntroAction() { openDialog(stage_, false); }

    engine::Sprite* animal_ = nullptr;
    engine::Label* bonusLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Label* countLabel_ = nullptr;

    int stage_ = 0;
    int secondsLeft_ = 0;
    int shownCount_ = 0;
};

} // namespace tollvane::slots::cowboy
