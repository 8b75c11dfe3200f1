#pragma once

#include "platform/ads/IMediation.h"

#include <mutex>
#include <string>
#include <vector>

namespace Platform::Ads {

// One paid impression: the network and its revenue.
struct Impression {
    std::string AdNetwork;
    double Revenue = 0.0;
};

// Carries impressions from whichever thread the mediation reports them on to the main thread,
// which drains them once a frame. An impression without a revenue pays nothing and is not queued.
// Pushing and draining exclude each other under one lock; draining swaps the buffers, so after
// warm-up neither side allocates for the queue itself.
class ImpressionQueue {
public:
    // Listens to the mediation's impressions while it lives.
    explicit ImpressionQueue(IMediation& mediation);
    ~ImpressionQueue();
    ImpressionQueue(const ImpressionQueue&) = delete;
    ImpressionQueue& operator=(const ImpressionQueue&) = delete;

    // Any thread.
    void Push(const ImpressionData& impression);
    // Main thread: replaces the contents of batch with every queued impression, oldest first, and
    // empties the queue.
    void Drain(std::vector<Impression>& batch);
    bool Empty() const;

private:
    IMediation& _mediation;
    ImpressionEvent::Token _token = 0;
    mutable std::mutex _mutex;
    std::vector<Impression> _pending;
};

} // namespace Platform::Ads
