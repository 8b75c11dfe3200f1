#pragma once

// How many pieces of an id the base may hold: the catalogue's Amount plus the extra allowances
// that subscriptions grant.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"
#include "world/building/keys/BuildingId.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Building {
class BuildingsDatabaseAsset;
}

namespace Ecs::Building::Ui {

class IBuildingAmountController {
public:
    virtual ~IBuildingAmountController() = default;
    // Whether the pieces of the id now in the base (the one under the cursor counted) are within the allowance.
    virtual bool CanCreate(const BuildingId& id) = 0;
    // The catalogue Amount of the id plus its extra allowances.
    virtual std::int32_t MaxCount(const BuildingId& id) = 0;
    // The sum of the extra allowances of the id.
    virtual std::int32_t AdditionalCount(const BuildingId& id) = 0;
};

struct BuildingAmountControllerNeeds {
    ::Shared::SharedContextProvider& _shared;
    BuildingContext& _building;
    const BuildingsDatabaseAsset& _database;
};

class BuildingAmountController final : public IBuildingAmountController,
                                       private Platform::Di::Keeps<BuildingAmountControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingAmountController>;
    explicit BuildingAmountController(const BuildingAmountControllerNeeds& needs) : Keeps(needs) {}

    // Every piece of the id counts: destroyed ones and the cursor piece too. The catalogue asks
    // before the new piece exists, so a tap at the limit still makes a piece the checker refuses.
    bool CanCreate(const BuildingId& id) override;
    std::int32_t MaxCount(const BuildingId& id) override;
    std::int32_t AdditionalCount(const BuildingId& id) override;
};

} // namespace Ecs::Building::Ui
