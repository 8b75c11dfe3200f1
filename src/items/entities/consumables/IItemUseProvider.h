#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Items/ItemsFwd.h"

namespace Ecs::Storekeeper {

// One way of using an item: every provider that accepts the item is asked to use it, in binding order.
class IItemUseProvider {
public:
    virtual ~IItemUseProvider() = default;
    virtual bool IsUsable(const ItemsEntity& item) = 0;
    virtual void OnUse(InstanceId character, ItemsEntity& item) = 0;
};

} // namespace Ecs::Storekeeper
