#pragma once

#include "ecs/Items/ItemsFwd.h"

namespace Ecs::Storekeeper {

// Whether the player may destroy an item from the inventory, and the confirmation that does it.
class IItemDestructionProvider {
public:
    virtual ~IItemDestructionProvider() = default;
    virtual bool IsDestructible(const ItemsEntity& item) = 0;
    virtual void Destroy(ItemsEntity& item) = 0;
};

// One rule that may keep an item from being destroyed by the player.
class IItemDestructableCheck {
public:
    virtual ~IItemDestructableCheck() = default;
    virtual bool IsDestructable(const ItemsEntity& item) = 0;
};

} // namespace Ecs::Storekeeper
