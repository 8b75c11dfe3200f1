// The look of the base while building: cropped walls, holograms by type, the selection material's
// pass-or-fail colour, a wall's own mesh while selected and the camera's focus on a piece.

#include "BuildingWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SeededRandom.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "world/building/keys/EBuildingAtlas.h"
#include "world/building/keys/EBuildingDynamicMeshType.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/views/BuildingDrawer.h"
#include "world/building/views/BuildingParticles.h"
#include "world/building/views/BuildingRepresentationSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BuildingRepresentationTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Materials = Platform::InsertionOrderedMap<EBuildingAtlas, MaterialRef>;

// Checks how pieces look while the base is being built, running each representation system by hand
// on pieces made by the fixture. The constructor fills the atlas tables and puts one mesh node in
// the octree, and the modes set through Set tell the wall and material systems what to show. Tests
// then read the renderers, materials and objects that the systems changed. Camera focus, particle
// bursts and the gizmo are driven through flags or child links on the pieces instead.
struct Representation : ::testing::Test, Support::Building::BuildingWorld {
    Representation() {
        Materials defaults;
        Materials holograms;
        Materials selections;
        // Each table maps the same atlas key to a different material, so a system picks a look by
        // choosing the table and keeps the piece's atlas. The three materials are shared objects,
        // so a colour set on one shows on every renderer that uses it.
        defaults.Set(EBuildingAtlas::Default, normal);
        holograms.Set(EBuildingAtlas::Default, hologram);
        selections.Set(EBuildingAtlas::Default, selection);
        building.octreeEntity()->AddBuildingAtlases(defaults, holograms, selections);
        // The octree must be attached before the node is added, since the node goes in through the
        // component's reference.
        building.octreeEntity()->AddMeshesOctree(std::make_shared<BuildingMeshesOctree>(2.0f, Vector3{}, 1.0f, 1.0f));
        node = &host.CreateObject("Node").AddBehaviour<MeshRendererBehaviour>();
        building.meshesOctree().Reference->Add({1, node->Owner().GetBehaviourRef<MeshRendererBehaviour>()},
                                               Platform::Bounds{{}, {1.0f, 1.0f, 1.0f}});
    }
    ~Representation() override { building.DestroyAllEntities(); }

    // A piece of the type with one renderer, and a run-time mesh of the kind when given one.
    BuildingEntity& Piece(EBuildingType type, const char* mesh = nullptr) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddBuildingType(type);
        piece.AddBuildingAtlas(EBuildingAtlas::Default);
        Platform::Engine::SceneObject& object = host.CreateObject("Piece");
        auto& renderer = object.AddBehaviour<Platform::Render::MeshRenderer>();
        renderer.SharedMaterial(normal);
        piece.AddRenderers(std::vector<RendererRef>{object.GetBehaviourRefTo<Platform::Render::Renderer>(renderer)});
        if (mesh != nullptr) {
            // Only the name Platform gives a platform; any other text gives a wall, and a null
            // name leaves the piece without dynamic mesh settings or dynamic renderers.
            const EBuildingDynamicMeshType kind =
                std::string(mesh) == "Platform" ? EBuildingDynamicMeshType::Platform : EBuildingDynamicMeshType::Wall;
            piece.AddDynamicMeshSettings(kind, EStructureMesh{});
            // The run-time mesh sits on a child object, so it can be switched on and off without
            // touching the piece's main renderer.
            Platform::Engine::SceneObject& own = object.CreateChild("Own");
            auto& ownRenderer = own.AddBehaviour<Platform::Render::MeshRenderer>();
            piece.AddDynamicRenderers(
                std::vector<RendererRef>{own.GetBehaviourRefTo<Platform::Render::Renderer>(ownRenderer)});
        }
        return piece;
    }
    static Platform::Render::Renderer& Renderer(BuildingEntity& piece) { return *piece.renderers().List.front().Get(); }
    // Works only for a piece made with a mesh name, as others have no dynamic renderers to take
    // the first of.
    static Platform::Engine::SceneObject& Own(BuildingEntity& piece) {
        return piece.dynamicRenderers().List.front().Get()->Owner();
    }
    // Structures stay Normal whatever is passed, which makes them the control case; the first
    // argument affects stations only. Types other than these two have no entry in the table.
    void Set(EBuildingRepresentationMode stations, EBuildingWallRepresentationMode walls) {
        Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
        table.Set(EBuildingType::Structure, EBuildingRepresentationMode::Normal);
        table.Set(EBuildingType::Station, stations);
        building.ReplaceBuildingRepresentationMode(table, walls);
    }

    MaterialRef normal = std::make_shared<Platform::Render::Material>("Default");
    MaterialRef hologram = std::make_shared<Platform::Render::Material>("Hologram");
    MaterialRef selection = std::make_shared<Platform::Render::Material>("Selection");
    MeshRendererBehaviour* node = nullptr;
    BuildingRepresentationNeeds needs{building};
};

TEST_F(Representation, CroppedWallsHideFullStructureWallsAndToggleTheNodesWhilePlatformsStay) {
    SwitchWallRepresentationBuildingSystem walls(needs);
    BuildingEntity& wall = Piece(EBuildingType::Structure, "Wall");
    BuildingEntity& platform = Piece(EBuildingType::Structure, "Platform");
    // This station has a wall mesh too, so it shows that hiding depends on the building type as
    // well as on the kind of mesh.
    BuildingEntity& station = Piece(EBuildingType::Station, "Wall");
    struct Row {
        EBuildingWallRepresentationMode mode;
        bool wallShown;
    };
    // Cropped runs first, so the Normal row also proves that the same wall and node are brought
    // back after being cropped.
    for (const Row& row :
         {Row{EBuildingWallRepresentationMode::Cropped, false}, Row{EBuildingWallRepresentationMode::Normal, true}}) {
        Set(EBuildingRepresentationMode::Normal, row.mode);
        walls.Execute();
        EXPECT_EQ(Renderer(wall).IsEnabled(), row.wallShown);
        EXPECT_TRUE(Renderer(platform).IsEnabled());
        EXPECT_TRUE(Renderer(station).IsEnabled());
        EXPECT_EQ(node->_isCropped, !row.wallShown);
    }
}

TEST_F(Representation, InactiveGivesTheHologramNormalTheDefaultAndHiddenLeavesTheMaterials) {
    SwitchAllRepresentationBuildingSystem all(needs);
    BuildingEntity& station = Piece(EBuildingType::Station);
    BuildingEntity& wall = Piece(EBuildingType::Structure);
    struct Row {
        EBuildingRepresentationMode mode;
        const char* stationMaterial;
    };
    // The row order matters: Hidden expects Hologram only because Inactive put it there just
    // before and Hidden leaves materials alone. With Hidden first, the station would still have
    // Default.
    for (const Row& row :
         {Row{EBuildingRepresentationMode::Inactive, "Hologram"}, Row{EBuildingRepresentationMode::Hidden, "Hologram"},
          Row{EBuildingRepresentationMode::Normal, "Default"}}) {
        Set(row.mode, EBuildingWallRepresentationMode::Normal);
        all.Execute();
        EXPECT_EQ(Renderer(station).SharedMaterial()->Name(), row.stationMaterial);
        EXPECT_EQ(Renderer(wall).SharedMaterial()->Name(), "Default");
    }
}

TEST_F(Representation, TheCursorPieceIsGreenOrRedInTheSelectionMaterialAndGetsTheDefaultBackWhenLeft) {
    ChangeColorWhenNotPassedBuildingSystem colour(needs);
    RestoreMaterialWhenDeselectedBuildingSystem restore(needs);
    BuildingEntity& piece = Piece(EBuildingType::Station);
    piece.AddCursor(Vector3{});
    // Both reasons start as Success, which gives the passed colour; changing just the first to a
    // collision is enough to turn the piece to the failed one.
    piece.AddFailingReason(EBuildingFailingReason::Success, EBuildingFailingReason::Success, EGroundMask{});
    colour.Execute();
    EXPECT_EQ(Renderer(piece).SharedMaterial()->Name(), "Selection");
    EXPECT_EQ(selection->GetColor(SelectionColorProperty), PassedColor);
    piece.ReplaceFailingReason(EBuildingFailingReason::FailedDueCollision, EBuildingFailingReason::Success,
                               EGroundMask{});
    colour.Execute();
    EXPECT_EQ(selection->GetColor(SelectionColorProperty), FailedColor);
    // The colour belongs on the selection material. On the default material it would tint every
    // other piece sharing it.
    EXPECT_FALSE(normal->HasColor(SelectionColorProperty));

    // Losing the cursor is what marks the piece as left, so it has to go before the restoring
    // system runs.
    piece.RemoveCursor();
    restore.Execute();
    EXPECT_EQ(Renderer(piece).SharedMaterial()->Name(), "Default");
    // Restoring swaps the renderer's material and does not reset the colour, so the selection
    // material keeps its last value until the colour system writes it again.
    EXPECT_EQ(selection->GetColor(SelectionColorProperty), FailedColor);
}

TEST_F(Representation, ASelectedWallShowsItsOwnMeshWhileAPlatformsStaysShown) {
    ShowDynamicMeshWhenSelectedBuildingSystem show(needs);
    BuildingEntity& wall = Piece(EBuildingType::Structure, "Wall");
    BuildingEntity& platform = Piece(EBuildingType::Structure, "Platform");
    for (BuildingEntity* piece : {&wall, &platform}) piece->AddCursor(Vector3{});
    show.Execute();
    EXPECT_TRUE(Own(wall).ActiveSelf());
    EXPECT_TRUE(Own(platform).ActiveSelf());
    // Both pieces lose the cursor together, so the different results below come from the mesh kind
    // alone: the wall's own mesh hides and the platform's stays.
    for (BuildingEntity* piece : {&wall, &platform}) piece->RemoveCursor();
    show.Execute();
    EXPECT_FALSE(Own(wall).ActiveSelf());
    EXPECT_TRUE(Own(platform).ActiveSelf());
}

TEST_F(Representation, TheCameraFocusGlidesToThePieceAndClearsTheFlag) {
    CameraFocusBuildingSystem focus({building, camera});
    BuildingEntity& piece = Piece(EBuildingType::Station);
    piece.AddPosition(Vector3{3.0f, 0.0f, -2.0f});
    // The flag acts as a one-time request: the system uses the piece's position as the glide
    // target and clears the flag in the same run.
    piece.isCameraFocus(true);
    focus.Execute();
    EXPECT_FALSE(piece.isCameraFocus());
    EXPECT_EQ(camera.GlideTarget(), (Vector3{3.0f, 0.0f, -2.0f}));
}

TEST_F(Representation, ABurstEmitsTwentyFourToFortySevenAtThePieceAndClearsTheFlagInTheSameRun) {
    BuildingParticlesBehaviour authored;
    // A fixed seed makes the twenty counts the same on each run, so the range checks below cannot
    // pass one time and fail another.
    Platform::Engine::SeededRandom random(7);
    BurstParticlesBuildingSystem burst({building, authored, random, host, scenes});
    ASSERT_NE(burst.Particles(), nullptr);
    Platform::Render::ParticleSystem& particles = *burst.Particles()->_particles.Get();
    for (int round = 0; round < 20; ++round) {
        BuildingEntity& piece = Piece(EBuildingType::Station);
        // The round number is stored as z, so each emit record can be matched to the piece that
        // caused it.
        piece.AddPosition(Vector3{1.0f, 0.0f, static_cast<float>(round)});
        piece.isBurstParticles(true);
        burst.Execute();
        EXPECT_FALSE(piece.isBurstParticles());
    }
    // Earlier pieces stay alive, so this also proves that the flags are cleared: if they stayed
    // set, round n would emit n times, giving 210 records in place of 20.
    ASSERT_EQ(particles.EmitLog().size(), 20u);
    for (std::size_t round = 0; round < 20; ++round) {
        const Platform::Render::EmitRecord& record = particles.EmitLog()[round];
        EXPECT_GE(record.Count, 24);
        // Both ends are allowed, so a burst of exactly 24 or 47 passes.
        EXPECT_LE(record.Count, 47);
        ASSERT_TRUE(record.Params.Position.has_value());
        EXPECT_EQ(*record.Params.Position, (Vector3{1.0f, 0.0f, static_cast<float>(round)}));
        EXPECT_TRUE(record.Params.ApplyShapeToPosition);
    }
}

TEST_F(Representation, TheGizmoDrawsTheSupportGraphFromTheEarthWhiteThenBlueAndEndsOnACycle) {
    BuildingEntity& earth = BuildingExtensions::CreateEarth(building);
    const auto at = [this](float x) -> BuildingEntity& {
        BuildingEntity& piece = *building.CreateEntity();
        // Child lists hold ids, not references, so a piece needs an id before it can be linked
        // under another.
        piece.AddId(Gaming::InstanceIdGenerator::GetNext());
        piece.AddBounds(Platform::Bounds{{x, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
        return piece;
    };
    BuildingEntity& floor = at(1.0f);
    BuildingEntity& wall = at(2.0f);
    earth.ReplaceChildren(std::vector<InstanceId>{floor.id().Value});
    floor.AddChildren(std::vector<InstanceId>{wall.id().Value});
    // A cycle back to the floor: its line is drawn, the floor is not walked again.
    wall.AddChildren(std::vector<InstanceId>{floor.id().Value});
    Platform::Engine::DebugDrawRecorder draw;
    EarthBuildingGizmoSystem gizmo({building, draw});
    gizmo.Execute();
    // One line per link: earth to floor, floor to wall, and wall back to floor. Walking the floor
    // again would add more lines and, with this cycle, never finish.
    ASSERT_EQ(draw.Commands().size(), 3u);
    EXPECT_EQ(draw.Commands()[0].a, earth.bounds().Value.center);
    EXPECT_EQ(draw.Commands()[0].b, (Vector3{1.0f, 0.0f, 0.0f}));
    // Only the link that starts at the earth gets the first-level colour; the floor's link to the
    // wall, one step further down, already gets the other.
    EXPECT_EQ(draw.Commands()[0].color, EarthBuildingGizmoSystem::FirstLevel);
    EXPECT_EQ(draw.Commands()[1].b, (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(draw.Commands()[1].color, EarthBuildingGizmoSystem::Below);
    EXPECT_EQ(draw.Commands()[2].b, (Vector3{1.0f, 0.0f, 0.0f}));
}

} // namespace

} // namespace BuildingRepresentationTest
