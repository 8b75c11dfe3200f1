// A piece's view follows its entity, a dynamic-mesh template gets its own baked mesh, and a
// destroyed piece is taken apart with the graphs updated where it last stood.

#include "BuildingWorld.h"

#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/render/Renderers.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/views/BuildingViewSystems.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace BuildingViewsTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;

struct Views : ::testing::Test, Support::Building::BuildingWorld {
    // Searches the direct children of the view and gives null if none is called "Visual". The
    // piece needs a live behaviour.
    Platform::Engine::SceneObject* Visual(BuildingEntity& piece) {
        Platform::Engine::SceneObject& view = piece.behaviour().Component.Get()->Owner();
        for (std::size_t i = 0; i < view.ChildCount(); ++i)
            if (view.Child(i).Name() == "Visual") return &view.Child(i);
        return nullptr;
    }
};

TEST_F(Views, UnderConstructionLiftsTheVisualRootOnly) {
    UpdateLocalPositionByStateSystem system{{building}};
    BuildingEntity& lifted = factory.Create(BuildingId("Wall"), Vector3{}, 0.0f);
    // Changes the template for later pieces; the one created above keeps its view. The second
    // piece still has a "Visual" child but no visual root component, so the system has nothing to
    // lift.
    prefabs.Prefabs.front().Prefab = Support::Building::PieceTemplate(false);
    BuildingEntity& plain = factory.Create(BuildingId("Wall"), Vector3{2.0f, 0.0f, 0.0f}, 0.0f);
    ASSERT_FALSE(plain.hasVisualRootTransform());
    for (BuildingEntity* piece : {&lifted, &plain}) piece->ReplaceBuildingState(EBuildingState::UnderConstruction);
    system.Execute();
    EXPECT_EQ(Visual(lifted)->LocalPosition(), (Vector3{0.0f, 0.01f, 0.0f}));
    EXPECT_EQ(Visual(plain)->LocalPosition(), Vector3{});
    lifted.ReplaceBuildingState(EBuildingState::Complete);
    system.Execute();
    EXPECT_EQ(Visual(lifted)->LocalPosition(), Vector3{});
    // Destroying leaves the lift as it was.
    lifted.ReplaceBuildingState(EBuildingState::UnderConstruction);
    system.Execute();
    // Destroying neither lifts nor resets. The piece is lifted again first, since from zero a
    // reset could not be noticed.
    lifted.ReplaceBuildingState(EBuildingState::Destroying);
    system.Execute();
    EXPECT_EQ(Visual(lifted)->LocalPosition(), (Vector3{0.0f, 0.01f, 0.0f}));
}

TEST_F(Views, TheViewAndTheLinkedStructureFollowTheEntity) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    StructureEntity& structure = *structures.CreateEntity();
    // The piece is linked to the structure by this id, not by a pointer, so the context's indices
    // are set up before the entity gets it.
    structure.AddId(InstanceId(77));
    SynchronizeTransformSystem views{{building}};
    SynchronizeStructureTransformSystem linked{{building, structures}};
    BuildingEntity& piece = factory.Create(BuildingId("Forge"), Vector3{}, 0.0f);
    piece.AddStructureTarget(InstanceId(77));
    // The view was created at the origin with angle 0, so the values checked below can come only
    // from the systems.
    piece.ReplacePosition(Vector3{3.0f, 0.0f, 4.0f});
    piece.ReplaceRotation(90.0f);
    views.Execute();
    linked.Execute();
    const Platform::Engine::SceneObject& view = piece.behaviour().Component.Get()->Owner();
    EXPECT_NEAR(Platform::Engine::PoseOf(view).position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(Platform::Engine::PoseOf(view).position.z, 4.0f, 1e-5f);
    // The angle goes through a rotation and back, hence the tolerance. The structure's position is
    // compared exactly.
    EXPECT_NEAR(BuildingExtensions::VerticalAngle(Platform::Engine::PoseOf(view).rotation), 90.0f, 1e-3f);
    // The structure was given nothing but an id, so the system also has to add its position and
    // rotation.
    EXPECT_EQ(structure.position().Vector, (Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_FLOAT_EQ(structure.rotation().Angle, 90.0f);
    structures.DestroyAllEntities();
}

// A dynamic-mesh template: its own mesh renderer on a child, with a mesh of 3 sub-meshes.
Platform::Di::ObjectTemplate DynamicTemplate() {
    return [](Platform::Engine::SceneObject& root) {
        auto& prefab = root.AddBehaviour<DynamicMeshBuildingPrefabBehaviour>();
        prefab._body.Bounds = {{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}};
        prefab._body.Mask = EGroundMask::Wall;
        prefab._horizontalGrid = EGridSize::Wall;
        prefab._atlas = EBuildingAtlas::Stations;
        Platform::Engine::SceneObject& own = root.CreateChild("Own");
        auto& filter = own.AddBehaviour<Platform::Engine::MeshFilter>();
        auto mesh = std::make_shared<Platform::Engine::Mesh>();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
        // The three sub-meshes use the same triangle. Baking gives each its own vertices, 3 x 3 =
        // 9, which is the uv count checked later.
        for (std::size_t s = 0; s < 3; ++s) mesh->SetTriangles(std::array<std::int32_t, 3>{0, 1, 2}, s);
        filter.mesh = mesh;
        auto& renderer = own.AddBehaviour<Platform::Render::MeshRenderer>();
        prefab.DynamicMesh = own.GetBehaviourRefTo<Platform::Render::Renderer>(renderer);
    };
}

// Settings and templates are replaced in the constructor, before any test creates a piece. Prefabs
// other than Wall and Floor keep their templates.
struct DynamicMeshes : Views {
    DynamicMeshes() {
        // For Wall, 2 and 3 end up as the texture index value, 7 as Top and the separate 1 as
        // Pilar.
        database->BuildingSettings.DynamicMeshSettings = {
            {BuildingId("Wall"), {2, 3, 7}, 1, EBuildingDynamicMeshType::Wall, EStructureMesh::Wall},
            {BuildingId("Floor"), {1, 0, 0}, 0, EBuildingDynamicMeshType::Platform, EStructureMesh::Platform}};
        for (BuildingPrefab& prefab : prefabs.Prefabs)
            if (prefab.Id == BuildingId("Wall") || prefab.Id == BuildingId("Floor")) prefab.Prefab = DynamicTemplate();
    }

    // The object that carries the piece's own mesh. at(0) throws if the renderer list is empty, so
    // the piece must come from a dynamic template.
    Platform::Engine::SceneObject& Own(BuildingEntity& piece) {
        return piece.dynamicRenderers().List.at(0).Get()->Owner();
    }
};

TEST_F(DynamicMeshes, AWallShowsItsOwnMeshOnlyWhenAskedAPlatformAlways) {
    BuildingEntity& wall = factory.Create(BuildingId("Wall"), Vector3{}, 0.0f);
    BuildingEntity& floor = factory.Create(BuildingId("Floor"), Vector3{4.0f, 0.0f, 0.0f}, 0.0f);
    ASSERT_TRUE(wall.hasDynamicRenderers());
    EXPECT_FALSE(Own(wall).ActiveSelf());
    EXPECT_TRUE(Own(floor).ActiveSelf());
    EXPECT_EQ(wall.dynamicMeshSettings().Structure, EStructureMesh::Wall);
    EXPECT_EQ(wall.textureIndex().Value, (Platform::Vector2Int{2, 3}));
    EXPECT_EQ(wall.textureIndex().Top, 7);
    EXPECT_EQ(wall.textureIndex().Pilar, 1);
    // The second argument is the request to show the mesh. Creation alone left the wall's own
    // object inactive, while the floor's was active from the start.
    meshes.Build(wall, true);
    EXPECT_TRUE(Own(wall).ActiveSelf());
}

TEST_F(DynamicMeshes, TheBakedMeshIsSharedByTheId) {
    BuildingEntity& first = factory.Create(BuildingId("Wall"), Vector3{}, 0.0f);
    // A different place with the same id, so the position must not be part of what the cached mesh
    // is found by.
    BuildingEntity& second = factory.Create(BuildingId("Wall"), Vector3{0.0f, 0.0f, 4.0f}, 0.0f);
    const auto* a = Own(first).GetBehaviour<Platform::Engine::MeshFilter>();
    const auto* b = Own(second).GetBehaviour<Platform::Engine::MeshFilter>();
    // Compares pointers, not contents: both filters must hold the very same mesh object.
    EXPECT_EQ(a->mesh, b->mesh);
    EXPECT_EQ(meshes.CachedCount(), 1u);
    ASSERT_EQ(a->mesh->uv.size(), 9u);
    // The top strip, then the faces in tile (2, 3).
    EXPECT_FLOAT_EQ(a->mesh->uv[0].x, 7.0f / 14.22f * 0.125f);
    EXPECT_FLOAT_EQ(a->mesh->uv[0].y, 4.0f * 0.125f);
    // Index 4 is the second vertex of the second sub-mesh, with source uv (1, 0). In tile (2, 3)
    // that gives x = (2 + 1) * 0.125 = 0.375 and y = (3 + 0) * 0.125 = 0.375.
    EXPECT_FLOAT_EQ(a->mesh->uv[4].x, 3.0f * 0.125f);
    EXPECT_FLOAT_EQ(a->mesh->uv[4].y, 3.0f * 0.125f);
}

// The settings are found by building id, whereas the renderers come from the template, so a piece
// can have the first without the second.
TEST_F(DynamicMeshes, AnOtherTemplateGetsTheSettingsButNoOwnMesh) {
    prefabs.Prefabs.front().Prefab = Support::Building::PieceTemplate();
    BuildingEntity& wall = factory.Create(BuildingId("Wall"), Vector3{}, 0.0f);
    EXPECT_TRUE(wall.hasDynamicMeshSettings());
    EXPECT_FALSE(wall.hasDynamicRenderers());
}

// Writes down its name and leaves the piece alone, so whatever happens to the view or the octree
// in these tests is the system's own work.
struct RecordingRemove final : IRemoveBuildingCommand {
    RecordingRemove(std::vector<std::string>& log, std::string name, bool accepts)
        : _log(log), _name(std::move(name)), _accepts(accepts) {}
    bool Accepts(BuildingEntity&) override { return _accepts; }
    void Remove(BuildingEntity&) override { _log.push_back(_name); }
    std::vector<std::string>& _log;
    std::string _name;
    bool _accepts;
};

// The service is registered for the length of a test and taken out again in the destructor, so
// navigation does not keep a pointer to a service that is being destroyed.
struct Destroying : Views {
    Destroying() { navigation.Service(&service); }
    ~Destroying() override { navigation.Service(nullptr); }

    // Returns the updates still waiting in the service. The tests do not run them, so they can be
    // counted and measured.
    std::vector<Platform::Bounds> Updates() {
        std::vector<Platform::Bounds> updates;
        service.PendingUpdates(updates);
        return updates;
    }

    Platform::Nav::NavigationService service{host, layers};
    Platform::Nav::ActiveNavigation navigation;
    std::vector<std::string> log;
    RecordingRemove first{log, "first", true};
    RecordingRemove skipped{log, "skipped", false};
    RecordingRemove last{log, "last", true};
    // The commands are given in the order they should run, with the refusing one between the other
    // two.
    BuildingDestroySystem system{{building, navigation, {&first, &skipped, &last}}};
};

// The piece has no snapshot, meaning it was not applied anywhere, so no graph needs updating.
TEST_F(Destroying, ACancelledNewPieceLosesItsViewWithoutAGraphUpdate) {
    BuildingEntity& piece = factory.Create(BuildingId("Wall"), Vector3{}, 0.0f);
    Platform::Engine::SceneObject& view = piece.behaviour().Component.Get()->Owner();
    // Taken while the view exists, because the plain reference must not be used once the system
    // has destroyed the object. The ref can still be asked whether it is alive.
    auto viewRef = view.GetRef();
    piece.isDestroyed(true);
    system.Execute();
    EXPECT_FALSE(viewRef.IsAlive());
    EXPECT_TRUE(Updates().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    // The entity itself is gone as well, so piece must not be used after Execute.
    EXPECT_EQ(building.GetGroup(BuildingMatcher::Destroyed()).count(), 0u);
}

TEST_F(Destroying, AnAppliedPieceUpdatesTheGraphsAroundItsLastAppliedPlace) {
    BuildingEntity& piece = factory.Create(BuildingId("Wall"), Vector3{1.0f, 0.0f, 1.0f}, 0.0f);
    piece.ReplaceBounds(Platform::Bounds{{0.0f, 1.5f, 0.0f}, {1.0f, 1.5f, 0.1f}});
    // The snapshot differs from the current position (1, 0, 1), so the centre of the update tells
    // which of the two was used.
    piece.AddSnapshot(BuildingSnapshot{{4.0f, 0.0f, 5.0f}, 0.0f});
    piece.isDestroyed(true);
    system.Execute();
    const std::vector<Platform::Bounds> updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    // The centre is the snapshot's position as it stands, without the 1.5 by which the bounds are
    // raised in y.
    EXPECT_EQ(updates[0].center, (Vector3{4.0f, 0.0f, 5.0f}));
    // The box is larger than the piece's bounds on each axis, so the surroundings are updated too.
    EXPECT_EQ(updates[0].Size(), (Vector3{6.0f, 6.0f, 3.0f}));
}

TEST_F(Destroying, APieceStillPlacedIsTakenOutOfTheOctreeFirst) {
    BuildingEntity& piece = factory.Create(BuildingId("Forge"), Vector3{}, 0.0f);
    BuildingOctree& octree = OctreeExtensions::OctreeOf(building);
    // The piece is flagged as destroyed while still in the octree, so the system has to take it
    // out before the entity goes. Otherwise the tree would keep a pointer to a destroyed entity.
    OctreeExtensions::AddToWorld(building, piece);
    ASSERT_TRUE(octree.Contains(&piece));
    piece.isDestroyed(true);
    system.Execute();
    EXPECT_EQ(octree.Count(), 0u);
    // Leaving the tree is not enough: the octree must also have given up its hold on the entity.
    EXPECT_EQ(octree.RetainedCount(), 0u);
}

} // namespace

} // namespace BuildingViewsTest
