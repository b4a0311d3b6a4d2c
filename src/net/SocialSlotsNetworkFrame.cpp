/*
 * Runs the queues side by side, with one transfer at a time in each. The head of a queue is the
 * request that has been started: `sendRequest` starts one that lands in an empty queue, and either
 * outcome removes its request and starts the next.
 */
#include "net/SocialSlotsNetworkFrame.h"

#include <algorithm>

SocialSlotsNetworkFrame::~SocialSlotsNetworkFrame()
{
    cancelAllNetworkRequest();
}

void SocialSlotsNetworkFrame::sendRequest(SocialSlotsRequest* request)
{
    const APIType type = request->getAPIType();
    if (type < APIType::Status || type > APIType::Other || isQueued(type, request))
        return;
    Queue& queue = queues_[type];
    queue.emplace_back(request);
    if (queue.size() == 1)
        request->start();
}

void SocialSlotsNetworkFrame::cancelStatusAPI()
{
    cancel(APIType::Status);
}

void SocialSlotsNetworkFrame::cancelAllNetworkRequest()
{
    for (const APIType type : {APIType::Spin, APIType::Status, APIType::Other})
        cancel(type);
}

std::vector<SocialSlotsRequest*> SocialSlotsNetworkFrame::requestsOnTheirWay() const
{
    std::vector<SocialSlotsRequest*> started;
    for (const auto& [type, queue] : queues_) {
        if (!queue.empty())
            started.push_back(queue.front().get());
    }
    return started;
}

void SocialSlotsNetworkFrame::requestFinished(ZLHTTPRequest* finished)
{
    auto* request = static_cast<SocialSlotsRequest*>(finished);
    // Decoded before it leaves the queue, since the handler chosen below depends on `succeeded`.
    if (isQueued(request->getAPIType(), request))
        request->decode();
    // This drops the queue's reference, but the transfer's own one keeps the request alive for the
    // handler. The handler comes last because the frame may be gone after it.
    startNextAfter(request);
    if (request->succeeded())
        dealAPIFinished(request);
    else
        dealAPIFailed(request);
}

void SocialSlotsNetworkFrame::requestFailed(ZLHTTPRequest* failed)
{
    auto* request = static_cast<SocialSlotsRequest*>(failed);
    startNextAfter(request);
    dealAPIFailed(request);
}

bool SocialSlotsNetworkFrame::isQueued(APIType type, const SocialSlotsRequest* request) const
{
    const auto queue = queues_.find(type);
    return queue != queues_.end() &&
           std::ranges::any_of(queue->second, [request](const auto& queued) { return queued.get() == request; });
}

void SocialSlotsNetworkFrame::startNextAfter(const SocialSlotsRequest* request)
{
    Queue& queue = queues_[request->getAPIType()];
    const bool wasQueued = std::erase_if(queue, [request](const auto& queued) { return queued.get() == request; }) > 0;
    if (wasQueued && !queue.empty())
        queue.front()->start();
}

void SocialSlotsNetworkFrame::cancel(APIType type)
{
    // The queue is emptied first, while the loop holds the references until every request is
    // cancelled.
    for (const auto& request : std::exchange(queues_[type], {}))
        request->cancel();
}
