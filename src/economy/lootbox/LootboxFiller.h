#pragma once

// Fills an emptied slot from a loot crate the player carries.

#include "ecs/Lootbox/LootboxFwd.h"
#include "platform/di/Injection.h"
#include "world/structures/containers/LootboxChests.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

namespace Trade {
class ILootCrateDatabase;
}
namespace Ecs::Storekeeper {
class IPlayerInventory;
}

namespace Ecs::Lootbox {

// What LootboxFiller keeps.
struct LootboxFillerNeeds {
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    const Trade::ILootCrateDatabase& _crates;
};

class LootboxFiller final : public ILootboxFiller, private Platform::Di::Keeps<LootboxFillerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILootboxFiller>;
    using Keeps::Keeps;

    // The first crate row, in table order, whose crate the inventory holds fills the slot, and one
    // such crate leaves the inventory. Without one the slot stays as it is.
    void FillLootbox(LootboxEntity& slot) override;
    // The slot takes the crate of that row (a row that is gone is logged and changes nothing).
    void CreateLootbox(const LootCrateId& id, LootboxEntity& slot);
};

} // namespace Ecs::Lootbox
