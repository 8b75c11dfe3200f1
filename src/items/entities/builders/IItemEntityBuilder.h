#pragma once

#include "ecs/Items/ItemsEntity.h"

namespace Ecs::Storekeeper {

// Adds the components of one kind of item to a new item entity and takes them off again when the
// item is destroyed. The factory calls Build and Destroy only where Accepts said yes.
class IItemEntityBuilder {
public:
    virtual ~IItemEntityBuilder() = default;
    virtual bool Accepts(const ItemsEntity& entity) const = 0;
    virtual void Build(ItemsEntity& entity) = 0;
    virtual void Destroy(ItemsEntity& entity) = 0;
};

} // namespace Ecs::Storekeeper
