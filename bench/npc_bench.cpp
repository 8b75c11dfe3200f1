// A creature's area route on the shipped City walkable mesh: the usual case, where most steps find a
// place at once, and the worst, where every step spends all its tries of both samplers; beside the
// nearest-node query alone, which a route calls up to 3,000 times.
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
        Platform::Engine::SceneObject& shape = world.Object("Area");
        point = structures.CreateEntity();
        point->AddName("Spawn.City");
        point->AddPointType(Ecs::Games::EPointType::Area);
        point->AddWaypointArea(mesh, shape.GetRef());
        point->AddSpawnPoints(std::make_shared<std::vector<Ecs::Structures::PointEntry>>(
            std::vector<Ecs::Structures::PointEntry>{{{2, 0, 2}, 90.0f}}));
        agent = game.CreateEntity();
        agent->AddNpc(NpcId("Walker"));
    }
    ~City() {
        active.Service(nullptr);
        service.reset();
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
    StructureEntity* point = nullptr;
    GameEntity* agent = nullptr;
};

City& TheCity() {
    static City city;
    return city;
}

// range(0): 0 the usual step of 1 m, 1 a shortest step of 50 m, which no place of the City allows.
void BM_AreaRoute(benchmark::State& state) {
    City& city = TheCity();
    city.Parameters().MinMovementDistance = state.range(0) == 0 ? 1.0f : 50.0f;
    std::size_t points = 0;
    for (auto _ : state) {
        city.setter.AssignWaypoints(*city.agent, city.point);
        points += city.agent->hasWaypoint() ? city.agent->waypoint().List.size() : 0;
        if (city.agent->hasWaypoint()) city.agent->RemoveWaypoint();
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AreaRoute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NearestNode(benchmark::State& state) {
    City& city = TheCity();
    float i = 0.0f;
    for (auto _ : state) {
        i = i > 11.0f ? 0.0f : i + 0.37f;
        benchmark::DoNotOptimize(city.service->GetNearest({0.5f + i, 0.0f, 1.0f + i * 0.25f}));
    }
}
BENCHMARK(BM_NearestNode);

} // namespace

BENCHMARK_MAIN();
