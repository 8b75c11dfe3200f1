// The player's action radius over the creatures of a location, every frame, against the same
// distance test over a plain array of the same positions.

#include "startup/scenes/PlayerBodySystems.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Creatures = 1000;

Platform::Vector3 PlaceOf(int i) {
    return Platform::Vector3{static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)};
}

void BM_PlayerInGameRadiusSystem(benchmark::State& state) {
    GameContext game;
    game.InitializeEntityIndices();
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    player.AddPosition(Platform::Vector3{20.0f, 0.0f, 12.0f});
    for (int i = 0; i < Creatures; ++i) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddPosition(PlaceOf(i));
        creature.AddActionRadius(5.0f);
    }
    Ecs::Games::PlayerInGameRadiusSystem system({game});
    system.Execute(); // warm-up: the flags settle, the buffer has its size
    for (auto _ : state) {
        system.Execute();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Creatures);
}
BENCHMARK(BM_PlayerInGameRadiusSystem);

// The reference: the same test and write over a plain array.
void BM_PlainArrayRadius(benchmark::State& state) {
    struct Creature {
        Platform::Vector3 position;
        float radius = 5.0f;
        bool inRadius = false;
    };
    std::vector<Creature> creatures(Creatures);
    for (int i = 0; i < Creatures; ++i) creatures[static_cast<std::size_t>(i)].position = PlaceOf(i);
    const Platform::Vector3 center{20.0f, 0.0f, 12.0f};
    for (auto _ : state) {
        for (Creature& creature : creatures) {
            creature.inRadius = (creature.position - center).SqrMagnitude() < creature.radius * creature.radius;
        }
        benchmark::DoNotOptimize(creatures.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Creatures);
}
BENCHMARK(BM_PlainArrayRadius);

} // namespace
