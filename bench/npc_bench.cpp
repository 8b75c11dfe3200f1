// A creature's area route on the shipped City walkable mesh: the usual case, where most steps find a
// place at once, and two where every step fails: an area beside the City without walkable ground,
// where every try of both samplers asks for the nearest node, and a shortest step no place of the
// City allows, where the distance band turns tries away before the query. Beside them the
// nearest-node query alone, on the mesh and 15 m off it.
#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/waypoints/WaypointsSetter.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SeededRandom.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "support/physics/PhysicsWorlds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Nav = Platform::Nav;
using Ecs::Npc::NpcId;
using Platform::Vector3;

class FirstLevel final : public Ecs::Npc::INpcLevelProvider {
public:
    std::int32_t GetLevel(const NpcId&) override { return 1; }
};

Ecs::Npc::NpcDatabase Database() {
    Ecs::Npc::NpcDatabase::Tables tables;
    Ecs::Npc::NpcEntry walker;
    walker.Id = NpcId("Walker");
    auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
    parameters->Level = 1;
    parameters->MinMovementDistance = 1.0f;
    parameters->IdleDuration = 2.0f;
    walker.Settings = {parameters};
    tables.List = {walker};
    return Ecs::Npc::NpcDatabase(std::move(tables));
}

struct City {
    City()
        : service(std::make_unique<Nav::NavigationService>(world.host, world.Physics().Layers())), database(Database()),
          setter(database, levels, active, random) {
        if (!service->LoadCacheFile(std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/City.navcache.json")) {
            std::abort();
        }
        service->Step();
        active.Service(service.get());
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();

        // The area is the City's own L: 12 x 4 m along x and 4 x 12 m up along z.
        auto mesh = std::make_shared<Platform::Engine::Mesh>();
        mesh->vertices = {{0, 0, 0}, {12, 0, 0}, {12, 0, 4}, {0, 0, 4}, {8, 0, 4}, {12, 0, 16}, {8, 0, 16}};
        mesh->triangles = {0, 3, 1, 1, 3, 2, 4, 6, 2, 2, 6, 5};
        city = &Point("Spawn.City", mesh, {2, 0, 2});
        // A 6 x 6 m yard beyond the City's corner, with no walkable ground: every place of it lies within
        // a step's reach of the spawn, so no try is turned away before its query.
        auto yard = std::make_shared<Platform::Engine::Mesh>();
        yard->vertices = {{27, 0, 27}, {33, 0, 27}, {33, 0, 33}, {27, 0, 33}};
        yard->triangles = {0, 1, 2, 0, 2, 3};
        offMesh = &Point("Spawn.Yard", yard, {30, 0, 30});
        agent = game.CreateEntity();
        agent->AddNpc(NpcId("Walker"));
    }
    ~City() {
        active.Service(nullptr);
        service.reset();
    }
    StructureEntity& Point(const std::string& name, std::shared_ptr<Platform::Engine::Mesh> mesh,
                           const Vector3& spawn) {
        Platform::Engine::SceneObject& shape = world.Object(name);
        StructureEntity& point = *structures.CreateEntity();
        point.AddName(name);
        point.AddPointType(Ecs::Games::EPointType::Area);
        point.AddWaypointArea(std::move(mesh), shape.GetRef());
        point.AddSpawnPoints(std::make_shared<std::vector<Ecs::Structures::PointEntry>>(
            std::vector<Ecs::Structures::PointEntry>{{spawn, 90.0f}}));
        return point;
    }
    Ecs::Npc::NpcParameters& Parameters() { return *database.GetNpc(NpcId("Walker")).Settings[0]; }

    Support::Physics::TestWorld world;
    std::unique_ptr<Nav::NavigationService> service;
    Nav::ActiveNavigation active;
    FirstLevel levels;
    Platform::Engine::SeededRandom random{2024};
    Ecs::Npc::NpcDatabase database;
    Ecs::Npc::Behaviours::WaypointsSetter setter;
    GameContext game;
    StructureContext structures;
    StructureEntity* city = nullptr;
    StructureEntity* offMesh = nullptr;
    GameEntity* agent = nullptr;
};

City& TheCity() {
    static City city;
    return city;
}

// range(0): 0 the usual step of 1 m in the City; 1 the same step in the yard without ground; 2 a
// shortest step of 50 m in the City.
void BM_AreaRoute(benchmark::State& state) {
    City& city = TheCity();
    city.Parameters().MinMovementDistance = state.range(0) == 2 ? 50.0f : 1.0f;
    StructureEntity* point = state.range(0) == 1 ? city.offMesh : city.city;
    std::size_t points = 0;
    for (auto _ : state) {
        city.setter.AssignWaypoints(*city.agent, point);
        points += city.agent->hasWaypoint() ? city.agent->waypoint().List.size() : 0;
        if (city.agent->hasWaypoint()) city.agent->RemoveWaypoint();
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AreaRoute)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// range(0): 0 on the mesh, 1 in the yard, 15 m and more from it.
void BM_NearestNode(benchmark::State& state) {
    City& city = TheCity();
    const Vector3 origin = state.range(0) == 0 ? Vector3{0.5f, 0, 1.0f} : Vector3{25.0f, 0, 25.0f};
    float i = 0.0f;
    for (auto _ : state) {
        i = i > 11.0f ? 0.0f : i + 0.37f;
        benchmark::DoNotOptimize(city.service->GetNearest(origin + Vector3{i, 0.0f, i * 0.25f}));
    }
}
BENCHMARK(BM_NearestNode)->Arg(0)->Arg(1);

} // namespace
