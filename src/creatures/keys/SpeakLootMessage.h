#pragma once

#include "core/ids/InstanceId.h"
#include "creatures/keys/EMessageType.h"
#include "items/storekeeper/ItemId.h"

#include <string>

namespace Ecs::Games {

// A queued loot message: the text, the item it names and who it is about.
struct SpeakLootMessage {
    EMessageType Type{};
    std::string LocalizedValue{};
    ::Zelk::Storekeeper::ItemId Item{};
    ::InstanceId Target{};
    bool OnlyRoot{};
};

} // namespace Ecs::Games
