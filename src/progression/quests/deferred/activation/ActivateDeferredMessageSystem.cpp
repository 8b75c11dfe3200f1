#include "progression/quests/deferred/activation/ActivateDeferredMessageSystem.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"
#include "services/logging/D.h"

#include <algorithm>
#include <utility>

namespace Ecs::DeferredMessage {

ActivateDeferredMessageSystem::ActivateDeferredMessageSystem(const ActivateDeferredMessageSystemNeeds& needs)
    : Keeps(needs) {}

void ActivateDeferredMessageSystem::Execute() {
    DeferredMessageEntity* queue = _context.queueEntity();
    if (queue == nullptr || queue->isPausedCompletely()) return;
    // Whether the list changed matters to no one here: the queue entity holds the change itself.
    if (queue->isBlocked()) {
        // The queue entity holds the change itself (above).
        (void)ProcessQueue(*queue, EList::Blocking);
        return;
    }
    if (HasCurrentMessage() || !queue->isActive()) return;
    // The queue entity holds the change itself.
    (void)ProcessQueue(*queue, EList::Queue);
}

bool ActivateDeferredMessageSystem::HasCurrentMessage() {
    DeferredMessageEntity* current = _context.currentEntity();
    if (current == nullptr) return false;
    if (_provider.InProgress(*current)) return true;
    current->isCurrent(false);
    current->isDestroyed(true);
    return false;
}

std::vector<InstanceId>* ActivateDeferredMessageSystem::ListOf(DeferredMessageEntity& queue, EList list) {
    if (list == EList::Queue) return queue.hasQueue() ? &queue.queue().List : nullptr;
    return queue.hasBlockingQueue() ? &queue.blockingQueue().List : nullptr;
}

void ActivateDeferredMessageSystem::RemoveFirst(DeferredMessageEntity& queue, EList list, const InstanceId& id) {
    std::vector<InstanceId>* ids = ListOf(queue, list);
    if (ids == nullptr) return;
    const auto found = std::find(ids->begin(), ids->end(), id);
    if (found != ids->end()) ids->erase(found);
}

void ActivateDeferredMessageSystem::Commit(DeferredMessageEntity& queue, EList list) {
    std::vector<InstanceId>* ids = ListOf(queue, list);
    if (ids == nullptr) return;
    // The same list under a new component, so the list's watchers see the change.
    std::vector<InstanceId> same = std::move(*ids);
    if (list == EList::Queue)
        queue.ReplaceQueue(same);
    else
        queue.ReplaceBlockingQueue(same);
}

bool ActivateDeferredMessageSystem::ProcessQueue(DeferredMessageEntity& queue, EList list) {
    const std::vector<InstanceId>* ids = ListOf(queue, list);
    if (ids == nullptr || ids->empty()) return false;
    _scan.assign(ids->begin(), ids->end());
    bool changed = false;
    bool shown = false;
    for (const InstanceId& id : _scan) {
        EShow result = EShow::Waits;
        try {
            result = TryShowMessage(id);
        } catch (...) {
            // The failing message leaves its list, and the list says so before the error goes on.
            RemoveFirst(queue, list, id);
            Commit(queue, list);
            _scan.clear();
            throw;
        }
        if (result == EShow::Waits) continue;
        RemoveFirst(queue, list, id);
        changed = true;
        if (result == EShow::Shown) {
            shown = true;
            break;
        }
    }
    _scan.clear();
    if (changed) Commit(queue, list);
    return shown;
}

ActivateDeferredMessageSystem::EShow ActivateDeferredMessageSystem::TryShowMessage(const InstanceId& id) {
    DeferredMessageEntity* message = GetEntityWithId(_context, id);
    if (message == nullptr || message->isDestroyed()) {
        // Only the activation may end a listed message; one that went otherwise leaves its list.
        D::Error("[ActivateDeferredMessageSystem] The queued message " + id.ToString() +
                 " no longer exists and leaves the queue");
        return EShow::Gone;
    }
    if (message->hasDelay()) return EShow::Waits;
    try {
        if (!_provider.Accept(*message)) return EShow::Waits;
        // A blocking message may come while another is current: that one ends, so Current keeps
        // one holder.
        DeferredMessageEntity* current = _context.currentEntity();
        if (current != nullptr && current != message) {
            current->isCurrent(false);
            current->isDestroyed(true);
        }
        _provider.Activate(*message);
    } catch (...) {
        // Ended here, so it is reported once and does not hold back the messages behind it.
        message->isDestroyed(true);
        throw;
    }
    message->isCurrent(true);
    return EShow::Shown;
}

} // namespace Ecs::DeferredMessage
