#pragma once

// Queues the one-time help message of a kind: none once the kind was shown, and none while another
// help message waits or shows (that feature asks again at its next trigger, as its kind is recorded
// only when its window opens).

#include "platform/di/Injection.h"
#include "ui/guidance/keys/EHelpMessageType.h"

class DeferredMessageContext;
class DeferredMessageEntity;

namespace Shared {
class SharedContextProvider;
}

namespace Ui::HelpMessage::Systems {

class HelpMessageHelper {
public:
    using Injection = Platform::Di::Interfaces<>;
    HelpMessageHelper(::Shared::SharedContextProvider& shared, DeferredMessageContext& deferred)
        : _shared(&shared), _deferred(&deferred) {}
    virtual ~HelpMessageHelper() = default;

    // The queued message, or none when the kind was shown before or a help message exists already.
    virtual DeferredMessageEntity* ShowOnce(Ecs::Shared::EHelpMessageType type);

    // Whether the save records the kind as shown.
    bool WasShown(Ecs::Shared::EHelpMessageType type) const;

protected:
    // For stand-ins that answer ShowOnce themselves; the helper's own answers need the contexts.
    HelpMessageHelper() = default;

private:
    ::Shared::SharedContextProvider* _shared = nullptr;
    DeferredMessageContext* _deferred = nullptr;
};

} // namespace Ui::HelpMessage::Systems
