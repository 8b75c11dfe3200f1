#pragma once

// Least forms of the two services the lootbox-chest states ask, until their owners build them: the
// lootbox slots of the burglar's crates and the one-time help messages. Their asks are virtual so
// a test can answer otherwise.

#include "platform/di/Injection.h"
#include "ui/guidance/keys/EHelpMessageType.h"

class DeferredMessageEntity;

namespace Ecs::Lootbox {

// The player's lootbox slots. None is free yet: the crates that fill the slots come with the
// burglar's crate panel, so a chest is refused rather than taken into a slot that does not exist.
class LootboxFactory {
public:
    virtual ~LootboxFactory() = default;
    virtual bool HasEmptyLootbox() const { return false; }
};

} // namespace Ecs::Lootbox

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
