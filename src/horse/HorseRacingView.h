#pragma once

#include "engine/Sprite.h"
#include "horse/TrackPosition.h"

#include <deque>

/// One horse on the oval. It runs towards the last distance that it was given, and twice as fast, with a trail of
/// ghosts, when it speeds up. The view is as large as the room, and the race owns it.
class HorseRacingView : public engine::Node {
public:
    static HorseRacingView* create(int hid) { return engine::make<HorseRacingView>(hid); }

    using Node::init;
    virtual bool init(int hid);

    void setTotalDistance(int total) { totalDistance_ = total; }
    /// Only a distance beyond the last one counts.
    void setDistance(int distance, bool speedUp, bool animate);
    engine::Vec2 horsePosition() const { return horse_->position(); }

    void draw(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    engine::Sprite* addHorse(int hid, int opacity, int z);
    void setHorsePosition();
    void showTrail();

    int totalDistance_ = 0;
    int distance_ = 0;
    TrackPosition current_;
    TrackPosition target_;
    bool speedUp_ = false;

    engine::Sprite* horse_ = nullptr;
    std::vector<engine::Sprite*> ghosts_; ///< the faintest first
    std::deque<engine::Vec2> trail_;      ///< the newest first
};

/// A racer's row in the standings.
class HorseRider : public engine::Sprite {
public:
    static HorseRider* create(int hid, const std::string& nick, const std::string& avatid)
    {
        return engine::make<HorseRider>(hid, nick, avatid);
    }

    using Sprite::init;
    virtual bool init(int hid, const std::string& nick, const std::string& avatid);
};
