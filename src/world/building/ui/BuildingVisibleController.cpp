/*
 * Tries an entry's display settings in order of preference and returns them by reference.
 */
#include "world/building/ui/BuildingVisibleController.h"

#include "world/building/placement/BuildingsDatabaseAsset.h"

namespace Ecs::Building::Ui {

const BuildingItemVisibleSettings& BuildingVisibleController::GetVisible(const BuildingItemEntry& entry) const {
    if (const BuildingItemVisibleSettings* vip = entry.FindVisibleSettings(EBuildingItemVisibleType::ChestVip))
        return *vip;
    if (const BuildingItemVisibleSettings* normal = entry.FindVisibleSettings(EBuildingItemVisibleType::Default))
        return *normal;
    // Static because a reference to it leaves the function; entries with neither kind share this
    // one value.
    static const BuildingItemVisibleSettings none{};
    return none;
}

} // namespace Ecs::Building::Ui
