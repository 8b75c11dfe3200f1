// Wall nodes: every node where wall ends meet draws half of each arm and a centre column shaped by
// which sides hold an arm, full height or cropped, with at most one pillar; the UVs are baked into
// the atlas tiles.

#include "BuildingWorld.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Mesh.h"
#include "platform/nav/ActiveNavigation.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/views/BuildingDrawer.h"
#include "world/building/views/BuildingViewSystems.h"
#include "world/building/views/ShippedWallMeshes.h"
#include "world/building/views/WallAuthoring.h"
#include "world/building/views/WallMeshes.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace WallMeshesTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Engine::Mesh;

// A mesh of `vertices` vertices and `subMeshes` sub-meshes, each one triangle of the first three.
std::shared_ptr<Mesh> Made(const std::string& name, std::size_t vertices, std::size_t subMeshes) {
    // The vertices lie in two columns and U runs 0, 0.25, 0.5, 0.75 and repeats, with V at 0.5, so
    // a baked UV can be traced back to its vertex. At least three vertices are needed, since the
    // triangles index 0 to 2.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    for (std::size_t i = 0; i < vertices; ++i) {
        mesh->vertices.push_back({static_cast<float>(i % 2), static_cast<float>(i / 2), 0.0f});
        mesh->uv.push_back({0.25f * static_cast<float>(i % 4), 0.5f});
    }
    const std::array<std::int32_t, 3> triangle{0, 1, 2};
    for (std::size_t s = 0; s < subMeshes; ++s) mesh->SetTriangles(triangle, s);
    return mesh;
}

// Large arms have 9 vertices once baked (3 sub-meshes of 3), a half face 4 and the top 3; the
// cropped arms 12.
DynamicMeshListDatabase Meshes() {
    DynamicMeshListDatabase database;
    database.Center = {Made("HalfSide", 4, 1), Made("CloseSide", 4, 1), Made("Top", 3, 1)};
    database.SmallCenter = {Made("HalfSide.Small", 4, 1), Made("CloseSide.Small", 4, 1), Made("Top.Small", 3, 1)};
    // Only these two kinds get a record. WindowA has none, and the test of a missing kind depends
    // on that.
    for (EStructureMesh kind : {EStructureMesh::Wall, EStructureMesh::DoorA}) {
        // Baking copies the vertices once per sub-mesh: 3 vertices by 3 sub-meshes give the 9 of a
        // large arm, and 4 by 3 give the 12 of a cropped one. The different counts let a test tell
        // which mesh is shown.
        database.List.Records.push_back({kind, Made("Wall", 3, 3)});
        database.SmallList.Records.push_back({kind, Made("Wall.Small", 4, 3)});
    }
    return database;
}

constexpr std::size_t ArmVertices = 9;
constexpr std::size_t SmallArmVertices = 12;
// A whole face is two half faces of 4 vertices.
constexpr std::size_t FaceVertices = 8;
constexpr std::size_t TopVertices = 3;

// Fixture that draws wall nodes. Wall puts a piece into the building octree without drawing it;
// Draw then renders the nodes at that piece's ends, with the arms of whatever neighbours the
// octree holds. The results are read back from the mesh octree and the node renderers.
struct Walls : ::testing::Test, Support::Building::BuildingWorld {
    Walls() {
        // Must exist before the first Draw, because the node renderers are kept and found in this
        // octree.
        building.octreeEntity()->AddMeshesOctree(std::make_shared<BuildingMeshesOctree>(2.0f, Vector3{}, 1.0f, 1.0f));
    }

    // A wall 2 long between two nodes, along x (angle 0) or z (angle 90).
    BuildingEntity& Wall(Vector3 centre, float angle, std::int32_t pilar = 0,
                         EStructureMesh kind = EStructureMesh::Wall) {
        BuildingEntity& piece = *building.CreateEntity();
        // Names count up from Wall.1 in order of creation, which lets a test fetch a piece by its
        // name.
        piece.AddName("Wall." + std::to_string(++count));
        piece.AddPosition(centre);
        piece.AddRotation(angle);
        // Half sizes: 2 long, 2 high and 0.2 thick, so a wall at angle 0 centred at x = 0 has its
        // nodes at x = -1 and x = 1.
        piece.AddBounds(Platform::Bounds{{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}});
        piece.AddGroundMask(EGroundMask::Wall);
        piece.AddDynamicMeshSettings(EBuildingDynamicMeshType::Wall, kind);
        piece.AddTextureIndex(Platform::Vector2Int{2, 3}, 5, pilar);
        // Comes last, as the octree files the piece by its bounds, which need the position,
        // rotation and box added above.
        OctreeExtensions::AddAndRetain(OctreeExtensions::OctreeOf(building), piece);
        return piece;
    }

    void Draw(BuildingEntity& piece) { drawer.Draw(OctreeExtensions::GetBounds(piece)); }

    // The node renderer at a horizontal place, or null.
    MeshRendererBehaviour* NodeAt(float x, float z) {
        std::vector<MeshRendererItem> items;
        building.meshesOctree().Reference->GetAll(items);
        for (const MeshRendererItem& item : items) {
            MeshRendererBehaviour* node = item.Behaviour.Get();
            // Height is left out of the comparison, and the 0.01 tolerance absorbs rounding from
            // the turned bounds.
            if (node != nullptr && std::abs(node->NodeBounds.center.x - x) < 0.01f &&
                std::abs(node->NodeBounds.center.z - z) < 0.01f)
                return node;
        }
        return nullptr;
    }

    std::size_t Vertices(MeshRendererBehaviour* node) {
        // A missing node and a node without a mesh both give 0, so tests that care about the
        // difference check NodeAt or Shown themselves.
        return node != nullptr && node->Shown() != nullptr ? node->Shown()->vertices.size() : 0;
    }

    std::size_t Nodes() { return building.meshesOctree().Reference->Count(); }

    static bool PillarShown(MeshRendererBehaviour& node, std::size_t index) {
        return node._pillars.at(index).Get()->ActiveSelf();
    }

    int count = 0;
    DynamicMeshListDatabase database = Meshes();
    MeshFactory meshes{{database}};
    // The node template with three pillars.
    MeshRendererBehaviour& nodeTemplate = [this]() -> MeshRendererBehaviour& {
        Platform::Engine::SceneObject& root = main.CreateObject("NodeTemplate");
        auto& node = root.AddBehaviour<MeshRendererBehaviour>();
        // A pillar's place in this list is the number a wall asks for, so the usable values are 0
        // to 2.
        for (int i = 0; i < 3; ++i) node._pillars.push_back(root.CreateChild("Pillar" + std::to_string(i)).GetRef());
        return node;
    }();
    MeshRendererBehaviourFactory renderers{{building, nodeTemplate, host, scenes}};
    DynamicWallCenterBuilder center;
    BuildingDrawer drawer{{building, meshes, renderers, center}};
};

TEST_F(Walls, AFreeWallDrawsOneArmAndAnEndWithThreeFacesAtBothEnds) {
    Draw(Wall({0.0f, 0.0f, 0.0f}, 0.0f));
    ASSERT_EQ(Nodes(), 2u);
    for (float x : {-1.0f, 1.0f}) {
        MeshRendererBehaviour* node = NodeAt(x, 0.0f);
        ASSERT_NE(node, nullptr) << x;
        // The single arm closes one side of the centre column; the three open sides get a face
        // each. That makes 9 + 24 + 3 = 36 vertices.
        EXPECT_EQ(Vertices(node), ArmVertices + 3 * FaceVertices + TopVertices) << x;
        // A lone wall shows no pillar, even though it asks for number 0.
        EXPECT_EQ(node->_pilar, -1);
        EXPECT_EQ(node->Owner().LocalPosition().x, x);
        EXPECT_EQ(node->Owner().LocalPosition().y, 0.0f);
    }
    // The last centre drawn was put together from three faces of two halves each, plus the top: 7
    // pieces.
    EXPECT_EQ(center.LastPieceCount(), 7u);
}

TEST_F(Walls, ArmsOnMinusXAndPlusZMakeAnInnerCornerWithTwoFaces) {
    Wall({-1.0f, 0.0f, 0.0f}, 0.0f);
    // Only the second wall is drawn, yet the shared node at the origin must also get the arm of
    // the first, which is found through the octree. The sum there is 18 + 16 + 3 = 37.
    Draw(Wall({0.0f, 0.0f, 1.0f}, 90.0f));
    EXPECT_EQ(CrossMask::GetCenter(3), std::make_pair(EStructureMesh::WallCornerInner, 0.0f));
    EXPECT_EQ(Vertices(NodeAt(0.0f, 0.0f)), 2 * ArmVertices + 2 * FaceVertices + TopVertices);
    // The far end of the new wall is a free end.
    EXPECT_EQ(Vertices(NodeAt(0.0f, 2.0f)), ArmVertices + 3 * FaceVertices + TopVertices);
}

TEST_F(Walls, FourWallsMakeACrossWithOnlyTheTop) {
    Wall({-1.0f, 0.0f, 0.0f}, 0.0f);
    Wall({1.0f, 0.0f, 0.0f}, 0.0f);
    Wall({0.0f, 0.0f, -1.0f}, 90.0f);
    Draw(Wall({0.0f, 0.0f, 1.0f}, 90.0f));
    // With an arm on each side no face stays open, leaving 36 + 3 = 39 vertices.
    EXPECT_EQ(Vertices(NodeAt(0.0f, 0.0f)), 4 * ArmVertices + TopVertices);
    EXPECT_EQ(center.LastPieceCount(), 7u); // the free far end drawn last
}

TEST_F(Walls, RemovingTheLastWallLeavesItsNodesWithNoMesh) {
    BuildingEntity& wall = Wall({0.0f, 0.0f, 0.0f}, 0.0f);
    Draw(wall);
    // The wall has to leave the octree before the command runs, since the redraw takes its arms
    // from there. In the other order the wall would be drawn again.
    OctreeExtensions::RemoveAndRelease(OctreeExtensions::OctreeOf(building), wall);
    wall.isRemoveBuilding(true);
    DestroyMeshCommand command{{drawer}};
    ASSERT_TRUE(command.Accepts(wall));
    command.Remove(wall);
    // The renderers stay in place with no mesh, ready to be reused by the next wall at that node.
    EXPECT_EQ(Nodes(), 2u);
    EXPECT_EQ(NodeAt(-1.0f, 0.0f)->Shown(), nullptr);
    EXPECT_EQ(NodeAt(1.0f, 0.0f)->Shown(), nullptr);
}

TEST_F(Walls, DifferentPillarsShowTheHighestAndEqualOnesShowNone) {
    Wall({-1.0f, 0.0f, 0.0f}, 0.0f, 1);
    Draw(Wall({1.0f, 0.0f, 0.0f}, 0.0f, 2));
    MeshRendererBehaviour& mixed = *NodeAt(0.0f, 0.0f);
    EXPECT_EQ(mixed._pilar, 2);
    EXPECT_TRUE(PillarShown(mixed, 2));
    EXPECT_FALSE(PillarShown(mixed, 1));

    // A second pair four units away along z, so that it shares no node with the first.
    Wall({-1.0f, 0.0f, 4.0f}, 0.0f, 1);
    Draw(Wall({1.0f, 0.0f, 4.0f}, 0.0f, 1));
    MeshRendererBehaviour& same = *NodeAt(0.0f, 4.0f);
    EXPECT_EQ(same._pilar, -1);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(PillarShown(same, i));
}

TEST_F(Walls, ExistingRenderersAreReused) {
    BuildingEntity& wall = Wall({0.0f, 0.0f, 0.0f}, 0.0f);
    Draw(wall);
    Draw(wall);
    EXPECT_EQ(Nodes(), 2u);

    // One renderer already at the second end: only the first end's is made.
    renderers.Create(BuildingDrawer::NodeBounds(OctreeExtensions::GetBounds(Wall({0.0f, 0.0f, 8.0f}, 0.0f)))[1]);
    ASSERT_EQ(Nodes(), 3u);
    Draw(*GetEntityWithName(building, "Wall.2"));
    EXPECT_EQ(Nodes(), 4u);
    EXPECT_NE(NodeAt(-1.0f, 8.0f), nullptr);
    EXPECT_NE(NodeAt(1.0f, 8.0f), nullptr);
}

TEST_F(Walls, MoreThanTwoRenderersAtAPieceIsAnError) {
    BuildingEntity& wall = Wall({0.0f, 0.0f, 0.0f}, 0.0f);
    Draw(wall);
    // A third renderer in the middle of the wall, between its two nodes but within the piece's
    // bounds. A piece has two ends, so three hits cannot be matched to nodes.
    renderers.Create({{0.0f, 1.5f, 0.0f}, BuildingDrawer::Size * 0.5f});
    try {
        Draw(wall);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "O_o more than 2, actually [3]!");
    }
}

TEST_F(Walls, CroppingSwapsTheMeshAndHidesThePillar) {
    Wall({-1.0f, 0.0f, 0.0f}, 0.0f, 1);
    Draw(Wall({1.0f, 0.0f, 0.0f}, 0.0f, 2));
    MeshRendererBehaviour& node = *NodeAt(0.0f, 0.0f);
    EXPECT_EQ(Vertices(&node), 2 * ArmVertices + 2 * FaceVertices + TopVertices);
    // Both meshes were built by the one Draw above; Toggle just swaps them. The cropped node has
    // 24 + 16 + 3 = 43 vertices against 37 at full height.
    node.Toggle(true);
    EXPECT_EQ(node.Shown(), node.Small());
    EXPECT_EQ(Vertices(&node), 2 * SmallArmVertices + 2 * FaceVertices + TopVertices);
    EXPECT_FALSE(PillarShown(node, 2));
    node.Toggle(false);
    EXPECT_EQ(node.Shown(), node.Large());
    EXPECT_TRUE(PillarShown(node, 2));
}

TEST_F(Walls, AMissingMeshKindLeavesTheArmOutWithAnError) {
    Platform::LogCapture log;
    BuildingEntity& window = Wall({0.0f, 0.0f, 0.0f}, 0.0f, 0, EStructureMesh::WindowA);
    Draw(window);
    // At least one and not exactly one, because the missing arm is met again at the other end.
    ASSERT_GE(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().front().text.find(window.name().Value), std::string::npos);
    EXPECT_NE(log.Lines().front().text.find("WindowA"), std::string::npos);
    // The centre is still drawn.
    EXPECT_EQ(Vertices(NodeAt(1.0f, 0.0f)), 3 * FaceVertices + TopVertices);
}

// Placing pieces redraws their nodes; a removed piece is taken out and its nodes drawn without it.
TEST_F(Walls, PlacingAndRemovingDoorsRedrawsTheirNodes) {
    // Qualified because the fixture's own database, the mesh lists, hides the building catalogue
    // of the base.
    BuildingWorld::database->BuildingSettings.DynamicMeshSettings = {
        {BuildingId("Door"), {1, 0, 2}, 0, EBuildingDynamicMeshType::Door, EStructureMesh::DoorA}};
    MeshBuilderSystem system{{building, drawer}};
    DestroyMeshCommand command{{drawer}};
    Platform::Nav::ActiveNavigation navigation;
    BuildingDestroySystem destroy{{building, navigation, {&command}}};
    // Places a door without asking for a verdict, then runs both systems once in the order they
    // need: draw first, destroy after.
    const auto place = [&](float x) -> BuildingEntity& {
        BuildingEntity& door = factory.Create(BuildingId("Door"), Vector3{x, 0.0f, 0.0f}, 0.0f);
        BuildingExtensions::ApplyNoCheck(building, door);
        system.Execute();
        destroy.Execute();
        return door;
    };
    place(0.0f);
    BuildingEntity& second = place(2.0f);
    // Doors at 0 and 2 have ends at -1, 1 and 1, 3. The shared end at 1 makes three nodes, not
    // four.
    ASSERT_EQ(Nodes(), 3u);
    EXPECT_EQ(Vertices(NodeAt(1.0f, 0.0f)), 2 * ArmVertices + 2 * FaceVertices + TopVertices);

    // The state and both flags are set by hand, and one round of the systems must then take the
    // door out. The shared node falls back from 37 vertices to the 36 of a free end.
    second.ReplaceBuildingState(EBuildingState::Destroying);
    second.isDestroyed(true);
    second.isRemoveBuilding(true);
    system.Execute();
    destroy.Execute();
    EXPECT_EQ(Nodes(), 3u);
    EXPECT_EQ(Vertices(NodeAt(1.0f, 0.0f)), ArmVertices + 3 * FaceVertices + TopVertices);
    EXPECT_EQ(NodeAt(3.0f, 0.0f)->Shown(), nullptr);
}

TEST(CrossMask, CentreOfEveryMask) {
    using enum EStructureMesh;
    // The index is the mask, one bit per side, and each next bit turns the shape by 90 degrees: 1,
    // 2, 4 and 8 are ends at 0, 90, 180 and 270. Bits two apart are opposite sides, so 5 and 10
    // are straight, while neighbouring bits such as 3 or 6 make a corner.
    const std::array<std::pair<EStructureMesh, float>, 16> expected{{
        {None, 0.0f},
        {WallEnd, 0.0f},
        {WallEnd, 90.0f},
        {WallCornerInner, 0.0f},
        {WallEnd, 180.0f},
        {WallStraight, 270.0f},
        {WallCornerInner, 90.0f},
        {WallCrossT, 90.0f},
        {WallEnd, 270.0f},
        {WallCornerInner, 270.0f},
        {WallStraight, 0.0f},
        {WallCrossT, 0.0f},
        {WallCornerInner, 180.0f},
        {WallCrossT, 270.0f},
        {WallCrossT, 180.0f},
        {WallCrossX, 0.0f},
    }};
    for (std::int32_t mask = 0; mask < 16; ++mask)
        EXPECT_EQ(CrossMask::GetCenter(mask), expected[static_cast<std::size_t>(mask)]) << mask;
    // Masks outside 0 to 15 give None and do not read past the table.
    EXPECT_EQ(CrossMask::GetCenter(16).first, None);
    EXPECT_EQ(CrossMask::GetCenter(-1).first, None);
}

TEST(WallUv, WrapsIntoThreeUnits) {
    // The range includes 0 but not 3, so 3.0 becomes 0. Negative values must wrap upwards, as -3.5
    // + 6 = 2.5; a plain remainder would keep the sign.
    const std::array<std::pair<float, float>, 5> cases{
        {{-3.5f, 2.5f}, {-0.1f, 2.9f}, {0.0f, 0.0f}, {2.9f, 2.9f}, {3.0f, 0.0f}}};
    for (const auto& [value, wrapped] : cases) EXPECT_NEAR(WrapUv(value), wrapped, 1e-5f) << value;
}

TEST(WallUv, BakingMovesIntoTheTileWithAndWithoutTheFlip) {
    Mesh mesh;
    mesh.name = "Face";
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.uv = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 1.0f}};
    mesh.SetTriangles(std::array<std::int32_t, 3>{0, 1, 2}, 0);
    // Column 1, row 2, tiles an eighth of the atlas wide: U 0.25 becomes (0.25 + 1) * 0.125.
    const auto plain = MeshExtensions::BakeUvToAtlas(mesh, 1.0f, 2.0f, 0.125f, false);
    EXPECT_FLOAT_EQ(plain->uv[0].x, 1.25f * 0.125f);
    EXPECT_FLOAT_EQ(plain->uv[1].x, 1.75f * 0.125f);
    EXPECT_FLOAT_EQ(plain->uv[0].y, 2.5f * 0.125f);
    // Mirrored: 0.75, 0.25, 0.5, shifted by the least to 0.5, 0, 0.25.
    const auto flipped = MeshExtensions::BakeUvToAtlas(mesh, 1.0f, 2.0f, 0.125f, true);
    EXPECT_FLOAT_EQ(flipped->uv[0].x, 1.5f * 0.125f);
    EXPECT_FLOAT_EQ(flipped->uv[1].x, 1.0f * 0.125f);
    EXPECT_FLOAT_EQ(flipped->uv[2].x, 1.25f * 0.125f);
    // The source mesh has no normals; the baked one must still have one for each vertex.
    EXPECT_EQ(flipped->normals.size(), 3u);
}

TEST(WallUv, PerSubMeshOffsetsAndTooFewOffsetsAreRefused) {
    const auto mesh = Made("Three", 3, 3);
    const std::array<Vector2, 3> offsets{{{0.0f, 4.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}}};
    // One offset per sub-mesh. The result holds three vertices for each in turn, so uv[3] is the
    // first vertex of the second sub-mesh and uv[7] the second vertex of the third, at U 0.25 + 2.
    const auto baked = MeshExtensions::BakeUvToAtlas(*mesh, offsets, 0.5f);
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->name, "Combined");
    ASSERT_EQ(baked->uv.size(), 9u);
    EXPECT_FLOAT_EQ(baked->uv[0].y, 4.5f * 0.5f);
    EXPECT_FLOAT_EQ(baked->uv[3].x, 1.0f * 0.5f);
    EXPECT_FLOAT_EQ(baked->uv[7].x, (2.0f + 0.25f) * 0.5f);

    Platform::LogCapture log;
    // Two offsets for three sub-meshes: nothing is baked, and the error names the mesh.
    EXPECT_EQ(MeshExtensions::BakeUvToAtlas(*mesh, std::span(offsets).first(2), 0.5f), nullptr);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().front().text.find("Three"), std::string::npos);
}

TEST(WallCentre, MisuseIsRefused) {
    DynamicMeshListDatabase database = Meshes();
    MeshFactory meshes{{database}};
    DynamicWallCenterBuilder builder;
    // Gives the text of the exception, or "none" if the call went through, so each refusal can be
    // compared in one line.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const Platform::Exception& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    EXPECT_EQ(message([&] { builder.AddWall({}, 0.0f, meshes.LargeMeshes()); }), "Begin first");
    EXPECT_EQ(message([&] { builder.Apply(meshes.LargeMeshes()); }), "Begin first");
    builder.Begin({0.0f, 0.0f});
    EXPECT_EQ(message([&] { builder.Begin({0.0f, 0.0f}); }), "Apply first");
    // The refused second Begin left the builder open, so work goes on here. The one wall adds a
    // single face, and a negative angle is accepted.
    builder.AddWall({}, -90.0f, meshes.LargeMeshes());
    const auto centre = builder.Apply(meshes.LargeMeshes());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->name, "Combined");
    EXPECT_EQ(centre->vertices.size(), FaceVertices + TopVertices);
    // Apply closes the builder, which is then ready for the next Begin.
    EXPECT_FALSE(builder.IsOpen());
}

TEST(WallCentre, TheHalfSideIsMirroredOnce) {
    DynamicMeshListDatabase database = Meshes();
    MeshFactory meshes{{database}};
    const Mesh& flipped = *meshes.LargeMeshes().HalfSideFlipped;
    // 0, 0.25, 0.5, 0.75 mirrored and shifted: 0.75, 0.5, 0.25, 0.
    EXPECT_FLOAT_EQ(flipped.uv[0].x, 0.75f);
    EXPECT_FLOAT_EQ(flipped.uv[3].x, 0.0f);
    // The mirrored copy is a mesh of its own; the plain half side stays the very mesh of the
    // database.
    EXPECT_EQ(meshes.LargeMeshes().HalfSide, database.Center.HalfSide);
}

TEST_F(Walls, SettingAWallsStateRedrawsItsNodesAndPlatformsAreLeftAlone) {
    MeshBuilderSystem system{{building, drawer}};
    BuildingEntity& wall = Wall({0.0f, 0.0f, 0.0f}, 0.0f);
    BuildingEntity& floor = Wall({0.0f, 0.0f, 6.0f}, 0.0f, 0, EStructureMesh::Platform);
    floor.ReplaceDynamicMeshSettings(EBuildingDynamicMeshType::Platform, EStructureMesh::Platform);
    // The platform is the only piece given a state before the first run, so 0 nodes shows that it
    // was skipped. The wall is already in the octree but has no state yet, and that alone draws
    // nothing.
    floor.ReplaceBuildingState(EBuildingState::Complete);
    system.Execute();
    EXPECT_EQ(Nodes(), 0u);
    wall.ReplaceBuildingState(EBuildingState::UnderConstruction);
    system.Execute();
    EXPECT_EQ(Nodes(), 2u);
    EXPECT_EQ(Vertices(NodeAt(1.0f, 0.0f)), ArmVertices + 3 * FaceVertices + TopVertices);
}

TEST(WallUv, ArmFacesByOrientationAndAxis) {
    struct Case {
        float orientation;
        float axis;
        float u;
    };
    // At t = 0.9: Neg(t) = 1 - W(t + s)/3 mod 1, Pos(t) = W(t + s)/3.
    const std::array<Case, 4> cases{
        {{1.0f, -1.0f, 0.7f}, {1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 0.4f}, {-1.0f, 1.0f, 0.3f}}};
    for (const Case& c : cases)
        EXPECT_NEAR(BuildingDrawer::FaceU(0.9f, c.orientation, c.axis), c.u, 1e-5f) << c.orientation << " " << c.axis;
}

TEST(WallCentre, FaceUsFollowTheTurnAndTheNodesPlace) {
    DynamicMeshListDatabase database = Meshes();
    MeshFactory meshes{{database}};
    DynamicWallCenterBuilder builder;
    // The mirrored half side's first vertex has U 0.75; the first half face then the second.
    struct Case {
        float angle;
        float first;
        float second;
    };
    // The node is at x = 0.5, z = 1. The two half faces start 0.1 apart along the wall's face: 0.9
    // then 1.0 for z, 0.4 then 0.5 for x, and 1.1 then 1.0 when descending, where the value is
    // also mirrored.
    const std::array<Case, 3> cases{{
        {0.0f, WrapUv(0.9f) / 3.0f, WrapUv(1.0f) / 3.0f},                 // z, ascending
        {90.0f, WrapUv(0.4f) / 3.0f, WrapUv(0.5f) / 3.0f},                // x, ascending
        {180.0f, 1.0f - WrapUv(1.1f) / 3.0f, 1.0f - WrapUv(1.0f) / 3.0f}, // z, descending
    }};
    for (const Case& c : cases) {
        builder.Begin({0.5f, 1.0f});
        builder.AddWall({Platform::Vector2Int{2, 3}, 0}, c.angle, meshes.LargeMeshes());
        const auto centre = builder.Apply(meshes.LargeMeshes());
        ASSERT_EQ(centre->uv.size(), FaceVertices + TopVertices);
        // For angle 0 this is (0.75 + 0.3 + 2) * 0.125 = 0.38125, with 2 as the tile's column. A
        // half face has 4 vertices, so index 4 below opens the second one.
        EXPECT_NEAR(centre->uv[0].x, (0.75f + c.first + 2.0f) * 0.125f, 1e-5f) << c.angle;
        EXPECT_NEAR(centre->uv[4].x, (0.75f + c.second + 2.0f) * 0.125f, 1e-5f) << c.angle;
        EXPECT_NEAR(centre->uv[0].y, (0.5f + 3.0f) * 0.125f, 1e-5f) << c.angle;
    }
}

TEST(WallAuthoring, TheToolsBakeIntoTheTiles) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& root = host.CreateObject("Template");
    const auto source = Made("Three", 3, 3);
    std::vector<Platform::Engine::MeshFilter*> holders;
    for (int i = 0; i < 4; ++i)
        holders.push_back(&root.CreateChild("Holder").AddBehaviour<Platform::Engine::MeshFilter>());

    auto& atlas = root.AddBehaviour<AtlasUvBehaviour>();
    atlas._source = source;
    // This tool counts rows from the other end of the atlas: row r is baked as 7 - r, so 7 becomes
    // 0 and 2 becomes 5.
    atlas._offsets = {{0.0f, 7.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}};
    atlas._result = holders[0]->Owner().GetBehaviourRefTo(*holders[0]);
    atlas.Execute();
    ASSERT_NE(holders[0]->mesh, nullptr);
    EXPECT_EQ(holders[0]->mesh->name, "Combined");
    EXPECT_FLOAT_EQ(holders[0]->mesh->uv[0].y, (0.5f + 0.0f) * 0.125f); // row 7 becomes 0
    EXPECT_FLOAT_EQ(holders[0]->mesh->uv[3].y, (0.5f + 5.0f) * 0.125f);

    auto& helper = root.AddBehaviour<WallHelperBehaviour>();
    helper._source = source;
    // Here the rows are taken as they stand, unlike in the tool above: row 4 stays 4.
    helper._offsets = {{0, 4}, {1, 2}, {2, 2}};
    for (Platform::Engine::MeshFilter* holder : holders)
        helper._filters.push_back(holder->Owner().GetBehaviourRefTo(*holder));
    // The first holder is handed to this tool too, so the atlas result had to be checked before
    // this call. The first three filters get one sub-mesh each and the fourth all three combined,
    // hence its 9 UVs.
    helper.Execute();
    EXPECT_FLOAT_EQ(holders[1]->mesh->uv[1].x, (0.25f + 1.0f) * 0.125f);
    EXPECT_FLOAT_EQ(holders[2]->mesh->uv[1].y, (0.5f + 2.0f) * 0.125f);
    ASSERT_EQ(holders[3]->mesh->uv.size(), 9u);
    EXPECT_FLOAT_EQ(holders[3]->mesh->uv[0].y, (0.5f + 4.0f) * 0.125f);
}

// The game draws its walls with the meshes it ships: every wall-like piece of the shipped catalogue
// finds its kind in both lists, each arm with the top strip and the two faces the baking offsets.
TEST(ShippedWallMeshes, EveryWallLikePieceOfTheCatalogueFindsItsArmInBothLists) {
    // The content folder is a macro that the build has to define; the test reads the real
    // catalogue from it.
    const auto catalogue = BuildingsDatabaseAsset::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "building" /
                                                        BuildingsDatabaseAsset::FileName);
    const auto meshes = ShippedWallMeshes();
    int walls = 0;
    for (const BuildingDynamicMeshSettings& settings : catalogue->BuildingSettings.DynamicMeshSettings) {
        // Platforms are not drawn as wall nodes, so they need no arm in the lists.
        if (settings.StructureMesh == EStructureMesh::Platform) continue;
        ++walls;
        SCOPED_TRACE(settings.Id.Value());
        for (const MeshRef& arm :
             {meshes->List.Find(settings.StructureMesh), meshes->SmallList.Find(settings.StructureMesh)}) {
            ASSERT_NE(arm, nullptr);
            // Baking needs an offset for each sub-mesh, so an arm with a different count would not
            // match the offsets for its strip and faces.
            EXPECT_EQ(arm->SubMeshCount(), 3u);
        }
    }
    // Without this an empty catalogue would pass, as the loop would check nothing.
    EXPECT_GE(walls, 2) << "the wall and the door";
}

} // namespace

} // namespace WallMeshesTest
