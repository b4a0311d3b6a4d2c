#pragma once

#include <functional>

namespace engine {
class Node;
}

// What the scenes that poll a room's status have in common.

inline constexpr int kStatusPollTag = 2;

/// Has `send` called in so many milliseconds, in place of any poll that is pending. The wait is an action of `scene`.
void schedulePoll(engine::Node* scene, float milliseconds, std::function<void()> send, int tag = kStatusPollTag);

/// The server's codes 3101 and 3105: the player has no seat any more, but may rejoin.
bool isSeatLost(int errorCode);
/// Its codes 400 and 500.
bool isServerFault(int errorCode);

/// After either there is no point in asking again.
inline bool endsPolling(int errorCode)
{
    return isSeatLost(errorCode) || isServerFault(errorCode);
}
