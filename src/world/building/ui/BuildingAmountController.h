#pragma once

// How many pieces of an id the base may hold.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "world/building/keys/BuildingId.h"

namespace Ecs::Building {
class BuildingsDatabaseAsset;
}

namespace Ecs::Building::Ui {

class IBuildingAmountController {
public:
    virtual ~IBuildingAmountController() = default;
    // Whether the pieces of the id now in the base (the one under the cursor counted) are within the allowance.
    virtual bool CanCreate(const BuildingId& id) = 0;
};

struct BuildingAmountControllerNeeds {
    BuildingContext& _building;
    const BuildingsDatabaseAsset& _database;
};

// Least form: the allowance is the catalogue Amount of the id, with no extra allowance yet.
class BuildingAmountController final : public IBuildingAmountController,
                                       private Platform::Di::Keeps<BuildingAmountControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingAmountController>;
    explicit BuildingAmountController(const BuildingAmountControllerNeeds& needs) : Keeps(needs) {}

    bool CanCreate(const BuildingId& id) override;
};

} // namespace Ecs::Building::Ui
