#pragma once

#include "engine/Geometry.h"

/// A place on the oval, which is run anticlockwise from the start on its top side. The track is five straights with
/// four quarter circles between them; a place knows its segment, how far the circles have turned it, and how much of
/// the straights lies behind it.
struct TrackPosition {
    static constexpr engine::Vec2 kStart{300, 598};
    static constexpr int kFinished = 9;

    /// Goes to a share of the lap. From 1 on only the segment changes.
    void setProgress(float share);
    bool isBehind(const TrackPosition& other) const;
    bool isFinished() const { return segment == kFinished; }

    /// In the room's coordinates.
    engine::Vec2 point() const;
    /// Goes that many points on.
    void advance(float points);

    int segment = 0;
    float angle = 0; ///< falls from 0 to -360
    float straight = 0;
};
