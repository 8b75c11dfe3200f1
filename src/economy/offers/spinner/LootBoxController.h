/*
 * Implements the key check and key removal over two injected services, the trade inventory and the
 * loot-box table. It has no state of its own, so each answer reflects the inventory at the moment
 * of the call.
 */
#pragma once

#include "economy/offers/spinner/ILootBoxController.h"
#include "platform/di/Injection.h"

namespace Trade {
class IInventory;
class ILootBoxDatabase;
} // namespace Trade

namespace Ui::Offers {

// What LootBoxController keeps.
struct LootBoxControllerNeeds {
    Trade::IInventory& _inventory;
    // Held by reference, so the table must outlive the controller.
    const Trade::ILootBoxDatabase& _lootBoxes;
};

class LootBoxController final : public ILootBoxController, private Platform::Di::Keeps<LootBoxControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILootBoxController>;

    using Keeps::Keeps;

    bool CanBeOpened(const Ecs::Lootbox::LootBoxId& id) const override;
    void RemoveKeys(const Ecs::Lootbox::LootBoxId& id) override;
};

} // namespace Ui::Offers
