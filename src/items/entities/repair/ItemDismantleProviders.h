#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// Whether a broken item can be taken apart or repaired, and taking it apart.
class IItemDismantleProvider {
public:
    virtual ~IItemDismantleProvider() = default;
    virtual bool IsDismantable(const ItemsEntity& item) = 0;
    virtual bool IsRepairable(const ItemsEntity& item) = 0;
    virtual void Dismantle(ItemsEntity& item) = 0;
};

// Least form until repairing and dismantling are built: nothing is dismantlable or repairable, and
// a request to dismantle is refused with a log line.
class ItemDismantleProvider final : public IItemDismantleProvider {
public:
    using Injection = Platform::Di::Interfaces<IItemDismantleProvider>;

    bool IsDismantable(const ItemsEntity& /*item*/) override { return false; }
    bool IsRepairable(const ItemsEntity& /*item*/) override { return false; }
    void Dismantle(ItemsEntity& item) override;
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
