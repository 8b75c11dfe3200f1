// Drawing one wall's two nodes in bases of 20, 200 and 1,000 walls, beside redrawing every wall of
// the base (what drawing only the changed nodes saves); and one frame of door pushing with 20 doors
// and 8 creatures, beside the same frame gathering fresh lists. The counters give the allocations
// per operation after the warm-up.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "support/core/CountingScope.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/views/BuildingDrawer.h"
#include "world/building/views/BuildingNavigationSystems.h"
#include "world/building/views/WallMeshes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Platform::Engine::Mesh;

// Builds small worlds of walls and doors and times the building code on them. Base puts a lattice
// of wall entities into an octree and draws each through a BuildingDrawer, which gets its
// renderers from Renderers; the draw benchmarks then redraw one wall or all of them on a Base
// shared between runs. Doors pairs door colliders with pushing creatures, and its benchmarks
// either execute the push system or repeat distance tests over new lists. The measured pairs
// differ only in how much they redraw or gather, so their times can be set side by side.
std::shared_ptr<Mesh> Box(std::size_t subMeshes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    for (int i = 0; i < 8; ++i) {
        // The three bits of i are the corner's x, y and z, so i = 5 gives (1, 0, 1).
        mesh->vertices.push_back(
            {static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), static_cast<float>(i >> 2)});
        mesh->uv.push_back({static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1)});
    }
    // Four triangles that cover just the z = 0 and z = 1 faces; every submesh gets the same ones.
    const std::array<std::int32_t, 12> faces{0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7};
    for (std::size_t s = 0; s < subMeshes; ++s) mesh->SetTriangles(faces, s);
    return mesh;
}

// Node renderers made by hand on new objects, as the template would make them.
struct Renderers final : IMeshRendererBehaviourFactory {
    explicit Renderers(BuildingContext& context) : building(context) {}
    MeshRendererBehaviour& Create(const Platform::Bounds& nodeBounds) override {
        Platform::Engine::SceneObject& node = host.CreateObject("Node");
        node.AddBehaviour<Platform::Engine::MeshFilter>();
        auto& renderer = node.AddBehaviour<MeshRendererBehaviour>();
        renderer.NodeBounds = nodeBounds;
        // The octree must already exist in the context, which is why Base adds it before its first
        // draw. The entry uses the same bounds as the renderer's NodeBounds, so the two agree.
        building.meshesOctree().Reference->Add({node.InstanceId(), node.GetBehaviourRef<MeshRendererBehaviour>()},
                                               nodeBounds);
        return renderer;
    }
    // Held by reference, so the context has to outlive this factory; Base declares it earlier for
    // that reason.
    BuildingContext& building;
    Platform::Engine::SceneHost host;
};

// A square lattice of walls on the 2 m grid.
struct Base {
    // The order matters: indices before entities, octrees before walls, and the mesh database
    // filled before the factory and drawer that are built on it.
    explicit Base(int count) {
        building.InitializeEntityIndices();
        BuildingEntity& mode = *building.CreateEntity();
        OctreeExtensions::AddOctree(mode, std::make_shared<BuildingOctree>(1.0f, Vector3{}, 1.0f, 1.0f));
        mode.AddMeshesOctree(std::make_shared<BuildingMeshesOctree>(2.0f, Vector3{}, 1.0f, 1.0f));
        database.Center = {Box(1), Box(1), Box(1)};
        database.SmallCenter = database.Center;
        database.List.Records.push_back({EStructureMesh::Wall, Box(3)});
        database.SmallList.Records.push_back({EStructureMesh::Wall, Box(3)});
        meshes = std::make_unique<MeshFactory>(MeshFactoryNeeds{database});
        drawer = std::make_unique<BuildingDrawer>(BuildingDrawerNeeds{building, *meshes, renderers, center});
        // Each cell takes two walls, so the side is the root of half the count, rounded up: 20
        // walls give 4 columns, 1,000 give 23.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) / 2.0)));
        for (int i = 0; static_cast<int>(walls.size()) < count; ++i) {
            const float x = static_cast<float>(i % side) * 2.0f;
            const float z = static_cast<float>(i / side) * 2.0f;
            // One wall lies along the cell's x side and the other, turned 90 degrees, along its z
            // side. The check before the second keeps an odd count exact.
            walls.push_back(&Wall({x + 1.0f, 0.0f, z}, 0.0f));
            if (static_cast<int>(walls.size()) < count) walls.push_back(&Wall({x, 0.0f, z + 1.0f}, 90.0f));
        }
        // Drawing waits until every wall is in the octree, so even the first draw works on the
        // complete lattice.
        for (BuildingEntity* wall : walls) drawer->Draw(OctreeExtensions::GetBounds(*wall));
    }
    // Runs before any member is destroyed, so the entities go while the octrees, renderers and
    // scene host are still there.
    ~Base() { building.DestroyAllEntities(); }

    BuildingEntity& Wall(const Vector3& centre, float angle) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddPosition(centre);
        piece.AddRotation(angle);
        piece.AddBounds(Platform::Bounds{{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}});
        piece.AddGroundMask(EGroundMask::Wall);
        piece.AddDynamicMeshSettings(EBuildingDynamicMeshType::Wall, EStructureMesh::Wall);
        piece.AddTextureIndex(Platform::Vector2Int{1, 2}, 3, 0);
        // Comes last because the octree call is given nothing but the piece, whose position,
        // rotation and bounds must be set by then.
        OctreeExtensions::AddAndRetain(OctreeExtensions::OctreeOf(building), piece);
        return piece;
    }

    // Declaration order is a dependency order: renderers refers to building, and the drawer, built
    // on meshes, renderers and center, is declared after them and so destroyed before them.
    BuildingContext building;
    DynamicMeshListDatabase database;
    std::unique_ptr<MeshFactory> meshes;
    Renderers renderers{building};
    DynamicWallCenterBuilder center;
    std::unique_ptr<BuildingDrawer> drawer;
    std::vector<BuildingEntity*> walls;
};

// The first call builds all three bases, whichever count is asked for, and they live until the
// program ends. The library may call a benchmark function several times, and this spares it a
// rebuild each time. Any count other than 20 or 200 gets the base of 1,000.
Base& BaseOf(int count) {
    static Base small(20);
    static Base middle(200);
    static Base large(1000);
    return count == 20 ? small : count == 200 ? middle : large;
}

void DrawOneWall(benchmark::State& state) {
    Base& base = BaseOf(static_cast<int>(state.range(0)));
    // A wall from the middle of the list, with its bounds computed once so that the timed loop
    // holds only the draw.
    const Platform::Bounds bounds = OctreeExtensions::GetBounds(*base.walls[base.walls.size() / 2]);
    for (int i = 0; i < 16; ++i) base.drawer->Draw(bounds); // warm-up
    // Opened after the warm-up, so Count() leaves out what the first draws allocate.
    const Support::Counting::Scope allocations;
    std::int64_t operations = 0;
    for (auto _ : state) {
        base.drawer->Draw(bounds);
        ++operations;
    }
    state.counters["allocs_per_op"] = static_cast<double>(allocations.Count()) / static_cast<double>(operations);
}

// Reference: the whole base redrawn for one change.
void RedrawWholeBase(benchmark::State& state) {
    // One iteration here is a draw per wall, 1,000 for the largest base, against a single draw in
    // DrawOneWall.
    Base& base = BaseOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (BuildingEntity* wall : base.walls) base.drawer->Draw(OctreeExtensions::GetBounds(*wall));
}

// 20 doors in a row, 8 creatures walking past: two of them near a leaf.
struct Doors {
    Doors() {
        building.InitializeEntityIndices();
        game.InitializeEntityIndices();
        for (int i = 0; i < 20; ++i) {
            Platform::Engine::SceneObject& root = host.CreateObject("Door");
            root.LocalPosition({static_cast<float>(i) * 3.0f, 0.0f, 0.0f});
            Platform::Engine::SceneObject& hinge = root.CreateChild("Hinge");
            auto& collider = hinge.AddBehaviour<DoorColliderBehaviour>();
            // The leaf reference is set before Build hands the behaviour its entity.
            collider._door = hinge.CreateChild("Leaf").GetRef();
            collider.Build(*building.CreateEntity());
        }
        for (int i = 0; i < 8; ++i) {
            GameEntity& creature = *game.CreateEntity();
            creature.AddPushForce(1.0f);
            // Creatures 0 and 4 walk at z = 0.95, close to the row of doors; the other six stay at
            // z = 5.
            creature.AddPosition(Vector3{static_cast<float>(i) * 7.0f + 0.3f, 0.0f, i % 4 == 0 ? 0.95f : 5.0f});
            creatures.push_back(&creature);
        }
    }
    // Clears both contexts while the host still holds the scene objects that the door entities
    // refer to.
    ~Doors() {
        building.DestroyAllEntities();
        game.DestroyAllEntities();
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    BuildingContext building;
    GameContext game;
    std::vector<GameEntity*> creatures;
    // Constructed before the constructor body runs, so it starts with empty contexts and meets the
    // doors and creatures only afterwards. It is declared last because it takes the members above.
    PushDoorAwaySystem push{{building, game, time}};
};

void PushDoors(benchmark::State& state) {
    Doors doors;
    for (int i = 0; i < 16; ++i) doors.push.Execute(); // warm-up
    const Support::Counting::Scope allocations;
    std::int64_t operations = 0;
    for (auto _ : state) {
        doors.push.Execute();
        ++operations;
    }
    state.counters["allocs_per_op"] = static_cast<double>(allocations.Count()) / static_cast<double>(operations);
}

// Reference: the same distance tests over lists gathered anew every frame.
void PushDoorsFreshLists(benchmark::State& state) {
    Doors doors;
    // The groups are fetched once; what each frame pays for is the two new vectors filled from
    // them.
    auto& doorGroup = doors.building.GetGroup(BuildingMatcher::DoorCollider());
    auto& pushers = doors.game.GetGroup(GameMatcher::PushForce());
    for (auto _ : state) {
        std::vector<BuildingEntity*> list = doorGroup.GetEntities();
        std::vector<GameEntity*> creatures = pushers.GetEntities();
        for (BuildingEntity* door : list) {
            const Vector3 hinge = Platform::Engine::PoseOf(door->doorCollider().Reference.Get()->Owner()).position;
            for (GameEntity* creature : creatures) {
                const Vector3 d = creature->position().Vector - hinge;
                // Compares squared distance, which needs no root: creature 0 is (0.3, 0, 0.95)
                // from a hinge at the origin, giving 0.9925, below 2. DoNotOptimize keeps the
                // unused result from being compiled away.
                benchmark::DoNotOptimize(Vector3::Dot(d, d) > 2.0f);
            }
        }
    }
}

// These arguments must match the sizes BaseOf knows, or a run would be labelled with one count and
// measure another.
BENCHMARK(DrawOneWall)->Arg(20)->Arg(200)->Arg(1000);
BENCHMARK(RedrawWholeBase)->Arg(20)->Arg(200)->Arg(1000);
BENCHMARK(PushDoors);
BENCHMARK(PushDoorsFreshLists);

} // namespace
