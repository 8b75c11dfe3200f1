// The placement geometry: grid steps and rounding, the wall lattice, snapping the cursor piece,
// the downward probes, the placement rules and the support graph the octree keeps.

#include "BuildingWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/keys/EMountType.h"
#include "world/building/placement/BoundsExtensions.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/OctreeExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PlacementTest {
namespace {

using namespace Ecs::Building;
using Platform::Bounds;
using Platform::Vector3;
using Support::Building::BuildingWorld;

using Nodes = std::vector<BoundsMaskExpressionNode>;

BoundsMask Box(const Vector3& centre, EGroundMask kind, const Vector3& extents = {0.1f, 0.1f, 0.1f}) {
    return BoundsMask{{centre, extents}, kind, {}};
}

bool NearlyEqual(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

std::size_t Logged(const Platform::LogCapture& log, const std::string& part) {
    std::size_t count = 0;
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) ++count;
    return count;
}

struct Placement : ::testing::Test, BuildingWorld {
    Placement() : earth(BuildingExtensions::CreateEarth(building)) {}

    BuildingOctree& Octree() { return *building.octree().Reference; }

    // A piece without a view: its box in its own frame, the kind it offers and its rules.
    BuildingEntity& Piece(const Vector3& at, const Bounds& body, EGroundMask offers, Nodes rules,
                          EBuildingConstruction construction = EBuildingConstruction::Undefined, float angle = 0.0f) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddId(Gaming::InstanceIdGenerator::GetNext());
        piece.AddPosition(at);
        piece.AddRotation(angle);
        piece.AddBounds(body);
        piece.AddGroundMask(offers);
        piece.AddBoundsMask(std::make_shared<Nodes>(std::move(rules)));
        piece.AddBuildingConstruction(construction);
        piece.AddMountType(EMountType::Platform);
        piece.AddGridSize(EGridSize::Normal, EGridSize::Normal);
        piece.AddSurfaceOffset(0.0f);
        return piece;
    }

    // A 2 x 0.2 x 2 floor standing on the ground, centred at x.
    BuildingEntity& Floor(float x) {
        return Piece({x, 0.1f, 0.0f}, {{}, {1.0f, 0.1f, 1.0f}}, EGroundMask::Platform,
                     {{false, true, {Box({0.0f, -0.15f, 0.0f}, EGroundMask::Ground)}}},
                     EBuildingConstruction::Platform);
    }

    // A wall on the edge x = 1, resting on what lies under its two ends.
    BuildingEntity& Wall() {
        return Piece(
            {1.0f, 0.2f, 0.0f}, {{0.0f, 1.0f, 0.0f}, {0.05f, 0.9f, 0.05f}}, EGroundMask::Wall,
            {{false,
              true,
              {Box({-0.5f, -0.1f, 0.0f}, EGroundMask::Platform), Box({0.5f, -0.1f, 0.0f}, EGroundMask::Platform)}}},
            EBuildingConstruction::Wall);
    }

    BuildingEntity& earth;
};

TEST(PlacementGrid, StepsOfTheGridSizesAndAnUnknownOneIsOutOfRange) {
    const std::vector<std::pair<EGridSize, float>> steps = {{EGridSize::Smallest, 0.25f},  {EGridSize::Small, 0.5f},
                                                            {EGridSize::Normal, 1.0f},     {EGridSize::Large, 2.0f},
                                                            {EGridSize::ExtraLarge, 4.0f}, {EGridSize::Wall, 1.0f}};
    for (const auto& [size, step] : steps) EXPECT_EQ(BoundsExtensions::GetFloat(size), step) << ToString(size);
    EXPECT_THROW(BoundsExtensions::GetFloat(static_cast<EGridSize>(6)), Platform::Exception);
    EXPECT_THROW(BoundsExtensions::GetFloat(static_cast<EGridSize>(-1)), Platform::Exception);
}

TEST(PlacementGrid, RoundingGoesToTheNearestMultipleWithTiesToEvenAndLeavesYAlone) {
    const std::vector<std::pair<float, float>> cases = {{0.5f, 0.0f},   {1.5f, 2.0f}, {-0.5f, 0.0f},
                                                        {-1.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}};
    for (const auto& [in, out] : cases) {
        const Vector3 rounded = BoundsExtensions::RoundXZ({in, 0.37f, in}, 1.0f);
        EXPECT_EQ(rounded.x, out) << in;
        EXPECT_EQ(rounded.z, out) << in;
        EXPECT_EQ(rounded.y, 0.37f) << in;
    }
    // On a half-unit grid the tie 0.75 goes to 1.0 (the even multiple of 0.5), 0.25 to 0.
    EXPECT_EQ(BoundsExtensions::RoundXZ(EGridSize::Small, {0.75f, 0.0f, 0.25f}), (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(BoundsExtensions::RoundY(EGridSize::Small, {0.3f, 2.7f, 0.3f}), (Vector3{0.3f, 2.5f, 0.3f}));
}

TEST(PlacementGrid, CellsMoveToTheirWallSlotAndSlotsFaceAlongTheirEdge) {
    struct Case {
        Vector3 cell;
        bool isWall;
        Vector3 slot;
        float angle; // of the slot
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.0f, 1.0f}, false, {1.0f, 0.0f, 2.0f}, 0.0f},
        {{2.0f, 0.0f, 4.0f}, false, {3.0f, 0.0f, 4.0f}, 0.0f},
        {{0.0f, 0.0f, 3.0f}, true, {0.0f, 0.0f, 3.0f}, 90.0f},
        {{3.0f, 0.0f, 0.0f}, true, {3.0f, 0.0f, 0.0f}, 0.0f},
        {{-1.0f, 0.0f, -2.0f}, true, {-1.0f, 0.0f, -2.0f}, 0.0f},
        {{-2.0f, 0.0f, -1.0f}, true, {-2.0f, 0.0f, -1.0f}, 90.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoundsExtensions::IsWall(c.cell), c.isWall) << c.cell.x << "," << c.cell.z;
        EXPECT_EQ(BoundsExtensions::ToWall(c.cell), c.slot) << c.cell.x << "," << c.cell.z;
        EXPECT_EQ(BoundsExtensions::GetOrientationAngle(c.slot), c.angle) << c.cell.x << "," << c.cell.z;
    }
}

TEST(PlacementGrid, ATurnedBoxSwapsItsSidesAndMovesItsCentre) {
    const Bounds box =
        BoundsExtensions::Multiply({{1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.1f}}, {{2.0f, 0.0f, 0.0f}, 90.0f});
    EXPECT_TRUE(NearlyEqual(box.center, {2.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(NearlyEqual(box.extents, {0.1f, 1.0f, 0.5f}));
}

TEST_F(Placement, AWallGridPieceTakesItsSlotAndAngleAndItsCellHeightIsTruncatedFirst) {
    BuildingEntity& wall = Piece({0.2f, 2.7f, 3.1f}, {{}, {0.5f, 1.0f, 0.1f}}, EGroundMask::Wall, {});
    wall.ReplaceGridSize(EGridSize::Wall, EGridSize::Small);
    wall.AddCursor(wall.position().Vector);

    EXPECT_FALSE(OctreeExtensions::TryRoundPosition(building, wall));
    // Cell (0, 2, 3) is a slot along z: angle 90, and the height 2 (not 2.5, the rounding of 2.7).
    EXPECT_EQ(wall.position().Vector, (Vector3{0.0f, 2.0f, 3.0f}));
    EXPECT_EQ(wall.cursor().Position, (Vector3{0.0f, 2.0f, 3.0f}));
    EXPECT_EQ(wall.rotation().Angle, 90.0f);

    // The candidate place while dragging: a cell that is no slot follows the finger, y as it is.
    EXPECT_EQ(OctreeExtensions::GetRoundPosition(building, wall, {1.2f, 2.7f, 0.8f}), (Vector3{1.0f, 2.7f, 1.0f}));
}

TEST_F(Placement, ASnapOfUnderATenthKeepsThePositionAndOnlyMovesTheCursor) {
    BuildingEntity& piece = Piece({1.04f, 0.0f, 2.0f}, {{}, {0.5f, 0.5f, 0.5f}}, EGroundMask::Object, {});
    piece.AddCursor(piece.position().Vector);
    OctreeExtensions::TryRoundPosition(building, piece);
    EXPECT_EQ(piece.position().Vector, (Vector3{1.04f, 0.0f, 2.0f}));
    EXPECT_EQ(piece.cursor().Position, (Vector3{1.0f, 0.0f, 2.0f}));

    // Moved by 0.3, both follow the grid.
    piece.ReplacePosition({1.3f, 0.0f, 2.0f});
    OctreeExtensions::TryRoundPosition(building, piece);
    EXPECT_EQ(piece.position().Vector, (Vector3{1.0f, 0.0f, 2.0f}));

    // A piece that is not under the cursor is left alone; an unknown mount type is refused.
    piece.RemoveCursor();
    piece.ReplacePosition({1.3f, 0.0f, 2.0f});
    OctreeExtensions::TryRoundPosition(building, piece);
    EXPECT_EQ(piece.position().Vector, (Vector3{1.3f, 0.0f, 2.0f}));
    piece.ReplaceMountType(static_cast<EMountType>(7));
    EXPECT_THROW(OctreeExtensions::TryRoundPosition(building, piece), Platform::Exception);
}

TEST_F(Placement, ProbesDropOntoTheGroundOrAPlatformButNeverLower) {
    // Straight down onto the ground: its top at -0.05 raised by its surface offset 0.05.
    EXPECT_NEAR(OctreeExtensions::Raycast(Octree(), {0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 3.0f).y, 0.0f, 1e-5f);
    // Nothing within reach: the start.
    EXPECT_EQ(OctreeExtensions::Raycast(Octree(), {0.0f, 9.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 3.0f),
              (Vector3{0.0f, 9.0f, 0.0f}));

    BuildingEntity& platform = Floor(4.0f);
    OctreeExtensions::AddToWorld(building, platform);

    struct Case {
        Vector3 cursor;
        float height;
    };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f}, 0.0f},  // onto bare ground: stays at 0
        {{0.0f, 3.0f, 0.0f}, 3.0f},  // the ground is out of reach: stays at 3
        {{0.0f, 0.6f, 0.0f}, 0.6f},  // above the ground: never lowered
        {{4.0f, 0.05f, 0.0f}, 0.2f}, // onto the platform's top face
    };
    for (const Case& c : cases) {
        BuildingEntity& piece = Piece(c.cursor, {{0.0f, 0.5f, 0.0f}, {0.4f, 0.5f, 0.4f}}, EGroundMask::Object,
                                      {{false, true, {Box({0.0f, -0.1f, 0.0f}, EGroundMask::Ground)}}});
        piece.isRaycastOffset(true);
        piece.AddCursor(c.cursor);
        OctreeExtensions::TryRoundPosition(building, piece);
        EXPECT_NEAR(piece.position().Vector.y, c.height, 1e-4f) << c.cursor.x << "," << c.cursor.y;
        EXPECT_NEAR(OctreeExtensions::GetRoundPosition(building, piece, c.cursor).y, c.height, 1e-4f);
        piece.RemoveCursor();
        piece.Destroy();
    }
}

TEST_F(Placement, APieceDraggedOntoTheGroundStandsOnIt) {
    // The shipped floor's shape: its foot rests on the ground's top face, which the drop finds in
    // float arithmetic, so the two faces may be a rounding apart rather than touching.
    const std::vector<Vector3> places = {
        {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, -1.0f}, {3.0f, 0.0f, 7.0f}, {-6.0f, 0.0f, 2.0f}, {11.0f, 0.0f, -8.0f}};
    for (const Vector3& place : places) {
        BuildingEntity& piece = Piece(place, {{0.0f, 0.1f, 0.0f}, {0.5f, 0.1f, 0.5f}}, EGroundMask::Platform,
                                      {{false, true, {Box({}, EGroundMask::Ground, {0.5f, 0.05f, 0.5f})}}},
                                      EBuildingConstruction::Platform);
        piece.isRaycastOffset(true);
        // Where a drag puts it: the candidate place, dropped.
        piece.ReplacePosition(OctreeExtensions::GetRoundPosition(building, piece, place));
        EXPECT_TRUE(OctreeExtensions::CheckCollision(Octree(), piece))
            << place.x << "," << place.z << " at height " << piece.position().Vector.y;
        piece.Destroy();
    }
}

TEST_F(Placement, RulesAnyAllAndInvert) {
    BuildingEntity& platform = Floor(0.0f);
    OctreeExtensions::AddToWorld(building, platform);
    const BoundsMask found = Box({0.0f, 0.1f, 0.0f}, EGroundMask::Platform);
    const BoundsMask missing = Box({5.0f, 0.1f, 5.0f}, EGroundMask::Platform);
    const BoundsMask wrongKind = Box({0.0f, 0.1f, 0.0f}, EGroundMask::Wall);

    struct Case {
        BoundsMaskExpressionNode node;
        bool holds;
    };
    const std::vector<Case> cases = {
        {{true, true, {missing, found, wrongKind}}, false}, // Any, Invert: one box finds its kind
        {{false, true, {missing, found, wrongKind}}, true}, // Any
        {{false, false, {found, missing}}, false},          // all, one missing
        {{false, false, {found, found}}, true},             // all found
        {{false, false, {wrongKind}}, false},               // a platform is no wall: kinds by equality
        {{false, false, {}}, false},                        // no boxes
        {{true, false, {}}, true},                          // no boxes, inverted
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(OctreeExtensions::TestMask(Octree(), cases[i].node, {}), cases[i].holds) << "case " << i;
}

TEST_F(Placement, APieceStandsOnlyInFreeSpaceWhereOneOfItsRulesHolds) {
    BuildingEntity& wall = Wall();
    wall.ReplaceBoundsMask(std::make_shared<Nodes>(Nodes{{false, true, {Box({}, EGroundMask::Ground)}}}));
    wall.ReplacePosition({0.0f, 0.0f, 0.0f});
    OctreeExtensions::AddToWorld(building, wall);

    // Asking for a platform where a wall lies: rejected.
    BuildingEntity& onWall = Piece({0.0f, 2.5f, 0.0f}, {{}, {0.2f, 0.2f, 0.2f}}, EGroundMask::Object,
                                   {{false, false, {Box({0.0f, -0.55f, 0.0f}, EGroundMask::Platform)}}});
    EXPECT_FALSE(OctreeExtensions::CheckCollision(Octree(), onWall));
    // A second rule asking for the wall holds.
    onWall.boundsMask().Array->push_back({false, false, {Box({0.0f, -0.55f, 0.0f}, EGroundMask::Wall)}});
    EXPECT_TRUE(OctreeExtensions::CheckCollision(Octree(), onWall));
    // Its box overlapping the wall's: never.
    onWall.ReplacePosition({0.0f, 1.5f, 0.0f});
    EXPECT_FALSE(OctreeExtensions::CheckCollision(Octree(), onWall));

    // No rules at all: logged, and it can never stand.
    Platform::LogCapture log;
    BuildingEntity& bare = Piece({6.0f, 3.0f, 6.0f}, {{}, {0.2f, 0.2f, 0.2f}}, EGroundMask::Object, {});
    EXPECT_FALSE(OctreeExtensions::CheckCollision(Octree(), bare));
    EXPECT_EQ(Logged(log, "NO MASK"), 1u);
    EXPECT_EQ(Logged(log, "[Collision.NoMask]"), 1u);
}

TEST_F(Placement, AWallOnTwoPlatformsKeepsTheSecondWhenTheFirstIsTakenAway) {
    BuildingEntity& first = Floor(0.0f);
    BuildingEntity& second = Floor(2.0f);
    BuildingEntity& wall = Wall();
    for (BuildingEntity* piece : {&first, &second, &wall}) OctreeExtensions::AddToWorld(building, *piece);

    EXPECT_EQ(wall.wallSupport().A, first.id().Value);
    EXPECT_EQ(wall.wallSupport().B, second.id().Value);
    EXPECT_EQ(first.children().List, (std::vector<InstanceId>{wall.id().Value}));
    EXPECT_EQ(second.children().List, (std::vector<InstanceId>{wall.id().Value}));
    // The floors rest on the ground.
    EXPECT_EQ(earth.children().List, (std::vector<InstanceId>{first.id().Value, second.id().Value}));
    EXPECT_TRUE(wall.IsRetainedBy(&Octree()));

    OctreeExtensions::RemoveFromWorld(building, first);
    EXPECT_EQ(wall.wallSupport().A, second.id().Value);
    EXPECT_EQ(wall.wallSupport().B, InstanceId::None());
    EXPECT_TRUE(first.children().List.empty());
    EXPECT_EQ(earth.children().List, (std::vector<InstanceId>{second.id().Value}));
    EXPECT_FALSE(Octree().Contains(&first));
    EXPECT_FALSE(first.IsRetainedBy(&Octree()));

    // A piece under the cursor does not count as a support.
    second.AddCursor(second.position().Vector);
    EXPECT_THROW(OctreeExtensions::RefreshWallSupport(Octree(), wall), Platform::Exception);
}

TEST_F(Placement, AWallWithNoSupportIsAStrangeThing) {
    BuildingEntity& wall = Wall();
    try {
        OctreeExtensions::AddToWorld(building, wall);
        FAIL() << "a wall standing on nothing was added";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Strange things!"), std::string::npos) << error.what();
    }
}

TEST_F(Placement, RemovingAPlatformSkipsAChildThatIsGone) {
    BuildingEntity& first = Floor(0.0f);
    BuildingEntity& second = Floor(2.0f);
    BuildingEntity& wall = Wall();
    for (BuildingEntity* piece : {&first, &second, &wall}) OctreeExtensions::AddToWorld(building, *piece);
    OctreeExtensions::RemoveFromWorld(building, wall);
    first.ReplaceChildren({wall.id().Value, InstanceId(987654)});
    wall.Destroy();
    EXPECT_NO_THROW(OctreeExtensions::RemoveFromWorld(building, first));
    EXPECT_TRUE(first.children().List.empty());
}

TEST_F(Placement, TheSupportWalkStopsAtAHundredPiecesWithAnError) {
    // A column of floors each resting on the one below, entered without their supports; adding a
    // piece on top walks down the whole column.
    for (const int below : {97, 98, 140}) {
        BuildingWorld world;
        BuildingExtensions::CreateEarth(world.building);
        BuildingOctree& octree = *world.building.octree().Reference;
        std::vector<BuildingEntity*> column;
        for (int i = 0; i <= below; ++i) {
            BuildingEntity& piece = *world.building.CreateEntity();
            piece.AddId(Gaming::InstanceIdGenerator::GetNext());
            piece.AddPosition({0.0f, 0.55f + static_cast<float>(i), 0.0f});
            piece.AddRotation(0.0f);
            piece.AddBounds({{}, {0.5f, 0.4f, 0.5f}});
            piece.AddGroundMask(EGroundMask::Platform);
            piece.AddBoundsMask(std::make_shared<Nodes>(Nodes{
                {false,
                 true,
                 {Box({0.0f, -0.6f, 0.0f}, EGroundMask::Platform), Box({0.0f, -0.6f, 0.0f}, EGroundMask::Ground)}}}));
            piece.AddBuildingConstruction(EBuildingConstruction::Undefined);
            column.push_back(&piece);
        }
        for (int i = 0; i < below; ++i) OctreeExtensions::AddAndRetain(octree, *column[static_cast<std::size_t>(i)]);
        Platform::LogCapture log;
        OctreeExtensions::AddToWorld(world.building, *column.back());
        // below + 1 pieces are taken from the stack, and the ground after them.
        const bool guarded = below + 2 >= OctreeExtensions::GuardSteps;
        EXPECT_EQ(Logged(log, "Guard variable has over 99 iterations, something fishy going here."), guarded ? 1u : 0u)
            << below;
        EXPECT_EQ(Logged(log, "[OctreeExtensions.AddToWorld]"), guarded ? 1u : 0u) << below;
        EXPECT_TRUE(octree.Contains(column.back()));
        EXPECT_TRUE(octree.Stack.empty());
        EXPECT_TRUE(octree.Processed.empty());
    }
}

TEST_F(Placement, TheOctreeLetsGoOfItsPiecesWhenTheBuildingWorldEnds) {
    BuildingEntity& platform = Floor(0.0f);
    OctreeExtensions::AddToWorld(building, platform);
    // A placed piece destroyed while still in the octree stays readable until it is taken out.
    platform.Destroy();
    EXPECT_TRUE(Octree().Contains(&platform));
    EXPECT_EQ(Octree().RetainedCount(), 2u);
    std::shared_ptr<BuildingOctree> octree = building.octree().Reference;
    building.DestroyAllEntities();
    EXPECT_EQ(octree->RetainedCount(), 0u);
    EXPECT_EQ(octree->retainedEntities(), 0);
}

} // namespace

} // namespace PlacementTest
