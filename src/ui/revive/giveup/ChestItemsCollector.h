#pragma once

// The least of the base's chest collector until the mutant attack's own lands: it finds no chest
// items, so a lost attack's give-up costs nothing from the chests and is priced at the base price.

#include "items/storekeeper/ItemId.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Ui::MutantAttack {

class ChestItemsCollector final {
public:
    using Items = Platform::InsertionOrderedMap<Zelk::Storekeeper::ItemId, std::int32_t>;
    using Injection = Platform::Di::Interfaces<>;

    // The units to take from the chests, in the order they were found; valid until the next call.
    const Items& CollectChestItems(float percentToRemove, std::int32_t itemCountLimit) {
        static_cast<void>(percentToRemove);
        static_cast<void>(itemCountLimit);
        _items.Clear();
        return _items;
    }

private:
    Items _items;
};

} // namespace Ui::MutantAttack
