#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/filters/IStorekeeperPutFilter.h"
#include "items/storekeeper/CellFilters.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <unordered_map>
#include <vector>

namespace Ecs::Storekeeper {

// What StorekeeperFilterProcessor keeps.
struct StorekeeperFilterProcessorNeeds {
    StorekeeperContext& _storekeeper;
};

// The put chain's member for filtered containers: asks the rule of the departure cell's container
// first and, only when that lets the item go, the rule of the destination cell's container.
// Containers without a Filter, or with one that has no rule, are unfiltered.
class StorekeeperFilterProcessor final : public Zelk::Storekeeper::ICellFilterPut,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<StorekeeperFilterProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ICellFilterPut, Platform::Di::IDisposable>;

    // A later rule of the same type replaces an earlier one.
    StorekeeperFilterProcessor(const StorekeeperFilterProcessorNeeds& needs,
                               std::vector<IStorekeeperPutFilter*> filters);

    // Both cells must be entity cells.
    bool IsBlocked(const Zelk::Storekeeper::ICell& departure,
                   const Zelk::Storekeeper::ICell& destination) const override;
    void Dispose() override { _filters.clear(); }

private:
    const IStorekeeperPutFilter* RuleOf(Zelk::Storekeeper::ContainerId container) const;

    std::unordered_map<EStorekeeperFilter, IStorekeeperPutFilter*> _filters;
};

} // namespace Ecs::Storekeeper
