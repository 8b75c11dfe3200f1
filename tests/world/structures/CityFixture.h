#pragma once

// The City's plan as the main job loads it: the shipped plan with its presets and the locations
// table's content, made before the project, which registers the scenes and so their populator.

#include "StructureFixture.h"

#include "startup/scenes/LocationsDatabase.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace StructuresTest {

struct CityState {
    CityState() : world(TestLayers()) {
        PlanContent city = PlanContent::Load(PlanPath(VARNHOLT_CONTENT_DIR, "City"), world.Layers());
        city.LoadPresets(VARNHOLT_CONTENT_DIR, "City",
                         Plan::LocationsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" /
                                                       "locations.json"));
        plans.emplace("City", std::move(city));
    }

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, PlanContent, std::less<>> plans;
};

} // namespace StructuresTest
