// The placement test of a piece under the cursor and the taking out and putting back of a placed
// piece, over a base of 50, 200 and 1,000 pieces, each beside a plain scan of every piece's box for
// the same answer. The counters give the allocations per operation after the warm-up.

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "support/core/CountingScope.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingWorldSystems.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/OctreeExtensions.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Ecs::Building;
using Platform::Bounds;
using Platform::Vector3;
using Nodes = std::vector<BoundsMaskExpressionNode>;

// A thin box around the piece's origin, reaching 0.4 sideways and 0.05 up and down, together with
// the kind of ground it has to touch. At 0.4 it stays inside a tile, which reaches 0.5 from its
// centre.
BoundsMask Foot(EGroundMask kind) { return {{{0.0f, 0.0f, 0.0f}, {0.4f, 0.05f, 0.4f}}, kind, {}}; }

// A base of floor tiles on the 1 m grid with a crate on every other tile.
struct Base {
    BuildingContext building;
    BuildingsDatabaseAsset database;
    std::vector<BuildingEntity*> floors;
    std::vector<BuildingEntity*> crates;
    std::vector<Bounds> boxes; // every placed piece's world box, for the plain scan
    // Runs parallel to boxes: entry i is the kind offered by box i, so both must grow together.
    std::vector<EGroundMask> kinds;
    std::vector<Vector3> probes;
    // Owned by building like the other pieces, but neither added to the octree nor kept in boxes,
    // so neither test can find the cursor colliding with itself.
    BuildingEntity* cursor = nullptr;

    explicit Base(int count) {
        // The indices are set up before the first entity is created.
        building.InitializeEntityIndices();
        InitializeBuildingSystem::CreateModeEntity(building, database);
        BuildingExtensions::CreateEarth(building);
        // Two tiles carry three pieces, so count / 1.5 tiles are needed and the square is rounded
        // up to hold them: 50 pieces need about 33.3 tiles, which gives a side of 6.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) / 1.5)));
        for (int i = 0; static_cast<int>(floors.size() + crates.size()) < count; ++i) {
            const Vector3 at{static_cast<float>(i % side), 0.0f, static_cast<float>(i / side)};
            floors.push_back(&Piece(at, {{0.0f, 0.1f, 0.0f}, {0.5f, 0.1f, 0.5f}}, EGroundMask::Platform,
                                    Foot(EGroundMask::Ground), EBuildingConstruction::Platform));
            // The total is tested again because the floor just added may have been the last piece.
            // With 1,000 pieces, 666 tiles make 999, the next floor makes 1,000 and its crate is
            // left out.
            if (i % 2 == 0 && static_cast<int>(floors.size() + crates.size()) < count)
                crates.push_back(&Piece({at.x, 0.2f, at.z}, {{0.0f, 0.3f, 0.0f}, {0.3f, 0.3f, 0.3f}},
                                        EGroundMask::Object, Foot(EGroundMask::Platform),
                                        EBuildingConstruction::Undefined));
        }
        // Floors go in before crates, so the tiles a crate stands on are already in the octree
        // when the crate arrives.
        for (BuildingEntity* piece : floors) OctreeExtensions::AddToWorld(building, *piece);
        for (BuildingEntity* piece : crates) OctreeExtensions::AddToWorld(building, *piece);
        // The ground is in neither list of pieces, so its box and kind are written by hand. Its
        // top lies at -0.05, just where the foot of a tile at height 0 ends.
        boxes.push_back({{0.0f, -1.05f, 0.0f}, {50.0f, 1.0f, 50.0f}}); // the ground
        kinds.push_back(EGroundMask::Ground);
        for (BuildingEntity* piece : floors) Keep(*piece);
        for (BuildingEntity* piece : crates) Keep(*piece);
        // A crate under the cursor, tried on tiles across the base.
        cursor = &Piece({}, {{0.0f, 0.3f, 0.0f}, {0.3f, 0.3f, 0.3f}}, EGroundMask::Object, Foot(EGroundMask::Platform),
                        EBuildingConstruction::Undefined);
        // The fixed seed gives the same probes on each run. Cells are drawn from the whole square,
        // which can include places without a tile: the base of 50 has 33 tiles on 36 cells.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> cell(0, side - 1);
        for (int i = 0; i < 256; ++i)
            probes.push_back({static_cast<float>(cell(random)), 0.2f, static_cast<float>(cell(random))});
    }
    ~Base() { building.DestroyAllEntities(); }

    // Creates a piece with all the components the tests read. The entity belongs to building;
    // callers keep only the reference. Each piece gets its own mask array with one node holding
    // one rule, which RemoveAndAddScan relies on when it takes the front of both.
    BuildingEntity& Piece(const Vector3& at, const Bounds& body, EGroundMask offers, const BoundsMask& foot,
                          EBuildingConstruction construction) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddId(Gaming::InstanceIdGenerator::GetNext());
        piece.AddPosition(at);
        piece.AddRotation(0.0f);
        piece.AddBounds(body);
        piece.AddGroundMask(offers);
        piece.AddBoundsMask(std::make_shared<Nodes>(Nodes{{false, true, {foot}}}));
        piece.AddBuildingConstruction(construction);
        return piece;
    }

    void Keep(BuildingEntity& piece) {
        // The box comes from the octree's own helper, so the scan tests the same world box. The
        // piece must have its position and bounds by now.
        boxes.push_back(OctreeExtensions::GetBounds(piece));
        kinds.push_back(piece.groundMask().Value);
    }

    // The same answer as CheckCollision, from every box in turn.
    bool ScanCheck(const Vector3& at) {
        // The cursor's local box is placed at the probe without rotation, leaving the cursor's own
        // position alone.
        const Bounds body = BoundsExtensions::Multiply(cursor->bounds().Value, {at, 0.0f});
        // Collision comes first: one overlapping box rejects the place, whatever supports it.
        for (const Bounds& box : boxes)
            if (box.Intersects(body)) return false;
        // One rule met by one box of the right kind is enough. The cursor has a single rule, a
        // platform under its foot, so a cell without a tile ends in false.
        for (const BoundsMaskExpressionNode& node : *cursor->boundsMask().Array) {
            for (const BoundsMask& rule : node.Mask) {
                const Bounds wanted = BoundsExtensions::Multiply(rule.Bounds, {at, 0.0f});
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    if (kinds[i] == rule.Mask && boxes[i].Intersects(wanted)) return true;
            }
        }
        return false;
    }
};

// The first call builds all three bases, and later benchmarks share them, so whoever changes a
// base must leave it whole. A count other than 50 or 200 gets the large one.
Base& BaseOf(int count) {
    static Base small(50);
    static Base middle(200);
    static Base large(1000);
    return count == 50 ? small : count == 200 ? middle : large;
}

void CheckCollisionOctree(benchmark::State& state) {
    Base& base = BaseOf(static_cast<int>(state.range(0)));
    BuildingOctree& octree = *base.building.octree().Reference;
    for (int i = 0; i < 64; ++i) { // warm-up
        base.cursor->position().Vector = base.probes[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(OctreeExtensions::CheckCollision(octree, *base.cursor));
    }
    std::size_t i = 0;
    // Opened after the warm-up, so only allocations of the timed loop are counted.
    const Support::Counting::Scope allocations;
    std::int64_t operations = 0;
    for (auto _ : state) {
        // There are 256 probes, a power of two, so the mask wraps the index: 256 & 255 is 0 again.
        base.cursor->position().Vector = base.probes[i++ & 255];
        benchmark::DoNotOptimize(OctreeExtensions::CheckCollision(octree, *base.cursor));
        ++operations;
    }
    state.counters["allocs_per_op"] = static_cast<double>(allocations.Count()) / static_cast<double>(operations);
}

void CheckCollisionScan(benchmark::State& state) {
    Base& base = BaseOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(base.ScanCheck(base.probes[i++ & 255]));
}

void RemoveAndAddOctree(benchmark::State& state) {
    Base& base = BaseOf(static_cast<int>(state.range(0)));
    for (int i = 0; i < 64; ++i) { // warm-up
        BuildingEntity& crate = *base.crates[static_cast<std::size_t>(i) % base.crates.size()];
        OctreeExtensions::RemoveFromWorld(base.building, crate);
        OctreeExtensions::AddToWorld(base.building, crate);
    }
    std::size_t i = 0;
    const Support::Counting::Scope allocations;
    std::int64_t operations = 0;
    for (auto _ : state) {
        BuildingEntity& crate = *base.crates[i++ % base.crates.size()];
        // Removal and adding stay paired within one iteration, so each crate is back in the world
        // when the loop ends and the shared base is unchanged for the next benchmark.
        OctreeExtensions::RemoveFromWorld(base.building, crate);
        OctreeExtensions::AddToWorld(base.building, crate);
        ++operations;
    }
    state.counters["allocs_per_op"] = static_cast<double>(allocations.Count()) / static_cast<double>(operations);
}

// The supports of a crate found by scanning every box, once to take it out and once to put it back.
void RemoveAndAddScan(benchmark::State& state) {
    Base& base = BaseOf(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        BuildingEntity& crate = *base.crates[i++ % base.crates.size()];
        const Bounds wanted = BoundsExtensions::Multiply(crate.boundsMask().Array->front().Mask.front().Bounds,
                                                         {crate.position().Vector, 0.0f});
        // A crate stands at the centre of its tile and its foot stays within it, so each pass
        // finds one platform and the sum ends at 2.
        int supports = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t b = 0; b < base.boxes.size(); ++b)
                if (base.kinds[b] == EGroundMask::Platform && base.boxes[b].Intersects(wanted)) ++supports;
        benchmark::DoNotOptimize(supports);
    }
}

BENCHMARK(CheckCollisionOctree)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK(CheckCollisionScan)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK(RemoveAndAddOctree)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK(RemoveAndAddScan)->Arg(50)->Arg(200)->Arg(1000);

} // namespace
