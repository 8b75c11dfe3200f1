// Guidance's per-frame questions on plans of 8, 16 and 24 rooms and on a replica of the City (the
// largest shipped location: the street, the bar's hall behind its closed door and the loft up the
// stair): the cheapest room route, the creature nearest by route among 8, the cheapest of 4 exits
// and the point the guidance line leads to, each beside a plain breadth-first search over the same
// adjacency arrays. The rooms stand in a row, each neighbour pair joined by an open and a closed
// passage (two per pair), with a shortcut over every fourth room, so the routes double per four
// rooms; the "routes" counter shows how the enumeration grows.
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ui/guidance/GameAddressPathfinder.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/LocationPathfinder.h"
#include "ui/guidance/NearestPositionFinder.h"
#include "ui/guidance/Pathfinder.h"
#include "ui/guidance/PathfinderMapBuilder.h"
#include "ui/guidance/RoomCostHeuristics.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EAddressType;
using Ecs::Structures::EStructureOperate;
using Ecs::Structures::EStructureType;
using Platform::Vector3;

// Used for both the location and the current location of the shared player, so the two components
// always agree.
const char* Location = "Location.Bench";

// One plan with its entities and the guidance objects wired over them. The benchmarks build it
// before their timed loop, so set-up cost stays out of the results. Its members hold references to
// one another, so it has to stay where it was constructed.
struct World {
    explicit World(int rooms) {
        SharedEntity& sharedPlayer = *contexts.shared().CreateEntity();
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddLocation(Plan::LocationId(std::string(Location)));
        sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string(Location)));
        // Either branch must fill nodes before anything below runs, because creatures, things and
        // the player are all placed by room index.
        if (rooms == 0) {
            City();
        } else {
            Row(rooms);
        }
        // The player stands in room 0, one unit off its position on x and z: (1, 0, 1) in a row,
        // (7, 0, 3) in the City.
        GameEntity& body = Creature("Player", 0, nodes[0]->position().Vector + Vector3{1, 0, 1});
        body.isPlayer(true);
        player = &body;
        for (int i = 0; i < 8; ++i) {
            // Fills rooms from the far end backwards and wraps on small plans. With 24 rooms the
            // eight creatures take rooms 23 down to 16; with the City's 3 they take 2, 1, 0, 2, 1,
            // 0, 2, 1, so some share a room and a position.
            const int room = static_cast<int>(nodes.size()) - 1 - (i % static_cast<int>(nodes.size()));
            Creature("Npc.Bench", room, nodes[static_cast<std::size_t>(room)]->position().Vector);
        }
        // The target goes in the last room, at the other end of the plan from the player.
        StructureEntity& target = Thing("Target", static_cast<int>(nodes.size()) - 1, EStructureType::Container);
        benchmark::DoNotOptimize(&target);
        for (int i = 0; i < 4; ++i) {
            // The modulo binds before the subtraction. With 8 rooms the exits land in 7, 5, 3 and
            // 1; with 3 rooms the offsets 0, 2, 1, 0 give rooms 2, 0, 1 and 2 again.
            const int room = static_cast<int>(nodes.size()) - 1 - (i * 2) % static_cast<int>(nodes.size());
            Thing(("Exit." + std::to_string(i)).c_str(), room, EStructureType::Exit);
        }
        // The builds come last, once every room, passage and exit has been added to the structure
        // context they work from.
        heuristics.Build();
        map.Build();
        finder.Build();
    }

    // Grows nodes and adjacency together, so one index names the same room in both. Rooms are
    // created before anything else takes an id, so room i has id i + 1.
    StructureEntity& Node(const Vector3& at, EStructureType type) {
        StructureEntity& node = *structures.CreateEntity();
        node.AddId(InstanceId(nextId++));
        node.AddStructure(type);
        node.AddPosition(at);
        nodes.push_back(&node);
        adjacency.emplace_back();
        return node;
    }
    // Both rooms must already exist, since the indices are not checked. A closed passage differs
    // from an open one in its signal and operate state only.
    void Passage(int from, int to, const Vector3& at, bool closed) {
        StructureEntity& passage = *structures.CreateEntity();
        passage.AddId(InstanceId(nextId++));
        passage.AddStructure(EStructureType::Door);
        passage.AddPassage(nodes[static_cast<std::size_t>(from)]->id().Value,
                           nodes[static_cast<std::size_t>(to)]->id().Value);
        passage.AddPosition(at);
        passage.AddPassagePositions(at, at + Vector3{0, 0, 1});
        passage.AddSignal(closed ? 0.0 : 1.0);
        passage.AddOperate(closed ? EStructureOperate::Closed : EStructureOperate::None);
        // Recorded in both directions and whether closed or not, so the breadth-first reference
        // walks through closed doors too. Two passages between the same pair list each neighbour
        // twice.
        adjacency[static_cast<std::size_t>(from)].push_back(to);
        adjacency[static_cast<std::size_t>(to)].push_back(from);
    }
    GameEntity& Creature(const char* npc, int room, const Vector3& at) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(nextId++));
        creature.AddNpc(Ecs::Npc::NpcId(std::string(npc)));
        creature.AddCoordinate(nodes[static_cast<std::size_t>(room)]->id().Value, InstanceId::None(), 0);
        creature.AddPosition(at);
        return creature;
    }
    // Things carry a parent room but never enter nodes or adjacency, so they add no step to the
    // breadth-first reference.
    StructureEntity& Thing(const char* name, int room, EStructureType type) {
        StructureEntity& thing = *structures.CreateEntity();
        thing.AddId(InstanceId(nextId++));
        thing.AddStructure(type);
        thing.AddName(name);
        thing.AddParent(nodes[static_cast<std::size_t>(room)]->id().Value);
        thing.AddPosition(nodes[static_cast<std::size_t>(room)]->position().Vector + Vector3{0.5f, 0, 0.5f});
        return thing;
    }

    void Row(int rooms) {
        Node({0, 0, 0}, EStructureType::Outdoor);
        for (int i = 1; i < rooms; ++i) Node({10.0f * static_cast<float>(i), 0, 0}, EStructureType::Room);
        for (int i = 0; i + 1 < rooms; ++i) {
            // Halfway between the two rooms: for i = 1 they stand at x = 10 and 20 and the passage
            // at 15.
            const float x = 10.0f * static_cast<float>(i) + 5.0f;
            Passage(i, i + 1, {x, 0, -1}, false);
            // The closed twin is added with its ends swapped and stands two units further along z
            // than the open one.
            Passage(i + 1, i, {x, 0, 1}, true);
            // The second test keeps the far end inside the row. With 8 rooms this joins 0 to 2 and
            // 4 to 6, each shortcut standing at the x of the room it skips.
            if (i % 4 == 0 && i + 2 < rooms) Passage(i, i + 2, {x + 5.0f, 0, 4}, false);
        }
    }
    // The street, the bar's hall behind its closed entrance, and the loft up the stair.
    void City() {
        Node({6, 0, 2}, EStructureType::Outdoor);
        Node({10, 0, 10}, EStructureType::Room);
        // The loft has the hall's x and z and differs by 3 in height alone.
        Node({10, 3, 10}, EStructureType::Room);
        Passage(0, 1, {10, 0, 4}, true);
        Passage(1, 2, {11, 0, 14}, false);
    }

    // The reference: a plain breadth-first search from node 0 to the last over the same arrays.
    int BreadthFirst() {
        const int last = static_cast<int>(adjacency.size()) - 1;
        // Refills the kept vector, so later runs reuse its storage instead of allocating it again.
        visited.assign(adjacency.size(), false);
        queue.clear();
        queue.push_back(0);
        visited[0] = true;
        int steps = 0;
        while (!queue.empty()) {
            const int node = queue.front();
            queue.pop_front();
            // Counts rooms taken from the queue, the last one included, not the length of the
            // route. The City gives 3.
            ++steps;
            if (node == last) return steps;
            for (const int next : adjacency[static_cast<std::size_t>(node)]) {
                if (visited[static_cast<std::size_t>(next)]) continue;
                // Marked when queued rather than when taken out; otherwise the doubled passages
                // would queue the same room twice.
                visited[static_cast<std::size_t>(next)] = true;
                queue.push_back(next);
            }
        }
        // Reached only if the last room cannot be; Row and City both join all their rooms, so the
        // search ends inside the loop.
        return steps;
    }

    // One counter serves rooms, passages, creatures and things, so no two of them share an id.
    std::int32_t nextId = 1;
    std::vector<StructureEntity*> nodes;
    std::vector<std::vector<int>> adjacency;
    std::vector<bool> visited;
    std::deque<int> queue;
    GameEntity* player = nullptr;
    ::Contexts contexts;
    // Members are constructed in the order of declaration, and from here down each one is given
    // objects declared above it. Moving one above something it uses would hand it an object not
    // yet constructed.
    StructureContext& structures = contexts.structure();
    GameContext& game = contexts.game();
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::RaidContextProvider raid{Platform::Di::byHand, contexts.raid()};
    Ui::Guidance::RoomCostHeuristics heuristics{{structures}};
    Ui::Guidance::PathfinderMapBuilder map{{structures}};
    // The one pathfinder behind both the creature search and the location search, so they share
    // its map and room costs.
    Ui::Guidance::Pathfinder pathfinder{map, heuristics};
    Ui::Guidance::GameAddressPathfinder gamePaths{pathfinder};
    Ui::Guidance::LocationAddressDereferencer dereferencer{structures,          game, contexts.actions(),
                                                           contexts.building(), raid, gamePaths};
    Ui::Guidance::LocationPathfinder locationPaths{{shared, dereferencer, pathfinder}};
    Ui::Guidance::NearestPositionFinder finder{{game, structures, shared, locationPaths, dereferencer}};
};

// The player's room; Last is the target's.
InstanceId First(World& world) { return world.nodes.front()->id().Value; }
InstanceId Last(World& world) { return world.nodes.back()->id().Value; }

void BM_FindOptimalPath(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    const Vector3 start = world.player->position().Vector;
    for (auto _ : state) benchmark::DoNotOptimize(world.pathfinder.FindOptimalPath(start, First(world), Last(world)));
    // Evaluated once after the loop, so enumerating the routes for the counter is not timed.
    state.counters["routes"] = static_cast<double>(world.map.GetAllPath(First(world), Last(world)).size());
}

void BM_BreadthFirst(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.BreadthFirst());
}

void BM_FindNearestOf8(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    // Looked up once, outside the timing. The player was created under another npc id, so the set
    // holds just the eight bench creatures.
    const auto& npcs = GetEntitiesWithNpc(world.game, Ecs::Npc::NpcId(std::string("Npc.Bench")));
    for (auto _ : state) benchmark::DoNotOptimize(world.gamePaths.FindNearest(*world.player, npcs));
}

void BM_ExitSearchOf4(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    // Kept outside the loop so that building the string is not timed.
    const std::string target = "Target";
    for (auto _ : state) benchmark::DoNotOptimize(world.finder.Find(target, EAddressType::Structure, false));
}

// The frame's question while a target in this location is set.
void BM_FindPosition(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    const std::string target = "Target";
    // The same call as in BM_ExitSearchOf4 except for the last argument.
    for (auto _ : state) benchmark::DoNotOptimize(world.finder.Find(target, EAddressType::Structure, true));
}

// 0 is the City replica.
#define PLANS ->Arg(0)->Arg(8)->Arg(16)->Arg(24)
// The macro expands to the chained Arg calls, so each benchmark runs once per plan and reads the
// room count from state.range(0).
BENCHMARK(BM_FindOptimalPath) PLANS;
BENCHMARK(BM_BreadthFirst) PLANS;
BENCHMARK(BM_FindNearestOf8) PLANS;
BENCHMARK(BM_ExitSearchOf4) PLANS;
BENCHMARK(BM_FindPosition) PLANS;

} // namespace
