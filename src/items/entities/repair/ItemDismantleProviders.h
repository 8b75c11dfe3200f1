#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// Whether a broken item can be taken apart or repaired, and taking it apart. The gameplay scene's
// is ItemDismantleProvider (items/use/repair).
class IItemDismantleProvider {
public:
    virtual ~IItemDismantleProvider() = default;
    virtual bool IsDismantable(const ItemsEntity& item) = 0;
    virtual bool IsRepairable(const ItemsEntity& item) = 0;
    virtual void Dismantle(ItemsEntity& item) = 0;
};

// The world map's: nothing there is taken apart or repaired.
class MapItemDismantleProvider final : public IItemDismantleProvider {
public:
    using Injection = Platform::Di::Interfaces<IItemDismantleProvider>;

    bool IsDismantable(const ItemsEntity& /*item*/) override { return false; }
    bool IsRepairable(const ItemsEntity& /*item*/) override { return false; }
    void Dismantle(ItemsEntity& /*item*/) override {}
};

} // namespace Ecs::Storekeeper
