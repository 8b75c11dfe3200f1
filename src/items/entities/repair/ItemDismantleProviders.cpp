/*
 * Answers a dismantle request by logging a warning that names the item, and leaves the item
 * unchanged.
 */
#include "items/entities/repair/ItemDismantleProviders.h"

#include "ecs/Items/ItemsEntity.h"
#include "services/logging/D.h"

namespace Ecs::Storekeeper {

void ItemDismantleProvider::Dismantle(ItemsEntity& item) {
    D::Warning("[ItemDismantleProvider]", "Dismantling is not available: " + item.ToString() + " stays as it is");
}

} // namespace Ecs::Storekeeper
