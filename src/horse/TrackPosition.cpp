/*
 * Follows a racer round the oval by a segment number, an angle and the length of straights
 * covered. Even segments are straights and odd ones arcs, and half the number finds the side in
 * `kSides`. `setProgress` works the place out from a share of the lap, `advance` moves it on step
 * by step, and `point` turns it into coordinates.
 */
#include "horse/TrackPosition.h"

using namespace engine;

namespace {

constexpr float kRadius = 164;
constexpr float kArcLength = 257.6106f;
// A quarter circle of radius 164 is 257.6106 points long, so one point turns the place by about
// 0.35 degrees.
constexpr float kDegreesPerPoint = 90 / kArcLength;

/// A straight and, but for the last, the arc after it. Their segments are twice its index, and one more.
struct Side {
    Vec2 start;
    Vec2 direction;
    float length;
    float straightsBefore;
    float angle;
    Vec2 arcCentre;
};

// clang-format off
constexpr Side kSides[] = {
    {TrackPosition::kStart, {-1,  0}, 115,    0,    0, {185, 434}},
    {{ 21, 434},            { 0, -1}, 226,  115,  -90, {185, 208}},
    {{185,  44},            { 1,  0}, 582,  341, -180, {767, 208}},
    {{931, 208},            { 0,  1}, 226,  923, -270, {767, 434}},
    {{767, 598},            {-1,  0}, 467, 1149, -360, {}},
};
// clang-format on

constexpr float kLapLength = 1616 + 4 * kArcLength;

bool isArc(int segment)
{
    return segment % 2 == 1;
}

float lengthOf(int segment)
{
    return isArc(segment) ? kArcLength : kSides[segment / 2].length;
}

} // namespace

void TrackPosition::setProgress(float share)
{
    if (share >= 1) {
        segment = kFinished;
        return;
    }
    float rest = share * kLapLength;
    // At a share of 0.1 about 264.6 points are to be covered. The first straight takes 115, and
    // the remaining 149.6 lie on the arc after it: segment 1, at about -52 degrees. The loop stops
    // at segment 8 at the latest, which keeps the index within `kSides`.
    for (segment = 0; segment < kFinished - 1 && rest >= lengthOf(segment); ++segment)
        rest -= lengthOf(segment);

    const Side& side = kSides[segment / 2];
    angle = side.angle - (isArc(segment) ? rest * kDegreesPerPoint : 0);
    straight = side.straightsBefore + (isArc(segment) ? side.length : rest);
}

bool TrackPosition::isBehind(const TrackPosition& other) const
{
    // The angle falls along the lap, so the greater one is behind.
    return segment < other.segment || angle > other.angle || straight < other.straight;
}

Vec2 TrackPosition::point() const
{
    if (isFinished())
        return kStart;
    const Side& side = kSides[segment / 2];
    // Angle 0 is straight above the arc's centre and -90 is to its left, so the first arc leads
    // from (185, 598) to (21, 434).
    if (isArc(segment))
        return side.arcCentre + Vec2(std::sin(toRadians(angle)), std::cos(toRadians(angle))) * kRadius;
    // `advance` can carry `straight` beyond the side's end, and the limit holds the point at the
    // corner until the segment changes.
    return side.start + side.direction * std::min(straight - side.straightsBefore, side.length);
}

void TrackPosition::advance(float points)
{
    if (isFinished())
        return;
    const Side& side = kSides[segment / 2];
    if (isArc(segment)) {
        angle -= points * kDegreesPerPoint;
        if (angle <= side.angle - 90)
            ++segment;
    } else {
        // Tested before the step, so a place that has passed the end changes segment on the next
        // call. From the last straight, segment 8, this leads to `kFinished`.
        if (straight - side.straightsBefore >= side.length)
            ++segment;
        straight += points;
    }
}
