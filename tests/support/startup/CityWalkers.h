#pragma once

// The City's presets for the tests whose City needs creatures to meet: a fixture beside this file
// keeps the City's regular preset with a street of two or three walkers (the shipped City holds a
// single mutant for the first loop), read the way the game reads the shipped presets.

#include "ai/npc/keys/NpcId.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/plan/PlanContent.h"

#include <filesystem>

namespace Support::Startup {

inline const Ecs::Npc::NpcId StreetWalker("Walker");

inline std::filesystem::path CityWalkersFolder() {
    return std::filesystem::path(VARNHOLT_CONTENT_DIR).parent_path() / "tests" / "support" / "startup" / "citywalkers";
}

// The shipped presets: the regular City holds the one mutant of the first loop and the tutorial's
// sleepers.
inline void LoadShippedCityPresets(Ecs::Structures::PlanContent& city) {
    const std::filesystem::path content(VARNHOLT_CONTENT_DIR);
    city.LoadPresets(content, "City", Plan::LocationsDatabase::Load(content / "locations" / "locations.json"));
}

inline void LoadCityPresetsWithWalkers(Ecs::Structures::PlanContent& city) {
    city.LoadPresets(CityWalkersFolder(), "City",
                     Plan::LocationsDatabase::Load(CityWalkersFolder() / "locations" / "locations.json"));
}

} // namespace Support::Startup
