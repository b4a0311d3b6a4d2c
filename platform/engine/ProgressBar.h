#pragma once

#include "engine/Node.h"

namespace engine {

class SpriteFrame;

/// A picture of which only a percentage shows, at first none. It is anchored at its middle and always as large as the
/// whole picture.
class ProgressBar : public Node {
public:
    enum class From { Left, Right };

    /// `picture` is a frame of a loaded sheet or else a file.
    static ProgressBar* create(const std::string& picture, From from = From::Left)
    {
        return make<ProgressBar>(picture, from);
    }

    ProgressBar();
    ~ProgressBar() override;

    using Node::init;
    bool init(const std::string& picture, From from = From::Left);

    float percent() const { return percent_; }
    /// Kept within 0 to 100; what is no number, as after a division by 0, counts as 0.
    void setPercent(float percent);

    std::string pictureName() const override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<SpriteFrame> frame_;
    From from_ = From::Left;
    float percent_ = 0;
};

/// Actions for a `ProgressBar`.
Action* progressTo(float seconds, float percent);
Action* progressFromTo(float seconds, float fromPercent, float toPercent);

} // namespace engine
