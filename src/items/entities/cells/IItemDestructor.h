#pragma once

#include "ecs/Items/ItemsFwd.h"

namespace Ecs::Storekeeper {

// Acts on an item that the clean-up is about to remove: asked whether it accepts the item, then
// told before and after the removal.
class IItemDestructor {
public:
    virtual ~IItemDestructor() = default;
    virtual bool Accepts(const ItemsEntity& item) = 0;
    virtual void ProcessBeforeDestroy(ItemsEntity& item) = 0;
    virtual void ProcessAfterDestroy() = 0;
};

} // namespace Ecs::Storekeeper
