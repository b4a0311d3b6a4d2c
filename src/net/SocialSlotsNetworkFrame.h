#pragma once

#include "net/SocialSlotsRequest.h"

#include <deque>
#include <vector>

/// The base of every node that sends `SocialSlotsRequest`s. It keeps one queue for each `APIType`, runs the head of
/// each, and hands every outcome to one of the node's two handlers. When the node goes, so do its requests.
class SocialSlotsNetworkFrame : public ZLHTTPRequestDelegate {
public:
    SocialSlotsNetworkFrame() = default;
    SocialSlotsNetworkFrame(const SocialSlotsNetworkFrame&) = delete;
    SocialSlotsNetworkFrame& operator=(const SocialSlotsNetworkFrame&) = delete;
    virtual ~SocialSlotsNetworkFrame();

    /// Starts the request at once when its queue is empty. One that is already queued is not queued again.
    void sendRequest(SocialSlotsRequest* request);
    /// Cancelled requests never report.
    void cancelStatusAPI();
    void cancelAllNetworkRequest();

    bool isInStaticRequestList(const SocialSlotsRequest* request) const { return isQueued(APIType::Status, request); }
    bool isInSpinRequestList(const SocialSlotsRequest* request) const { return isQueued(APIType::Spin, request); }
    bool isInOtherRequestList(const SocialSlotsRequest* request) const { return isQueued(APIType::Other, request); }
    /// The head of each queue: those that have gone out and have not reported yet.
    std::vector<SocialSlotsRequest*> requestsOnTheirWay() const;

    void requestFinished(ZLHTTPRequest* request) override;
    void requestFailed(ZLHTTPRequest* request) override;

protected:
    /// When these run, the next request of the queue has already started. A handler may destroy the frame.
    virtual void dealAPIFinished(SocialSlotsRequest* request) = 0;
    /// A transport failure (see the curl code), an answer that is not JSON, or a refusal (see the error code).
    virtual void dealAPIFailed(SocialSlotsRequest* request) = 0;

private:
    using Queue = std::deque<engine::Ref<SocialSlotsRequest>>;

    bool isQueued(APIType type, const SocialSlotsRequest* request) const;
    void startNextAfter(const SocialSlotsRequest* request);
    void cancel(APIType type);

    std::map<APIType, Queue> queues_;
};
