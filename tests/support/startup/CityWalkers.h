#pragma once

// The City's presets as the game reads them beside its plan, with a street of two walkers in its
// regular preset, for the tests whose City needs creatures to meet.

#include "ai/npc/keys/NpcId.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include <filesystem>
#include <memory>

namespace Support::Startup {

inline const Ecs::Npc::NpcId StreetWalker("Walker");

inline void LoadCityPresetsWithWalkers(Ecs::Structures::PlanContent& city) {
    city.LoadPresets(
        VARNHOLT_CONTENT_DIR, "City",
        Plan::LocationsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" / "locations.json"));
    auto presets = std::make_shared<Plan::LocationContainersDatabase>(*city.Containers);
    for (auto& preset : presets->Presets) {
        if (preset.Id == "City.Regular")
            preset.Creatures.push_back({"Street", Ecs::Umpire::ETeam::Mutants, {{StreetWalker, 2, 3}}});
    }
    city.Containers = presets;
}

} // namespace Support::Startup
