#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::DeferredMessage {

class DeferredMessageHandlerProvider;

// What ActivateDeferredMessageSystem keeps.
struct ActivateDeferredMessageSystemNeeds {
    DeferredMessageContext& _context;
    DeferredMessageHandlerProvider& _provider;
};

// Chooses, once a frame, the one message that is shown. Paused completely, nothing changes. Blocked,
// the blocking queue is served whatever is current. Otherwise the current message is ended once no
// longer in progress, and when none is current and the queue is Active, the normal queue is served:
// the first id from the head whose message has no Delay and is accepted is activated, becomes
// current and leaves its list; the ones before it keep their places.
class ActivateDeferredMessageSystem final : public Ecs::AExecuteSystem,
                                            private Platform::Di::Keeps<ActivateDeferredMessageSystemNeeds> {
public:
    explicit ActivateDeferredMessageSystem(const ActivateDeferredMessageSystemNeeds& needs);

    void Execute() override;

private:
    enum class EList { Queue, Blocking };
    enum class EShow { Shown, Waits, Gone };

    // Whether a message was shown; the list's component is replaced whenever the list changed.
    bool ProcessQueue(DeferredMessageEntity& queue, EList list);
    bool HasCurrentMessage();
    EShow TryShowMessage(const InstanceId& id);

    static std::vector<InstanceId>* ListOf(DeferredMessageEntity& queue, EList list);
    static void RemoveFirst(DeferredMessageEntity& queue, EList list, const InstanceId& id);
    static void Commit(DeferredMessageEntity& queue, EList list);

    // The ids the scan walks: a handler may post messages while it is asked, which changes the
    // live list under the walk. Reused, so a frame allocates nothing once warm.
    std::vector<InstanceId> _scan;
};

} // namespace Ecs::DeferredMessage
