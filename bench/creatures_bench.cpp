// The creatures' per-frame queries and change listeners beside plain loops doing the same work:
// the heaviest perceived target, the nearest hostile creature, and one frame of a listener system.
#include "creatures/GameContextExtensions.h"
#include "creatures/GameListenerSystems.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <limits>
#include <vector>

namespace {

using Ecs::Games::GameContextExtensions;
using Ecs::Games::LastKnown;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

// Setup, reference loops and item counts all use this one number, so a benchmark and its reference
// do the same amount of work per iteration.
constexpr int Count = 256;

// Since 37 and 101 share no factor, 101 indexes in a row give the weights 0.00 to 1.00 once each,
// out of order: 1 gives 0.37, and 3 gives 111 % 101 = 10, so 0.10. The top weight 1.00 falls on
// 30, 131 and 232.
float Weight(int i) { return static_cast<float>((i * 37) % 101) / 100.0f; }

// Fills a grid 16 wide, row by row, with 3 units between neighbours: index 17 gives x = 3 and z =
// 3. The integer division picks the row, so 256 indexes make 16 rows and reach 45 on both axes.
Vector3 Place(int i) { return {static_cast<float>(i % 16) * 3.0f, 0.0f, static_cast<float>(i / 16) * 3.0f}; }

// The weight is stored on the target under the hunter's id, while the list carries target ids with
// zeroed values. The query therefore has to get from an id to its entity before it can compare
// weights.
struct Perceived {
    Perceived() {
        game.InitializeEntityIndices();
        for (int i = 0; i < Count; ++i) {
            GameEntity& target = *game.CreateEntity();
            // The ids run from 100 to 355, clear of the hunter's id 1.
            target.AddId(InstanceId(100 + i));
            target.AddCurrentPursueWeight({});
            target.currentPursueWeight().Dictionary.Set(hunter, Weight(i));
            list.emplace_back(target.id().Value, 0.0f, 0.0f, Vector3{});
        }
    }
    GameContext game;
    InstanceId hunter{1};
    std::vector<LastKnown> list;
};

void BM_GetTargetWithMostWeight(benchmark::State& state) {
    Perceived perceived;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GameContextExtensions::GetTargetWithMostWeight(perceived.game, perceived.hunter, perceived.list));
    }
    // Counts targets rather than calls, so the reported rate is per target looked at.
    state.SetItemsProcessed(state.iterations() * Count);
}

// The same choice over the weights already in a plain array: no look-ups by id.
void BM_GetTargetWithMostWeightReference(benchmark::State& state) {
    std::vector<float> weights;
    for (int i = 0; i < Count; ++i) weights.push_back(Weight(i));
    for (auto _ : state) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < weights.size(); ++i) {
            // The strict comparison keeps the first of equal weights: 30, 131 and 232 tie at 1.00
            // and 30 stays the answer.
            if (weights[i] > weights[best]) best = i;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// Of the 256 creatures, 170 are on the Alpha team the player is hostile to, and 24 of those are
// dead, which leaves 146 candidates for the search.
struct Crowd {
    Crowd() {
        game.InitializeEntityIndices();
        player =
            &GameContextExtensions::FillCharacter(*game.CreateEntity(), {20.0f, 0.0f, 20.0f}, 0.0f, "Player", true);
        player->AddNpc(Ecs::Npc::NpcId("Player"));
        player->AddTeam(ETeam::Player);
        player->AddHostileTeams({ETeam::Alpha});
        for (int i = 0; i < Count; ++i) {
            GameEntity& npc = GameContextExtensions::FillCharacter(*game.CreateEntity(), Place(i), 0.0f, "Npc", true);
            npc.AddNpc(Ecs::Npc::NpcId("Bandit"));
            npc.AddTeam(i % 3 == 0 ? ETeam::Npc : ETeam::Alpha);
            npc.AddHostileTeams({});
            npc.isDead(i % 7 == 0);
        }
    }
    GameContext game;
    GameEntity* player = nullptr;
};

void BM_GetNearestEnemy(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) benchmark::DoNotOptimize(GameContextExtensions::GetNearestEnemy(crowd.game, *crowd.player));
    state.SetItemsProcessed(state.iterations() * Count);
}

// The same search over plain arrays of positions, teams and death flags.
void BM_GetNearestEnemyReference(benchmark::State& state) {
    std::vector<Vector3> positions;
    std::vector<ETeam> teams;
    std::vector<bool> dead;
    for (int i = 0; i < Count; ++i) {
        positions.push_back(Place(i));
        teams.push_back(i % 3 == 0 ? ETeam::Npc : ETeam::Alpha);
        dead.push_back(i % 7 == 0);
    }
    const Vector3 from{20.0f, 0.0f, 20.0f};
    for (auto _ : state) {
        // The size stands for "none found", and the infinite distance lets the first candidate win
        // whatever its distance.
        std::size_t best = positions.size();
        float bestDistance = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (dead[i] || teams[i] != ETeam::Alpha) continue;
            const float distance = (positions[i] - from).Magnitude();
            // Index 119 at (21, 21) is the closest place, but 119 is a multiple of 7 and so dead.
            // Then 103 at (21, 18) and 118 at (18, 21) tie at the square root of 5, and the strict
            // comparison keeps 103.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

struct Counter final : IOnDeadChangedListener {
    // Reads the flag when called, not when it was set, and counts only changes to dead, so the
    // total rises in every other frame.
    void OnDeadChanged(GameEntity& entity) override { calls += entity.isDead() ? 1 : 0; }
    long calls = 0;
};

// One frame: every creature's Dead flag changed, the system tells each view.
void BM_OnDeadChangedGameSystem(benchmark::State& state) {
    GameContext game;
    Counter counter;
    Ecs::Games::OnDeadChangedGameSystem system(game);
    std::vector<GameEntity*> creatures;
    for (int i = 0; i < Count; ++i) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddOnDeadChangedListener(&counter);
        creatures.push_back(&entity);
    }
    bool dead = false;
    for (auto _ : state) {
        // Flipped before use, so the first frame sets the flag to true and no frame repeats the
        // value of the one before.
        dead = !dead;
        for (GameEntity* entity : creatures) entity->isDead(dead);
        system.Execute();
    }
    benchmark::DoNotOptimize(counter.calls);
    state.SetItemsProcessed(state.iterations() * Count);
}

// The same flag changes, each view called straight after its own.
void BM_OnDeadChangedGameSystemReference(benchmark::State& state) {
    GameContext game;
    Counter counter;
    std::vector<GameEntity*> creatures;
    for (int i = 0; i < Count; ++i) creatures.push_back(game.CreateEntity());
    // Held as the interface type, since a view is told through it; no listener is added to the
    // entities here.
    IOnDeadChangedListener* listener = &counter;
    bool dead = false;
    for (auto _ : state) {
        dead = !dead;
        for (GameEntity* entity : creatures) {
            entity->isDead(dead);
            listener->OnDeadChanged(*entity);
        }
    }
    benchmark::DoNotOptimize(counter.calls);
    state.SetItemsProcessed(state.iterations() * Count);
}

BENCHMARK(BM_GetTargetWithMostWeight);
BENCHMARK(BM_GetTargetWithMostWeightReference);
BENCHMARK(BM_GetNearestEnemy);
BENCHMARK(BM_GetNearestEnemyReference);
BENCHMARK(BM_OnDeadChangedGameSystem);
BENCHMARK(BM_OnDeadChangedGameSystemReference);

} // namespace
