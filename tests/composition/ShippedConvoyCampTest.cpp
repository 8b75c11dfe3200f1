// The shipped convoy camp, read the way the game reads it at start: every cage a task may show has
// its collider (the navigation is updated over it when it shows), the tasks never ask for more cages
// than the camp has, and the walkers' spawn area lies clear of every cage's catch radius, so a walker
// is caught only after it has followed the player there.

#include "composition/GameContent.h"
#include "world/structures/creatures/CagePlanKinds.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Ecs::Bootstrap::GameContent;
using Ecs::Structures::EStructureType;
using Ecs::Structures::PlanObjectContent;

struct Flat {
    float x = 0.0f;
    float z = 0.0f;
};

float Cross(Flat o, Flat a, Flat b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

float SegmentDistance(Flat p, Flat a, Flat b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    const float length = dx * dx + dz * dz;
    const float t = length > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / length, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
}

// How far a point lies from a triangle on the ground; 0 inside it.
float TriangleDistance(Flat p, const std::array<Flat, 3>& t) {
    const float d0 = Cross(t[0], t[1], p);
    const float d1 = Cross(t[1], t[2], p);
    const float d2 = Cross(t[2], t[0], p);
    const bool negative = d0 < 0.0f || d1 < 0.0f || d2 < 0.0f;
    const bool positive = d0 > 0.0f || d1 > 0.0f || d2 > 0.0f;
    if (!(negative && positive)) return 0.0f;
    return std::min({SegmentDistance(p, t[0], t[1]), SegmentDistance(p, t[1], t[2]), SegmentDistance(p, t[2], t[0])});
}

TEST(ShippedConvoyCamp, ItsCagesHaveCollidersAndStandClearOfTheWalkersSpawnArea) {
    const GameContent content = GameContent::Load(VARNHOLT_CONTENT_DIR, "Loading");
    const auto plan = content.Plans.find("Convoy");
    ASSERT_NE(plan, content.Plans.end());

    std::vector<const PlanObjectContent*> cages;
    std::vector<std::array<Flat, 3>> spawnArea;
    for (const PlanObjectContent& object : plan->second.OutdoorObjects) {
        if (object.Kind == EStructureType::Cage) cages.push_back(&object);
        if (object.Kind != EStructureType::NpcPosition || object.Settings.empty()) continue;
        const nlohmann::json settings = nlohmann::json::parse(object.Settings);
        if (!settings.contains("Area")) continue;
        const nlohmann::json& area = settings["Area"];
        for (std::size_t i = 0; i + 2 < area.size(); i += 3) {
            std::array<Flat, 3> triangle;
            for (std::size_t k = 0; k < 3; ++k)
                triangle[k] = {object.Position.x + area[i + k][0].get<float>(),
                               object.Position.z + area[i + k][2].get<float>()};
            spawnArea.push_back(triangle);
        }
    }
    ASSERT_FALSE(spawnArea.empty());

    // The tasks' largest cage count, from the shipped incident table.
    std::ifstream file(std::string(VARNHOLT_CONTENT_DIR) + "/incidents/incidents.json");
    const nlohmann::json incidents = nlohmann::json::parse(file);
    std::size_t wanted = 0;
    for (const nlohmann::json& convoy : incidents.at("ConvoyIncidents"))
        for (const nlohmann::json& task : convoy.at("SpawnData"))
            wanted = std::max(wanted, task.at("CagesCount").get<std::size_t>());
    EXPECT_GE(cages.size(), wanted);

    for (const PlanObjectContent* cage : cages) {
        SCOPED_TRACE(cage->Name);
        EXPECT_TRUE(cage->Collider.has_value());
        float radius = Ecs::Structures::CagePlanKinds::DefaultRadius;
        if (!cage->Settings.empty()) {
            const nlohmann::json settings = nlohmann::json::parse(cage->Settings);
            radius = settings.value("Radius", radius);
        }
        const Flat centre{cage->Position.x, cage->Position.z};
        for (const std::array<Flat, 3>& triangle : spawnArea) EXPECT_GT(TriangleDistance(centre, triangle), radius);
    }
}

} // namespace
