#pragma once

// The City's presets as the game reads them beside its plan, for the tests whose City needs
// creatures to meet: its regular preset names a street of two or three walkers.

#include "ai/npc/keys/NpcId.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/plan/PlanContent.h"

#include <filesystem>

namespace Support::Startup {

inline const Ecs::Npc::NpcId StreetWalker("Walker");

inline void LoadCityPresetsWithWalkers(Ecs::Structures::PlanContent& city) {
    city.LoadPresets(
        VARNHOLT_CONTENT_DIR, "City",
        Plan::LocationsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" / "locations.json"));
}

} // namespace Support::Startup
