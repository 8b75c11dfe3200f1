#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"

namespace Ecs::Storekeeper {

// Told once a container has its owner.
class IOnContainerCreatedListener {
public:
    virtual ~IOnContainerCreatedListener() = default;
    virtual void OnContainerCreated(StorekeeperEntity& container) = 0;
};

// Told when an item that lies in a container changed its quantity, place, wear or owner.
class IEquipChangeListener {
public:
    virtual ~IEquipChangeListener() = default;
    virtual void OnChange(ItemsEntity& item) = 0;
};

} // namespace Ecs::Storekeeper
