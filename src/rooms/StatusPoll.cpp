/*
 * Keeps at most one poll waiting per scene and tag, and sorts the error codes that end the
 * polling.
 */
#include "rooms/StatusPoll.h"

#include "engine/Action.h"

void schedulePoll(engine::Node* scene, float milliseconds, std::function<void()> send, int tag)
{
    scene->stopActionByTag(tag);
    // The wait is given in seconds, so 2500 milliseconds become 2.5; the tag lets the next call
    // replace it.
    scene->after(milliseconds / 1000, std::move(send))->setTag(tag);
}

bool isSeatLost(int errorCode)
{
    return errorCode == 3101 || errorCode == 3105;
}

bool isServerFault(int errorCode)
{
    return errorCode == 400 || errorCode == 500;
}
