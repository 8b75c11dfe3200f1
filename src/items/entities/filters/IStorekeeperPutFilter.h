#pragma once

#include "items/storekeeper/EStorekeeperFilter.h"

namespace Zelk::Storekeeper {
class CellEntityModel;
}

namespace Ecs::Storekeeper {

// The put rule of one kind of filtered container. Both questions answer true for blocked:
// FilterDeparture judges a move out of the rule's container (and what a swap brings back into it),
// FilterDestination a move into it.
class IStorekeeperPutFilter {
public:
    static constexpr bool Blocked = true;
    static constexpr bool Unblocked = false;

    virtual ~IStorekeeperPutFilter() = default;
    virtual EStorekeeperFilter Type() const = 0;
    virtual bool FilterDeparture(const Zelk::Storekeeper::CellEntityModel& departure,
                                 const Zelk::Storekeeper::CellEntityModel& destination) const = 0;
    virtual bool FilterDestination(const Zelk::Storekeeper::CellEntityModel& departure,
                                   const Zelk::Storekeeper::CellEntityModel& destination) const = 0;
};

} // namespace Ecs::Storekeeper
