#pragma once

#include "world/structures/keys/Lootbox/LootBoxId.h"

namespace Ui::Offers {

// The keys a loot box costs to open.
class ILootBoxController {
public:
    virtual ~ILootBoxController() = default;

    // True when the trade inventory holds every key of the loot box in at least its quantity (so
    // always for a loot box without keys); false for a loot box the table lacks.
    virtual bool CanBeOpened(const Ecs::Lootbox::LootBoxId& id) const = 0;
    // Takes every key's quantity from the trade inventory.
    virtual void RemoveKeys(const Ecs::Lootbox::LootBoxId& id) = 0;
};

} // namespace Ui::Offers
