/*
 * Subscribes to the mediation for its whole life and buffers paid impressions until they are
 * drained.
 */
#include "platform/ads/ImpressionQueue.h"

#include <utility>

namespace Platform::Ads {

ImpressionQueue::ImpressionQueue(IMediation& mediation) : _mediation(mediation) {
    _token = _mediation.OnImpressionSucceeded().Subscribe([this](const ImpressionData& data) { Push(data); });
}

// The mediation must outlive the queue, because it is used once more here.
ImpressionQueue::~ImpressionQueue() { _mediation.OnImpressionSucceeded().Unsubscribe(_token); }

void ImpressionQueue::Push(const ImpressionData& impression) {
    // Only an absent revenue is dropped; a reported 0.0 is queued.
    if (!impression.Revenue) return;
    const std::lock_guard lock(_mutex);
    _pending.push_back(Impression{impression.AdNetwork, *impression.Revenue});
}

void ImpressionQueue::Drain(std::vector<Impression>& batch) {
    batch.clear();
    // The lock covers just the swap, as batch belongs to the caller.
    const std::lock_guard lock(_mutex);
    batch.swap(_pending);
}

bool ImpressionQueue::Empty() const {
    const std::lock_guard lock(_mutex);
    return _pending.empty();
}

} // namespace Platform::Ads
