#pragma once

// Least stand-in of the need-item prompt: the prompt's offers and popup come with it.

#include "platform/di/Injection.h"
#include "progression/quests/keys/DeferredMessage/OpenNeedCraftItemData.h"

namespace Ecs::DeferredMessage {

class OpenNeedCraftItemProcessor final {
public:
    // Shows nothing yet: says so in the log, naming the item.
    void Execute(const OpenNeedCraftItemData& data);
};

} // namespace Ecs::DeferredMessage
