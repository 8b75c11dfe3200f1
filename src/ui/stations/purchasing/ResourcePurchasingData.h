#pragma once

// What the resource purchasing window sells the missing ingredients of: one recipe entry, of a
// plain craft or of a station's next upgrade.

#include "economy/store/IStore.h"
#include "ecs/Structure/StructureFwd.h"
#include "world/stations/model/Blueprint.h"

#include <functional>
#include <memory>
#include <utility>

namespace Platform::Ecs {
template <class T>
class EntityRef;
}

namespace Ui::ResourcePurchasing {

struct ResourcePurchasingData {
    ResourcePurchasingData();
    // `station` may be none, for a plain craft; it is held by handle, so a station destroyed while
    // the window is open reads as none.
    ResourcePurchasingData(::Blueprints::BlueprintRef blueprint, ::Blueprints::BlueprintEntry entry,
                           StructureEntity* station = nullptr);

    ::Blueprints::BlueprintRef Blueprint;
    ::Blueprints::BlueprintEntry Entry;

    StructureEntity* Station() const;

private:
    std::shared_ptr<Platform::Ecs::EntityRef<StructureEntity>> _station;
};

// Told the purchase's result once it is known.
using ResourcePurchasingCallback = std::function<void(::Trade::EPurchaseResult)>;
using ResourcePurchasingRequest = std::pair<ResourcePurchasingData, ResourcePurchasingCallback>;

} // namespace Ui::ResourcePurchasing
