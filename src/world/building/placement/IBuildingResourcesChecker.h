#pragma once

#include "world/building/keys/BuildingId.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/building/keys/EBuildingSource.h"

namespace Ecs::Building {

// Whether the player may have one more piece of an id and how it would be paid.
class IBuildingResourcesChecker {
public:
    virtual ~IBuildingResourcesChecker() = default;
    virtual EBuildingFailingReason CanUpgrade(const BuildingId& id) = 0;
    virtual EBuildingFailingReason Check(const BuildingId& id) = 0;
    virtual EBuildingSource GetSource(const BuildingId& id) = 0;
};

} // namespace Ecs::Building
