#include "world/building/ui/BuildingAmountController.h"

#include "ecs/Building/BuildingContext.h"
#include "platform/ecs/EntityIndex.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"

#include <cstdint>

namespace Ecs::Building::Ui {

bool BuildingAmountController::CanCreate(const BuildingId& id) {
    const std::int64_t count = static_cast<std::int64_t>(GetEntitiesWithBuildingId(_building, id).Count());
    return count <= static_cast<std::int64_t>(_database.Find(id).Amount);
}

} // namespace Ecs::Building::Ui
