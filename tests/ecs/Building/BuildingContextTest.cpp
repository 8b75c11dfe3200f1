// The Building context: its components in index order, its unique singletons with their messages,
// the look-ups that answer empty sets, and the hand-written members of its components.

#include "ecs/Building/BuildingContext.h"

#include "ecs/Building/BuildingMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/FinishedContextChecks.h"
#include "world/building/keys/BuildingReferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace BuildingContextTest {
namespace {

using namespace Ecs::Building;

// The expected names by index, from AdditionalBuilding at 0 to Rotation at 62. A component put in
// or taken out shifts the index of those after it, so the limits in BuildingNamespaceAt and the
// numbers in the order test have to change with this list.
const std::vector<std::string> kBuildingOrder = {"AdditionalBuilding",
                                                 "AdditionalMask",
                                                 "Bounds",
                                                 "BoundsMask",
                                                 "BuildingAtlas",
                                                 "BuildingAtlases",
                                                 "BuildingConstruction",
                                                 "BuildingId",
                                                 "BuildingMode",
                                                 "BuildingRepresentationMode",
                                                 "BuildingsDefaultPosition",
                                                 "BuildingSettings",
                                                 "BuildingSource",
                                                 "BuildingsPreviousPosition",
                                                 "BuildingState",
                                                 "BuildingType",
                                                 "Builtin",
                                                 "BurstParticles",
                                                 "CameraFocus",
                                                 "CameraLimits",
                                                 "CheatsEnabled",
                                                 "Children",
                                                 "ClearResources",
                                                 "Cursor",
                                                 "Displaceable",
                                                 "DoorCollider",
                                                 "DoorColliderTimestamp",
                                                 "DoorRotation",
                                                 "DynamicMeshSettings",
                                                 "DynamicRenderers",
                                                 "FailingReason",
                                                 "GridSize",
                                                 "GroundMask",
                                                 "MeshesOctree",
                                                 "MountType",
                                                 "Movable",
                                                 "NavmeshCut",
                                                 "Octree",
                                                 "Positions",
                                                 "PreviousBuilding",
                                                 "RaycastOffset",
                                                 "RemoveBuilding",
                                                 "RemoveType",
                                                 "Renderers",
                                                 "Rotatable",
                                                 "Snapshot",
                                                 "Structure",
                                                 "StructureTarget",
                                                 "SurfaceOffset",
                                                 "TextureIndex",
                                                 "Unselectable",
                                                 "UpdateNavmesh",
                                                 "Upgradeable",
                                                 "VisualRootTransform",
                                                 "WallSupport",
                                                 "Destroyed",
                                                 "Id",
                                                 "Name",
                                                 "Behaviour",
                                                 "Locked",
                                                 "Npc",
                                                 "Position",
                                                 "Rotation"};

// Gives the namespace expected at an index of kBuildingOrder. The tests run upwards, so each needs
// only its upper limit: 0 to 54, 55, 56 to 57, 58 to 60, and the rest. Index 57, for example,
// fails the first two and stops at the third, giving Ecs for Name.
std::string BuildingNamespaceAt(std::size_t index) {
    if (index <= 54) return "Ecs.Building";
    if (index == 55) return "Ecs.Games";
    // Id and Name sit directly in Ecs, yet fall between Ecs.Games and Ecs.Structures, because the
    // sort goes by the full class name: Ecs.Id and Ecs.Name come after Ecs.G and before Ecs.S.
    if (index <= 57) return "Ecs";
    if (index <= 60) return "Ecs.Structures";
    return "Ecs.Views";
}

TEST(BuildingOrder, EveryComponentStandsWhereItsFullClassNamePutsIt) {
    Support::Ecs::ExpectFinishedOrder<BuildingComponentsLookup>(kBuildingOrder, BuildingNamespaceAt);
    EXPECT_EQ(BuildingComponentsLookup::TotalComponents, 63);
    EXPECT_EQ(BuildingComponentsLookup::componentNames().front(), "AdditionalBuilding");
    EXPECT_EQ(BuildingComponentsLookup::componentNames().back(), "Rotation");
    // These two positions show that the order ignores case. BuildingsDefaultPosition stands at 10,
    // ahead of BuildingSettings at 11, because d sorts before e. A case-sensitive sort would put
    // the capital S of BuildingSettings first. In the same way BuildingsPreviousPosition at 13
    // follows BuildingSource at 12.
    EXPECT_EQ(BuildingComponentsLookup::BuildingsDefaultPosition, 10);
    EXPECT_EQ(BuildingComponentsLookup::BuildingsPreviousPosition, 13);
    // WallSupport is the last component of Ecs.Building, so its index is the first limit in
    // BuildingNamespaceAt.
    EXPECT_EQ(BuildingComponentsLookup::WallSupport, 54);
    EXPECT_EQ(BuildingComponentsLookup::Position, 61);
}

TEST(BuildingOrder, TheReportShowsBuildingCompleteWithItsSevenIndices) {
    Support::Ecs::ExpectCompleteInReport("Building", 63, 7);
}

// The eight interfaces belong to the entries at 55 to 62, the components from outside
// Ecs.Building. Code written against them can take a building entity, and losing one breaks the
// build here.
static_assert(std::is_base_of_v<Ecs::Games::IDestroyedEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::IIdEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::INameEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IBehaviourEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::ILockedEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::INpcEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IPositionEntity, BuildingEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IRotationEntity, BuildingEntity>);

TEST(BuildingContext, ANewContextIsEmpty) {
    BuildingContext building;
    EXPECT_EQ(building.contextInfo().name, "Building");
    EXPECT_EQ(std::string(BuildingAttribute::name), "Building");
    EXPECT_EQ(building.totalComponents(), 63);
    EXPECT_EQ(building.count(), 0);
    EXPECT_FALSE(building.hasCursor());
    EXPECT_FALSE(building.isCheatsEnabled());
    // Asking for the holder of an absent singleton gives null instead of throwing, so callers can
    // test the pointer.
    EXPECT_EQ(building.octreeEntity(), nullptr);
    EXPECT_EQ(building.buildingModeEntity(), nullptr);
}

// Runs the same steps for each singleton in a table: set once, set again, then compare the
// exception's message and hint in full. A change to the wording of either has to be made here too.
TEST(BuildingContext, SettingAPresentSingletonThrowsItsMessageAndHint) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // context they act on is passed in.
        void (*set)(BuildingContext&);
        const char* message;
        const char* hint;
    };
    const Case cases[] = {
        {"BuildingMode", [](BuildingContext& c) { c.SetBuildingMode(EBuildingMode::None); },
         "Could not set BuildingMode!\nBuilding already has an entity with Ecs.Building.BuildingModeComponent!",
         "You should check if the context already has a buildingModeEntity before setting it or use "
         "context.ReplaceBuildingMode()."},
        {"Octree",
         [](BuildingContext& c) {
             c.SetOctree(std::make_shared<BuildingOctree>(1.0f, Platform::Vector3{}, 1.0f, 1.0f));
         },
         "Could not set Octree!\nBuilding already has an entity with Ecs.Building.OctreeComponent!",
         "You should check if the context already has a octreeEntity before setting it or use "
         "context.ReplaceOctree()."},
        {"Cursor",
         [](BuildingContext& c) {
             c.SetCursor(Platform::Vector3{1, 2, 3});
         },
         "Could not set Cursor!\nBuilding already has an entity with Ecs.Building.CursorComponent!",
         "You should check if the context already has a cursorEntity before setting it or use "
         "context.ReplaceCursor()."},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure report, since the checks below are the same lines for
        // each case.
        SCOPED_TRACE(c.name);
        // Each case gets its own context, so a singleton left by one case cannot affect the count
        // or the exception of the next.
        BuildingContext building;
        // The first set stands outside the try block, so an exception from it fails the test
        // instead of passing for the expected one.
        c.set(building);
        try {
            c.set(building);
            // Reached only when the second set returns normally; without it a set that silently
            // succeeded could slip past the catch block's checks.
            ADD_FAILURE() << "the second set did not throw";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Hint(), c.hint);
        }
        // The refused set must leave no extra entity behind: one holder before, one after.
        EXPECT_EQ(building.count(), 1);
    }
}

TEST(BuildingContext, ReplaceKeepsTheHolderAndRemoveDestroysItWithEverythingOnIt) {
    BuildingContext building;
    building.ReplaceBuildingMode(EBuildingMode::Standby); // no holder yet: one is made
    BuildingEntity* mode = building.buildingModeEntity();
    ASSERT_NE(mode, nullptr);
    // One entity now holds the mode and the octree, and the next line adds the cheats flag. The
    // singletons share a holder, so whatever destroys it for one of them takes the others along.
    mode->AddOctree(std::make_shared<BuildingOctree>(1.0f, Platform::Vector3{}, 1.0f, 1.0f));
    mode->isCheatsEnabled(true);
    // A bystander that holds no singleton. It shows that removals reach only the holder, and it
    // accounts for one entity in the counts below.
    BuildingEntity* piece = building.CreateEntity();
    building.ReplaceBuildingMode(EBuildingMode::Edit);
    // The replacement changes the value in place on the same entity. Had it made a new holder,
    // pointers to the old one would go stale and the octree and flag would no longer be found
    // beside the mode.
    EXPECT_EQ(building.buildingModeEntity(), mode);
    EXPECT_EQ(building.buildingMode().Value, EBuildingMode::Edit);
    EXPECT_EQ(building.octreeEntity(), mode);
    EXPECT_EQ(building.cheatsEnabledEntity(), mode);
    EXPECT_TRUE(building.isCheatsEnabled());

    // Clearing the flag on the entity keeps the entity; clearing it through the context does not.
    mode->isCheatsEnabled(false);
    // The holder and the bystander are both still there, though the flag is gone.
    EXPECT_EQ(building.count(), 2);
    // The flag is raised again so that the context has a holder to clear in the next step.
    mode->isCheatsEnabled(true);
    // This destroys the holder, so the count falls from 2 to 1 and the octree goes with it. The
    // pointer mode must not be used from here on.
    building.isCheatsEnabled(false);
    EXPECT_EQ(building.count(), 1);
    EXPECT_EQ(building.octreeEntity(), nullptr);

    // Set is allowed again because the earlier octree went with its holder; otherwise it would
    // throw as in the test above.
    building.SetOctree(std::make_shared<BuildingOctree>(1.0f, Platform::Vector3{}, 1.0f, 1.0f));
    building.octreeEntity()->AddBuildingMode(EBuildingMode::None);
    // Removing the octree through the context also loses the building mode added beside it, since
    // the whole entity goes.
    building.RemoveOctree();
    EXPECT_EQ(building.octreeEntity(), nullptr);
    EXPECT_FALSE(building.hasBuildingMode());
    EXPECT_EQ(building.count(), 1);
    // The count of 1 alone would not tell which entity survived; this shows it is the bystander.
    EXPECT_TRUE(building.HasEntity(piece));
}

TEST(BuildingContext, LookUpsOfKeysNoPieceHasAreEmptySets) {
    BuildingContext building;
    // The indices are set up before the wall is made and before any look-up.
    building.InitializeEntityIndices();
    BuildingEntity* wall = building.CreateEntity();
    // The wall fills the indices for id, type, construction and target with one key each, so the
    // empty results below come from asking for a different key and not from an index without
    // entries.
    wall->AddBuildingId(BuildingId("Wall.Wood"));
    wall->AddBuildingType(EBuildingType::Structure);
    wall->AddBuildingConstruction(EBuildingConstruction::Wall);
    wall->AddStructureTarget(InstanceId(7));
    EXPECT_TRUE(GetEntitiesWithBuildingId(building, BuildingId("Forge")).Empty());
    EXPECT_TRUE(GetEntitiesWithBuildingType(building, EBuildingType::Station).Empty());
    EXPECT_TRUE(GetEntitiesWithBuildingConstruction(building, EBuildingConstruction::Door).Empty());
    EXPECT_TRUE(GetEntitiesWithStructureTarget(building, InstanceId(8)).Empty());
    // No entity here has an Npc component at all, so this covers an index that holds nothing.
    EXPECT_TRUE(GetEntitiesWithNpc(building, Ecs::Npc::NpcId("Trader")).Empty());
    // The counter-check: the same look-ups with the wall's own keys find exactly one entity.
    EXPECT_EQ(GetEntitiesWithBuildingId(building, BuildingId("Wall.Wood")).Count(), 1);
    EXPECT_EQ(GetEntitiesWithStructureTarget(building, InstanceId(7)).Count(), 1);
    // The look-up by name returns a single entity rather than a set, so a miss is null and the
    // caller has to check for it.
    EXPECT_EQ(GetEntityWithName(building, "Earth"), nullptr);
}

TEST(BuildingComponents, LabelsAreTheNameOrTheirFormat) {
    BuildingContext building;
    BuildingEntity* e = building.CreateEntity();
    e->AddBuildingId(BuildingId("Wall"));
    e->AddRemoveType(ERemoveBuildingType::Destroy);
    // The values do not matter for the label, which is fixed text for this component.
    e->AddCameraLimits(CameraLimit{}, CameraLimit{});
    e->AddPreviousBuilding(BuildingId::None());
    e->AddFailingReason(EBuildingFailingReason::Success, EBuildingFailingReason::Success, EGroundMask::Air);
    e->AddBuildingState(EBuildingState::Complete);
    e->isCheatsEnabled(true);
    struct Row {
        int index;
        const char* label;
    };
    // Each element names its type so that the braces form a list of Row; the list lives until the
    // loop ends. The rows cover bracketed values (BuildingId, RemoveType), texts that differ from
    // the index constant (CameraLimits, PreviousBuilding) and bare names that leave out the stored
    // value (FailingReason, BuildingState).
    for (const Row& row : {Row{BuildingComponentsLookup::BuildingId, "BuildingId[Wall]"},
                           Row{BuildingComponentsLookup::RemoveType, "RemoveType[Destroy]"},
                           Row{BuildingComponentsLookup::CameraLimits, "CameraAdditiveLimit"},
                           Row{BuildingComponentsLookup::PreviousBuilding, "Previous"},
                           Row{BuildingComponentsLookup::FailingReason, "FailingReason"},
                           Row{BuildingComponentsLookup::BuildingState, "BuildingState"},
                           Row{BuildingComponentsLookup::CheatsEnabled, "CheatsEnabled"}}) {
        EXPECT_EQ(e->GetComponent(row.index)->ToString(""), row.label);
    }
}

// The rows cover both verdicts good, each one bad alone, and both still unchecked. A verdict not
// checked yet counts as no success, so a piece cannot pass before its checks have run.
TEST(BuildingComponents, AFailingReasonIsASuccessOnlyWhenBothVerdictsAre) {
    using R = EBuildingFailingReason;
    struct Row {
        R collisions;
        R resources;
        bool success;
    };
    BuildingContext building;
    BuildingEntity* e = building.CreateEntity();
    for (const Row& row : {Row{R::Success, R::Success, true}, Row{R::Success, R::FailedDueLimit, false},
                           Row{R::FailedDuePlacement, R::Success, false},
                           Row{R::FailedDueNotCheckedYet, R::FailedDueNotCheckedYet, false}}) {
        // On the first row the component is not there yet, so Replace also has to work as an add.
        // The ground mask stays the same throughout, leaving the two verdicts as the only thing
        // that varies.
        e->ReplaceFailingReason(row.collisions, row.resources, EGroundMask::Air);
        EXPECT_EQ(e->failingReason().IsSuccess(), row.success)
            << ToString(row.collisions) << " " << ToString(row.resources);
    }
}

TEST(BuildingComponents, ADoorLeafHoldsThenSwingsBackToRest) {
    BuildingContext building;
    BuildingEntity* door = building.CreateEntity();
    // The push starts at time 10 with an angle of 80. The id does not enter into the expected
    // angles.
    door->AddDoorColliderTimestamp(10.0f, 80.0f, InstanceId(3));
    struct Row {
        float elapsed;
        float angle;
    };
    // Held at 0.4 s; half-way through the swing at 0.75 s, 1 - 0.5² of the push; at rest after 1 s.
    for (const Row& row : {Row{0.0f, 80.0f}, Row{0.4f, 80.0f}, Row{0.75f, 60.0f}, Row{1.2f, 0.0f}})
        EXPECT_NEAR(door->doorColliderTimestamp().Current(10.0f + row.elapsed), row.angle, 1e-3f) << row.elapsed;
}

TEST(BuildingComponents, ConversionsGiveTheMainField) {
    BuildingContext building;
    BuildingEntity* e = building.CreateEntity();
    e->AddBuildingType(EBuildingType::Station);
    e->AddGroundMask(EGroundMask::Platform);
    e->AddSurfaceOffset(0.05f);
    // The snapshot groups a position and a rotation, so its conversion below gives the whole
    // struct, from which Rotation is then read.
    e->AddSnapshot(BuildingSnapshot{{1, 2, 3}, 90});
    e->AddStructureTarget(InstanceId(4));
    EXPECT_EQ(static_cast<EBuildingType>(e->buildingType()), EBuildingType::Station);
    EXPECT_EQ(static_cast<EGroundMask>(e->groundMask()), EGroundMask::Platform);
    // A float comparison with tolerance is used for the offset, while the enums and the id are
    // compared exactly.
    EXPECT_FLOAT_EQ(static_cast<float>(e->surfaceOffset()), 0.05f);
    EXPECT_EQ(static_cast<const BuildingSnapshot&>(e->snapshot()).Rotation, 90.0f);
    EXPECT_EQ(static_cast<const InstanceId&>(e->structureTarget()), InstanceId(4));
}

// TryRemove reports an absent component by returning false. An exception would fail this test, so
// callers may use it without asking first whether the component is there.
TEST(BuildingComponents, TryRemoveOfAMissingComponentIsFalse) {
    BuildingContext building;
    BuildingEntity* piece = building.CreateEntity();
    EXPECT_FALSE(piece->TryRemoveVisualRootTransform());
    EXPECT_FALSE(piece->TryRemoveNavmeshCut());
}

} // namespace

} // namespace BuildingContextTest
