// Creatures walking paths: a frame of path following for 50 and 200 agents on 300-point paths
// beside the plain walk over the same points, and a request taken to an installed path (search,
// modifier chain, copy) beside the platform's own funnel path for the same request, with the
// search alone and each shortening pass alone, on an authored location with winding walls.
#include "ai/navigation/AgentPathSystems.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/agents/AgentPathInterpolator.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/core/CountingScope.h"
#include "support/physics/PhysicsWorlds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

namespace Nav = Platform::Nav;
namespace Agents = Ecs::Games::Agents;
using Platform::Vector2;
using Platform::Vector3;

class RawPath final : public Nav::NavPath {};

// A 200 x 200 m location with rows of walls whose gaps alternate sides, so long paths wind
// through 4 m corridors.
struct Location {
    static constexpr float Side = 200.0f;
    // Rows of walls this far apart: the corridors between them are this wide.
    static constexpr float Row = 4.0f;

    Support::Physics::TestWorld world;
    std::unique_ptr<Nav::NavigationService> service;
    Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions queries{active};
    Agents::RaycastPathModifierBuffers buffers;

    Location() {
        Nav::WalkableSurfaceBehaviour::AddGrid(world.Object("Ground"), static_cast<int>(Side) / 4,
                                               static_cast<int>(Side) / 4, 4.0f);
        for (float z = Row; z < Side - 2.0f; z += Row) {
            const float gap = (static_cast<int>(z / Row)) % 2 == 0 ? Side - 6.0f : 6.0f;
            world.Wall("Wall", {0.0f, 0.0f, z}, {gap - 2.0f, 0.0f, z});
            world.Wall("Wall", {gap + 2.0f, 0.0f, z}, {Side, 0.0f, z});
        }
        service = std::make_unique<Nav::NavigationService>(world.host, world.Physics().Layers());
        service->Scan();
        service->Step();
        active.Service(service.get());
    }
    ~Location() {
        active.Service(nullptr);
        service.reset();
    }
};

Location& World() {
    static Location location;
    return location;
}

constexpr Vector3 From{4.0f, 0.0f, 2.0f};

// A goal whose search goes through at least the given number of nodes, found once per count by
// walking the goal up the winding rows.
Vector3 GoalFor(std::int64_t nodes) {
    static std::map<std::int64_t, Vector3> goals;
    if (const auto it = goals.find(nodes); it != goals.end()) return it->second;
    Location& l = World();
    Nav::PathPool<RawPath> pool;
    Vector3 goal = From;
    for (float z = Location::Row / 2.0f; z < Location::Side - 2.0f; z += Location::Row) {
        for (float x = 4.0f; x < Location::Side - 4.0f; x += 2.0f) {
            goal = {(static_cast<int>(z / Location::Row)) % 2 == 0 ? x : Location::Side - x, 0.0f, z};
            RawPath& path = pool.Get();
            path.Setup(From, goal);
            l.service->StartPath(path);
            l.service->Step();
            if (static_cast<std::int64_t>(path.path().size()) >= nodes) {
                goals[nodes] = goal;
                return goal;
            }
        }
    }
    goals[nodes] = goal;
    return goal;
}

// A zig-zag of n points half a metre apart.
std::vector<Vector3> Zigzag(std::size_t n) {
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < n; ++i) {
        points.push_back({static_cast<float>(i) * 0.5f, 0.0f, (i % 2 == 0) ? 0.0f : 0.3f});
    }
    return points;
}

// --- Following ---------------------------------------------------------------------------------

void BM_FollowPath(benchmark::State& state) {
    const auto agents = static_cast<std::size_t>(state.range(0));
    GameContext game;
    game.InitializeEntityIndices();
    Nav::ListPool lists;
    Agents::GoToPointSettings settings;
    Agents::AgentPathAddedSystem added(game);
    Agents::AgentFollowPathSystem follow({game, settings});
    const std::vector<Vector3> shape = Zigzag(300);
    for (std::size_t a = 0; a < agents; ++a) {
        GameEntity& agent = Ecs::Games::GameContextExtensions::FillCharacter(
            *game.CreateEntity(), shape[(a * 7) % 280] + Vector3{0.0f, 0.0f, 0.4f}, 0.0f, "Npc", false);
        agent.AddPathInterpolator(std::make_shared<Agents::AgentPathInterpolator>());
        std::vector<Vector3>& list = lists.Claim(shape.size());
        list.assign(shape.begin(), shape.end());
        agent.AddPath(Ecs::Games::PathPoints(lists, list));
    }
    added.Execute();
    follow.Execute(); // warm the component pools
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) follow.Execute();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Support::Counting::allocations - before),
                                                        benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(agents));
}

// The same arithmetic as a plain walk: each agent's nearest segment over the 300 points, the
// point 0.2 further and the desire, written to a plain array.
void BM_FollowPlainWalk(benchmark::State& state) {
    const auto agents = static_cast<std::size_t>(state.range(0));
    const std::vector<Vector3> shape = Zigzag(300);
    std::vector<float> lengths;
    for (std::size_t i = 0; i + 1 < shape.size(); ++i) lengths.push_back((shape[i + 1] - shape[i]).Magnitude());
    std::vector<Vector3> positions;
    for (std::size_t a = 0; a < agents; ++a) positions.push_back(shape[(a * 7) % 280] + Vector3{0.0f, 0.0f, 0.4f});
    std::vector<Vector2> desires(agents);
    for (auto _ : state) {
        for (std::size_t a = 0; a < agents; ++a) {
            const Vector3 p = positions[a];
            float best = std::numeric_limits<float>::infinity();
            std::size_t index = 0;
            float factor = 0.0f;
            for (std::size_t i = 0; i + 1 < shape.size(); ++i) {
                const Vector3 ab = shape[i + 1] - shape[i];
                const float f = Vector3::Dot(p - shape[i], ab) / ab.SqrMagnitude();
                const Vector3 c = shape[i] + ab * std::clamp(f, 0.0f, 1.0f);
                const float score = (p - c).SqrMagnitude();
                if (score < best) {
                    best = score;
                    index = i;
                    factor = std::clamp(f, 0.0f, 1.0f);
                }
            }
            float d = factor * lengths[index];
            for (std::size_t i = 0; i < index; ++i) d += lengths[i];
            float ahead = d + 0.2f;
            Vector3 t = shape.back();
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                if (ahead <= lengths[i]) {
                    t = shape[i] + (shape[i + 1] - shape[i]) * (ahead / lengths[i]);
                    break;
                }
                ahead -= lengths[i];
            }
            Vector2 desire{(t.x - p.x) * 5.0f, (t.z - p.z) * 5.0f};
            const float squared = desire.x * desire.x + desire.y * desire.y;
            if (squared > 1.0f) desire = desire * (1.0f / std::sqrt(squared));
            desires[a] = desire;
        }
        benchmark::DoNotOptimize(desires.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(agents));
}

// --- Requests ----------------------------------------------------------------------------------

// Destination to installed Path: the request issued, the search, the chain, the copy.
void BM_RequestToPath(benchmark::State& state) {
    Location& l = World();
    const Vector3 goal = GoalFor(state.range(0));
    GameContext game;
    game.InitializeEntityIndices();
    Agents::AgentPathPool pool;
    Agents::AgentPathModifier chain({l.active, l.queries, l.buffers});
    Agents::AgentCreatePathSystem create({game, chain, l.active, pool});
    Agents::AgentPathAddedSystem added(game);
    GameEntity& agent =
        Ecs::Games::GameContextExtensions::FillCharacter(*game.CreateEntity(), From, 0.0f, "Npc", false);
    agent.isNavigationAgent(true);
    agent.AddPathInterpolator(std::make_shared<Agents::AgentPathInterpolator>());
    std::size_t points = 0;
    for (auto _ : state) {
        agent.ReplaceDestination(goal);
        create.Execute();
        l.service->Step();
        create.Execute();
        create.Cleanup();
        added.Execute();
        const auto* list = agent.path().Points.List();
        points = list == nullptr ? 0 : list->size();
    }
    state.counters["pathPoints"] = static_cast<double>(points);
}

// The platform's funnel path for the same request: the search, then the funnel through its nodes.
void BM_FunnelPath(benchmark::State& state) {
    Location& l = World();
    const Vector3 goal = GoalFor(state.range(0));
    Nav::PathPool<RawPath> pool;
    std::vector<Vector3> out;
    for (auto _ : state) {
        RawPath& path = pool.Get();
        path.Setup(From, goal);
        l.service->StartPath(path);
        l.service->Step();
        l.service->Funnel(path.path(), From, goal, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["points"] = static_cast<double>(out.size());
}

// The search alone, the part the chain must undercut.
void BM_SearchOnly(benchmark::State& state) {
    Location& l = World();
    const Vector3 goal = GoalFor(state.range(0));
    Nav::PathPool<RawPath> pool;
    std::size_t nodes = 0;
    for (auto _ : state) {
        RawPath& path = pool.Get();
        path.Setup(From, goal);
        l.service->StartPath(path);
        l.service->Step();
        nodes = path.path().size();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}

// The modifier chain, or one shortening pass, alone on the search's points (restored by a copy
// each time, which BM_RestoreCopy measures on its own).
enum class EPass { Copy, Raycast, Chain };

void OnSearchPoints(benchmark::State& state, EPass pass, Agents::RaycastPathModifier::EQuality quality) {
    Location& l = World();
    const Vector3 goal = GoalFor(state.range(0));
    Nav::PathPool<RawPath> pool;
    RawPath& path = pool.Get();
    path.Setup(From, goal);
    path.Claim(&pool);
    l.service->StartPath(path);
    l.service->Step();
    const std::vector<Vector3> raw = path.vectorPath();
    Agents::AgentPathModifier chain({l.active, l.queries, l.buffers});
    Agents::RaycastPathModifier raycast(l.active, l.buffers);
    raycast.Quality = quality;
    for (auto _ : state) {
        path.vectorPath().assign(raw.begin(), raw.end());
        if (pass == EPass::Chain) chain.ApplyModifiers(path);
        if (pass == EPass::Raycast) raycast.Apply(path);
        benchmark::DoNotOptimize(path.vectorPath().data());
    }
    state.counters["points"] = static_cast<double>(path.vectorPath().size());
    path.Release(&pool);
}
void BM_ChainDp(benchmark::State& state) {
    OnSearchPoints(state, EPass::Chain, Agents::RaycastPathModifier::EQuality::High);
}
void BM_RaycastDp(benchmark::State& state) {
    OnSearchPoints(state, EPass::Raycast, Agents::RaycastPathModifier::EQuality::High);
}
void BM_RaycastGreedy(benchmark::State& state) {
    OnSearchPoints(state, EPass::Raycast, Agents::RaycastPathModifier::EQuality::Medium);
}
void BM_RestoreCopy(benchmark::State& state) {
    OnSearchPoints(state, EPass::Copy, Agents::RaycastPathModifier::EQuality::High);
}

} // namespace

BENCHMARK(BM_FollowPath)->Arg(50)->Arg(200);
BENCHMARK(BM_FollowPlainWalk)->Arg(50)->Arg(200);
BENCHMARK(BM_RequestToPath)->Arg(10)->Arg(100)->Arg(300);
BENCHMARK(BM_FunnelPath)->Arg(10)->Arg(100)->Arg(300);
BENCHMARK(BM_SearchOnly)->Arg(10)->Arg(100)->Arg(300);
BENCHMARK(BM_ChainDp)->Arg(10)->Arg(100)->Arg(300);
BENCHMARK(BM_RaycastDp)->Arg(10)->Arg(100)->Arg(300);
BENCHMARK(BM_RaycastGreedy)->Arg(10)->Arg(100)->Arg(300);
BENCHMARK(BM_RestoreCopy)->Arg(10)->Arg(100)->Arg(300);
