#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "items/storekeeper/CellStores.h"
#include "platform/di/Injection.h"

namespace Zelk::Statistics {
class IStatistics;
}
namespace Ecs::Analytics {
class UseItemsAnalytics;
}

namespace Ecs::Storekeeper {

// What ConsumableUseProvider keeps.
struct ConsumableUseProviderNeeds {
    Zelk::Storekeeper::ICellsDatabase& _cells;
    ::Storekeeper::IConsumableParametersEvaluator& _parameters;
    ::Storekeeper::IConsumableEffectsEvaluator& _effects;
    Zelk::Statistics::IStatistics& _statistics;
    StorekeeperContext& _storekeeper;
    Analytics::UseItemsAnalytics& _analytics;
};

// Using a consumable takes one unit (or one point of wear) and starts its parameters on the character.
class ConsumableUseProvider final : public IItemUseProvider, private Platform::Di::Keeps<ConsumableUseProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemUseProvider>;

    using Keeps::Keeps;

    bool IsUsable(const ItemsEntity& item) override;
    // An item already used up this frame (flagged destroyed, or worn out before the break step
    // destroys it) gives nothing more.
    void OnUse(InstanceId character, ItemsEntity& item) override;

private:
    // Takes one unit off the stack. The last one stays in its cell flagged destroyed, so the
    // cleaner empties the cell, runs the destructors (the replacement among them) and marks the
    // container; an item in no cell is simply used up.
    void TakeUnit(ItemsEntity& item);
};

} // namespace Ecs::Storekeeper
