// Making creatures: NpcBuilder.Create of a mutant with its containers, fists and default weapon,
// and a head brain entered at its root, beside the nearest walkable-node query alone on a 60 x 60 m
// location, the query a spawn makes for the same creature's place. Aim: a creature under 0.2 ms.

#include "ai/npc/builders/NpcBuilderWorld.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/physics/PhysicsWorlds.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace Nav = Platform::Nav;
using Platform::Vector3;

// Creatures made before the world is built anew, so memory stays flat over long runs.
constexpr int CreaturesPerWorld = 500;

void BM_CreateMutant(benchmark::State& state) {
    auto world = std::make_unique<NpcBuilderTests::NpcBuilderWorld>();
    int made = 0;
    float x = 0.0f;
    for (auto _ : state) {
        if (made == CreaturesPerWorld) {
            state.PauseTiming();
            world.reset();
            world = std::make_unique<NpcBuilderTests::NpcBuilderWorld>();
            made = 0;
            state.ResumeTiming();
        }
        x = x > 50.0f ? 0.0f : x + 1.37f;
        benchmark::DoNotOptimize(world->Create("Mutant", Ecs::Umpire::ETeam::Any, {4.0f + x, 0.0f, 3.0f}, 90.0f));
        ++made;
    }
    state.SetItemsProcessed(state.iterations());
}

struct Location {
    Support::Physics::TestWorld world;
    std::unique_ptr<Nav::NavigationService> service;

    Location() {
        Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Ground"), 15, 15, 4.0f);
        service = std::make_unique<Nav::NavigationService>(world.host, world.Physics().Layers());
        service->Scan();
        service->Step();
    }
    ~Location() { service.reset(); }
};

void BM_NearestNodeAlone(benchmark::State& state) {
    static Location location;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 50.0f ? 0.0f : x + 1.37f;
        benchmark::DoNotOptimize(location.service->GetNearest({4.0f + x, 0.3f, 3.0f}));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_CreateMutant)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestNodeAlone)->Unit(benchmark::kMicrosecond);
