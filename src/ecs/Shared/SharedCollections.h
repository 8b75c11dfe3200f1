#pragma once

// The keyed collections of the Shared context's components, named: insertion-ordered maps and sets.

#include "economy/offers/keys/RefillingItems/RefillingEntry.h"
#include "economy/store/keys/TradeItemId.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/core/InsertionOrderedSet.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/hud/keys/EHudOrganizerButton.h"
#include "ui/hud/keys/EOpenedState.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/EBuildingType.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <vector>

namespace Ecs::Shared {

using BlueprintLevels = Platform::InsertionOrderedMap<Blueprints::BlueprintId, std::int32_t>;
using DropboxCounts = Platform::InsertionOrderedMap<Ui::Dropboxes::DropboxId, std::int32_t>;
using DropboxRewardIndices = Platform::InsertionOrderedMap<Ui::Dropboxes::DropboxId, std::vector<std::int32_t>>;
using HudOrganizerButtonSet = Platform::InsertionOrderedSet<EHudOrganizerButton>;
using OpenedBlueprintStates = Platform::InsertionOrderedMap<Blueprints::BlueprintId, EOpenedState>;
using OpenedBuildingStates = Platform::InsertionOrderedMap<Ecs::Building::BuildingId, EOpenedState>;
using BuildingTypeUpdates = Platform::InsertionOrderedMap<Ecs::Building::EBuildingType, bool>;
using BuildingTypeSet = Platform::InsertionOrderedSet<Ecs::Building::EBuildingType>;
using LocationProgress = Platform::InsertionOrderedMap<Plan::LocationId, bool>;

} // namespace Ecs::Shared

namespace RefillingItems {

using RefillingRecords = Platform::InsertionOrderedMap<Trade::TradeItemId, RefillingEntry>;

} // namespace RefillingItems
