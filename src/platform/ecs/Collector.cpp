/*
 * Listens to groups for the entities they report and holds them until they are cleared.
 * Construction pairs each group with its event and ends by activating, so a new collector already
 * listens. Deactivating detaches from the groups before dropping what was gathered, so that
 * nothing new arrives from them afterwards.
 */
#include "platform/ecs/Collector.h"

#include "platform/core/Exception.h"

namespace Platform::Ecs {

CollectorBase::CollectorBase(std::vector<GroupBase*> groups, std::vector<GroupEvent> groupEvents)
    : EntityOwner("Collector") {
    if (groups.size() != groupEvents.size()) {
        throw Exception("Unbalanced count with groups (" + std::to_string(groups.size()) + ") and group events (" +
                            std::to_string(groupEvents.size()) + ")!",
                        "A collector needs one group event per group.");
    }
    _subscriptions.reserve(groups.size());
    _collected.reserve(FirstListSize); // kept from the start: a collect checks for nothing more
    for (std::size_t i = 0; i < groups.size(); ++i) _subscriptions.push_back({groups[i], groupEvents[i]});
    // The base got a placeholder name because ToString reads the subscriptions, which are filled
    // only now.
    ownerName(ToString());
    Activate();
}

CollectorBase::~CollectorBase() { Deactivate(); }

void CollectorBase::Activate() {
    if (_active) return;
    _active = true;
    for (auto& subscription : _subscriptions) {
        // Added gives the flags true and false, Removed gives false and true, and AddedOrRemoved
        // gives true for both.
        subscription.group->AttachCollector(this, subscription.groupEvent != GroupEvent::Removed,
                                            subscription.groupEvent != GroupEvent::Added);
    }
}

void CollectorBase::Deactivate() {
    if (_active) {
        _active = false;
        for (auto& subscription : _subscriptions) subscription.group->DetachCollector(this);
    }
    ClearCollectedEntities();
}

void CollectorBase::ClearCollectedEntities() {
    // Release in a copy-free way that survives an entity going back to its context meanwhile.
    std::vector<Entity*> collected;
    // From here a new collect lands in the member list and leaves the loop below undisturbed; if
    // one did, its entries stay and the old storage is dropped.
    collected.swap(_collected);
    for (Entity* entity : collected) entity->Release(this);
    collected.clear();
    if (_collected.empty()) _collected.swap(collected); // keep the storage for the next frame
}

std::string CollectorBase::ToString() const {
    std::string text = "Collector(";
    for (std::size_t i = 0; i < _subscriptions.size(); ++i) {
        if (i > 0) text += ", ";
        text += _subscriptions[i].group->ToString();
    }
    return text + ")";
}

} // namespace Platform::Ecs
