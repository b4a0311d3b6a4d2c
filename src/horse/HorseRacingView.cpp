/*
 * Draws a horse that runs round the track, and a racer's row in the standings. setDistance only
 * sets a target, as a share of the whole race; draw then brings the horse nearer frame by frame
 * and notes where it has been. Those places carry the ghosts, which show only while the horse
 * speeds up.
 */
#include "horse/HorseRacingView.h"

#include "engine/Label.h"
#include "rooms/RoomLayout.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr int kGhostCount = 10;
constexpr int kGhostOpacityStep = 21;
constexpr float kPointsPerFrame = 3;

std::string frameFor(const char* name, int hid)
{
    // Horses count from 1 and their pictures from 0: 3 with "horse_mask_" gives
    // "horse_mask_2.png".
    return name + std::to_string(std::int64_t{hid} - 1) + ".png";
}

} // namespace

bool HorseRacingView::init(int hid)
{
    setSize(kRoomArea);
    setAnchor(anchors::kCenter);
    horse_ = addHorse(hid, 255, 1);
    for (int i = 1; i <= kGhostCount; ++i) {
        // Opacities run from 21 to 210, all below the horse's own 255.
        ghosts_.push_back(addHorse(hid, kGhostOpacityStep * i, 0));
        ghosts_.back()->setVisible(false);
    }
    return true;
}

Sprite* HorseRacingView::addHorse(int hid, int opacity, int z)
{
    Sprite* horse = ui::addPicture(this, "horse.png", TrackPosition::kStart, z);
    horse->setOpacity(opacity);
    ui::addPicture(horse, frameFor("horse_mask_", hid), {30, 73})->setOpacity(opacity);
    return horse;
}

void HorseRacingView::setDistance(int distance, bool speedUp, bool animate)
{
    // Repeated or older distances change nothing, and a total of zero never reaches the division
    // below.
    if (totalDistance_ <= 0 || distance <= distance_)
        return;
    distance_ = distance;
    speedUp_ = speedUp;
    showTrail();
    contest::playSound(speedUp ? "horse_racing/sound/horse_racing_gallop" : "horse_racing/sound/other_racing");

    target_.setProgress(static_cast<float>(distance) / static_cast<float>(totalDistance_));
    if (!animate) {
        current_ = target_;
        setHorsePosition();
    }
}

void HorseRacingView::draw(Renderer&, const Transform&)
{
    // About one frame in three is noted, which spreads the ghosts out.
    if (contest::randomBelow(3) == 0) {
        trail_.push_front(horsePosition());
        // The limit keeps showTrail's index within `ghosts_`.
        if (trail_.size() > kGhostCount)
            trail_.pop_back();
    }
    showTrail();
    if (current_.isBehind(target_))
        setHorsePosition();
}

void HorseRacingView::setHorsePosition()
{
    horse_->setPosition(current_.point());
    // Advances after placing, so the new position shows at the next call.
    current_.advance(speedUp_ ? 2 * kPointsPerFrame : kPointsPerFrame);
}

void HorseRacingView::showTrail()
{
    for (int age = 0; age < std::ssize(trail_); ++age) {
        // The newest place gets the strongest ghost, number 9, and the tenth the faintest, number
        // 0.
        Sprite* ghost = ghosts_[kGhostCount - 1 - age];
        ghost->setPosition(trail_[age]);
        ghost->setVisible(speedUp_ && trail_[age] != horsePosition());
    }
}

bool HorseRider::init(int hid, const std::string& nick, const std::string& avatid)
{
    Sprite* background = add(fromFrame(frameFor("rider_bg_", hid)));
    // The size must be set before middle() and height() are used below.
    setSize(background->size());
    background->setPosition(middle());
    ui::fitWidth(ui::addLabel(this, nick, {.size = 20, .font = ui::kPlainFont}, middle() + Vec2(20, 0)), 126);
    addAt(AvatarView::create(avatid, 25, 25), {40, height() / 2 + 2});
    return true;
}
