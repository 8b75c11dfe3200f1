#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/CellFilters.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What BrokenItemFilterBlocked keeps.
struct BrokenItemFilterBlockedNeeds {
    ItemsContext& _items;
    StorekeeperContext& _storekeeper;
};

// Keeps broken items out of the weapon slots and the player's clothes cells, both ways of a swap.
// A broken item may still leave such a cell for an empty one or for an intact item elsewhere.
class BrokenItemFilterBlocked final : public Zelk::Storekeeper::ICellFilterPut,
                                      private Platform::Di::Keeps<BrokenItemFilterBlockedNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ICellFilterPut>;

    using Keeps::Keeps;

    bool IsBlocked(const Zelk::Storekeeper::ICell& departure,
                   const Zelk::Storekeeper::ICell& destination) const override;

private:
    bool IsBrokenFor(const Zelk::Storekeeper::ICell& cell, const Zelk::Storekeeper::ICell& target) const;
};

} // namespace Ecs::Storekeeper
