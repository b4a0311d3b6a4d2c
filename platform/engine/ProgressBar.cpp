/*
 * Shows part of a picture by cutting its rectangle and its texture area by the same share. The
 * action looks up its bar when it starts and moves it through `setPercent`, so the limits there
 * hold for animated values too.
 */
#include "engine/ProgressBar.h"

#include "engine/Action.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"

#include <optional>

namespace engine {
namespace {

class Progress : public Action {
public:
    Progress(float seconds, std::optional<float> from, float to) : Action(seconds), givenFrom_(from), to_(to) {}

private:
    void start() override
    {
        // For a target of another kind this is null, and the action runs its time without effect.
        bar_ = dynamic_cast<ProgressBar*>(target());
        // Read at the start and not at creation, so changes made to the bar in between are taken
        // in.
        from_ = givenFrom_.value_or(bar_ ? bar_->percent() : 0);
    }

    void update(float progress) override
    {
        if (bar_)
            bar_->setPercent(std::lerp(from_, to_, progress));
    }

    ProgressBar* bar_ = nullptr;
    std::optional<float> givenFrom_;
    float from_ = 0;
    float to_;
};

} // namespace

ProgressBar::ProgressBar()
{
    setAnchor(anchors::kCenter);
}

ProgressBar::~ProgressBar() = default;

bool ProgressBar::init(const std::string& picture, From from)
{
    frame_ = SpriteFrame::named(picture);
    from_ = from;
    setSize(frame_ ? frame_->size() : Size());
    return true;
}

void ProgressBar::setPercent(float percent)
{
    // The test for NaN is needed because `std::clamp` would let it through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

std::string ProgressBar::pictureName() const
{
    return frame_ ? frame_->name() : std::string();
}

void ProgressBar::draw(Renderer& renderer, const Transform& world)
{
    if (!frame_ || percent_ == 0)
        return;
    // Used for both rectangles, so the picture is uncovered and not squeezed. At 25 percent from
    // the right, a bar 200 wide is drawn from 150 to 200.
    const auto filledPart = [this](Rect whole) {
        const float filled = whole.width * percent_ / 100;
        return Rect(from_ == From::Left ? whole.x : whole.right() - filled, whole.y, filled, whole.height);
    };
    renderer.drawQuad({.texture = frame_->texture()}, world, filledPart({{}, size()}), filledPart(frame_->uv()),
                      vertexColor());
}

Action* progressTo(float seconds, float percent)
{
    return make<Progress>(seconds, std::nullopt, percent);
}

Action* progressFromTo(float seconds, float fromPercent, float toPercent)
{
    return make<Progress>(seconds, fromPercent, toPercent);
}

} // namespace engine
