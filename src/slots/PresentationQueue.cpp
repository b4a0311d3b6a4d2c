/*
 * Keeps the steps sorted as they come in and runs them from the front.
 */
#include "slots/PresentationQueue.h"

#include <algorithm>

void PresentationQueue::push(ZLCallFunc step)
{
    // Lands behind steps of equal priority: a new 2 among 1, 2, 2, 10 goes before the 10.
    const auto place = std::ranges::upper_bound(steps_, step.priority, {}, &ZLCallFunc::priority);
    steps_.insert(place, std::move(step));
}

void PresentationQueue::popAndExecute()
{
    // Drops a pending wait, so that continuing by hand does not run a further step later.
    stopAllActions();
    running_ = !steps_.empty();
    if (!running_)
        return;

    // Taken out before it runs, because its action may itself change the queue.
    const ZLCallFunc step = std::move(steps_.front());
    steps_.erase(steps_.begin());
    if (step.delay != ZLCallFunc::kUntilContinued)
        after(step.delay, &PresentationQueue::popAndExecute);
    step.action();
}
