/*
 * Draws a wheel with its prizes written on the segments and turns it, at first without an end and
 * then to a given segment. One table holds each segment's label place and stop angle, so its order
 * is also the numbering that stopAt expects.
 */
#include "lobby/rewards/LuckyWheel.h"

#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

struct Segment {
    Vec2 labelPosition;
    float labelRotation;
    float stopAngle; ///< of the wheel, with this segment at the top
};

// clang-format off
constexpr Segment kSegments[] = {
    {{165, 269},  90,   0},
    {{206, 263}, 113, 334},
    {{242, 238}, 143, 309},
    {{260, 202}, 165, 284},
    {{264, 164}, 188, 260},
    {{250, 122}, 215, 233},
    {{217,  91}, 240, 207},
    {{174,  77}, -90, 178},
    {{133,  85}, -65, 154},
    {{ 98, 111}, -38, 128},
    {{ 78, 143}, -15, 105},
    {{ 75, 182},   5,  82},
    {{ 88, 223},  32,  55.5},
    {{121, 256},  62,  28},
};
// clang-format on

constexpr float kTwoTurns = 720;

} // namespace

LuckyWheel* LuckyWheel::create(const std::vector<int>& values)
{
    auto* wheel = make<LuckyWheel>("wheel_machine.png");
    if (std::ssize(values) < kValueCount)
        return wheel;
    for (int index = 0; const Segment& segment : kSegments) {
        // Fourteen segments share seven values, so segments 0 and 7 both show the first. A value
        // of 50000 hundredths is written as 500.
        const std::string wholeCoins = std::to_string(values[index++ % kValueCount] / 100);
        BitmapLabel* label = ui::addBitmapLabel(wheel, wholeCoins, "ui/font/wheelfont.fnt", segment.labelPosition);
        label->setScale(1.4f);
        label->setRotation(segment.labelRotation);
    }
    return wheel;
}

void LuckyWheel::spin()
{
    stopAllActions();
    run(forever(rotateBy(0.1f, 60)));
}

void LuckyWheel::stopAt(int segment)
{
    stopAllActions();
    // Segment 3 gets 284 + 720 = 1004 degrees. Whole turns do not change where the wheel comes to
    // rest.
    if (segment >= 0 && segment < std::ssize(kSegments))
        run(rotateTo(kStoppingTime, kSegments[segment].stopAngle + kTwoTurns));
}
