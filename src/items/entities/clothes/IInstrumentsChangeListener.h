#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Items/ItemsFwd.h"

namespace Ecs::Storekeeper {

// Told when a bag or a tool is put on a wearer through its spine or hands, and when it comes off.
class IInstrumentsChangeListener {
public:
    virtual ~IInstrumentsChangeListener() = default;
    virtual void Add(ItemsEntity& item, InstanceId wearer) = 0;
    virtual void Remove(ItemsEntity& item, InstanceId wearer) = 0;
};

} // namespace Ecs::Storekeeper
