#pragma once

namespace engine {

class Action;

/// An action whose camera circles the vertical axis through the target's anchor, from one angle to another, so that the
/// target and its children seem to turn in perspective: edge-on at 90 degrees, mirrored at 180. The last angle stays.
Action* orbit(float seconds, float fromDegrees, float toDegrees);

} // namespace engine
