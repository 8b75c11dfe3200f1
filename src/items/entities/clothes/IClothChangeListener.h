#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Items/ItemsFwd.h"

namespace Ecs::Storekeeper {

// Told when a cloth item is put on a wearer and when it is taken off again.
class IClothChangeListener {
public:
    virtual ~IClothChangeListener() = default;
    virtual void Add(ItemsEntity& item, InstanceId wearer) = 0;
    virtual void Remove(ItemsEntity& item, InstanceId wearer) = 0;
};

} // namespace Ecs::Storekeeper
