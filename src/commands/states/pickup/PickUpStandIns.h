#pragma once

// The least form of the one-time help messages the lootbox-chest states ask, until its owner builds
// it; its ask is virtual so a test can answer otherwise. The slots come with the crate rules.

#include "economy/lootbox/LootboxFactory.h"
#include "platform/di/Injection.h"
#include "ui/guidance/keys/EHelpMessageType.h"

class DeferredMessageEntity;

namespace Ui::HelpMessage::Systems {

// Queues a help message the first time its kind is asked for. Every kind counts as shown before
// for now: the panel that would show a queued one, and run its callback when the player closes it,
// is not there yet, and a callback nobody runs would hold back what waits on it.
class HelpMessageHelper {
public:
    virtual ~HelpMessageHelper() = default;
    // The queued message, or none when the kind was shown before.
    virtual DeferredMessageEntity* ShowOnce(Ecs::Shared::EHelpMessageType /*type*/) { return nullptr; }
};

} // namespace Ui::HelpMessage::Systems
