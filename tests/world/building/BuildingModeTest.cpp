// Building mode: entering and leaving it, picking a placed piece, applying, moving, turning and
// removing the piece under the cursor, cancelling, and how the base looks by catalogue filter.

#include "BuildingWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/tasks/Scheduler.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace BuildingModeTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Support::Building::BuildingWorld;

// Keeps the force flag of each request instead of saving, so a test can tell how often a save was
// asked for and of which kind.
struct SaveRequests final : Saves::ISaveBridge {
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

// Records the pieces it was asked to apply.
struct Recording final : IApplyBuildingCommand {
    bool Accepts(BuildingEntity&) override { return true; }
    void Apply(BuildingEntity& piece) override { applied.push_back(piece.name().Value); }
    std::vector<std::string> applied;
};

// Reports each upgrade as done and notes the piece's name, so a test sees which piece the model
// passed on.
struct Upgrades final : Ecs::Building::Ui::IBuildingUpgradeController {
    bool Upgrade(BuildingEntity& piece) override {
        upgraded.push_back(piece.name().Value);
        return true;
    }
    std::vector<std::string> upgraded;
};

// Building mode with the real model and factory around recording helpers. No validity systems run
// here, so a test sets the verdicts by hand before a step that needs them.
struct Mode : ::testing::Test, BuildingWorld {
    Mode() {
        BuildingExtensions::CreateEarth(building);
        // The mode and the representation table are put on the octree's entity before a test
        // begins, and the context-wide accessors such as buildingMode() read them from there.
        building.octreeEntity()->AddBuildingMode(EBuildingMode::None);
        Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
        // Npc starts out different from the other three, so a filter that touched it by mistake
        // would show.
        table.Set(EBuildingType::Npc, EBuildingRepresentationMode::Inactive);
        for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture})
            table.Set(type, EBuildingRepresentationMode::Normal);
        building.octreeEntity()->AddBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);
    }

    EBuildingMode Current() { return building.buildingMode().Value; }

    // A new piece under the cursor that passed both verdicts.
    BuildingEntity& NewPiece(const char* id, const Vector3& at) {
        BuildingEntity& piece = factory.CreateBulked(BuildingId(id), at, 0.0f);
        // A door (it needs no wall support in a bare world) that moves and turns like a wall.
        piece.isMovable(true);
        piece.isRotatable(true);
        // A new piece starts as not checked yet, and Apply lets go only of a piece whose verdicts
        // have passed.
        BuildingExtensions::SetFailingReason(piece, EBuildingFailingReason::Success);
        return piece;
    }

    // A piece placed through the mode.
    BuildingEntity& Placed(const char* id, const Vector3& at) {
        BuildingEntity& piece = NewPiece(id, at);
        // Going through Apply gives the piece its octree entry and its snapshot, which selecting
        // and moving it rely on.
        model.Apply();
        return piece;
    }

    bool InOctree(BuildingEntity& piece) { return OctreeExtensions::OctreeOf(building).Contains(&piece); }

    Recording recording;
    // The recording command is the only one here, so applying through the model offers no next
    // piece; Runs calls the command for that directly.
    ApplyBuildingProvider provider{{{&recording}}};
    Ecs::Building::Ui::BuildingFilterPresenter filter;
    Upgrades upgrades;
    Ecs::Building::Ui::BuildingDescriptionPresenter description;
    SaveRequests saves;
    Platform::Nav::ActiveNavigation navigation;
    // Declared last, because it is built from the members above it.
    BuildingModeModel model{{building, provider, filter, upgrades, description, saves, navigation, layers}};
};

TEST_F(Mode, TheLifecycleTable) {
    int filterFired = 0;
    filter.OnCurrentBuildTypeChanged.Subscribe([&](EBuildingType) { ++filterFired; });
    model.Enter();
    EXPECT_EQ(Current(), EBuildingMode::Standby);
    // Entering fires the filter's event once, although no test code has set a filter.
    EXPECT_EQ(filterFired, 1);

    BuildingEntity& wall = NewPiece("Door", {1.0f, 0.0f, 0.0f});
    // Creating the piece has switched the mode by itself, with no call to the model.
    EXPECT_EQ(Current(), EBuildingMode::Create);
    model.Apply();
    EXPECT_EQ(Current(), EBuildingMode::Standby);
    EXPECT_FALSE(wall.hasCursor());
    EXPECT_EQ(wall.buildingState().Value, EBuildingState::Complete);
    EXPECT_TRUE(InOctree(wall));
    EXPECT_TRUE(wall.hasSnapshot());
    EXPECT_TRUE(wall.isBurstParticles());
    EXPECT_EQ(recording.applied, std::vector<std::string>{wall.name().Value});

    ASSERT_TRUE(model.SelectBuilding(wall));
    EXPECT_EQ(Current(), EBuildingMode::Edit);
    EXPECT_TRUE(wall.hasCursor());
    // Selecting a finished piece opens it again: Complete goes back to UnderConstruction until the
    // selection ends.
    EXPECT_EQ(wall.buildingState().Value, EBuildingState::UnderConstruction);
    EXPECT_FALSE(InOctree(wall)); // a displaceable piece leaves the world while selected

    model.StartMoving();
    EXPECT_EQ(Current(), EBuildingMode::Move);
    wall.ReplacePosition(Vector3{3.0f, 0.0f, 0.0f});
    model.ApplyMoving(); // not judged yet: nothing happens
    EXPECT_EQ(Current(), EBuildingMode::Move);
    BuildingExtensions::SetFailingReason(wall, EBuildingFailingReason::Success); // as the validity systems would
    model.ApplyMoving();
    EXPECT_EQ(Current(), EBuildingMode::Edit);
    // Applying a move renews the snapshot, so a later cancel goes back to (3, 0, 0) and no longer
    // to (1, 0, 0).
    EXPECT_EQ(wall.snapshot().Value.Position, (Vector3{3.0f, 0.0f, 0.0f}));

    // In Edit a cancel ends the selection and puts the piece back into the octree; in Move it
    // would only go back to Edit.
    model.ForceCancel(false);
    EXPECT_EQ(Current(), EBuildingMode::Standby);
    EXPECT_FALSE(wall.hasCursor());
    EXPECT_TRUE(InOctree(wall));
    EXPECT_EQ(recording.applied.size(), 1u); // nothing applied again by cancelling

    ASSERT_TRUE(model.SelectBuilding(wall));
    model.Remove();
    EXPECT_EQ(Current(), EBuildingMode::Standby);
    // Removal marks the piece and leaves the entity in place, which is why its components can
    // still be read here.
    EXPECT_TRUE(wall.isDestroyed());
    EXPECT_TRUE(wall.isRemoveBuilding());
    EXPECT_EQ(wall.buildingState().Value, EBuildingState::Destroying);
    EXPECT_EQ(wall.failingReason().Collisions, EBuildingFailingReason::FailedDueDestroying);

    model.Quit();
    EXPECT_EQ(Current(), EBuildingMode::None);
    // Placing, moving and removing ask for no save; the one request comes with Quit and is not
    // forced.
    EXPECT_EQ(saves.requests, std::vector<bool>{false});
}

TEST_F(Mode, QuitWhileCreatingDestroysTheNewPieceAndPaysNothing) {
    model.Enter();
    BuildingEntity& wall = NewPiece("Door", {1.0f, 0.0f, 0.0f});
    // The new piece was never applied, so leaving the mode has nothing to restore and destroys it
    // instead.
    model.Quit();
    EXPECT_EQ(Current(), EBuildingMode::None);
    EXPECT_TRUE(wall.isDestroyed());
    EXPECT_FALSE(wall.isRemoveBuilding()); // given nothing back either
    EXPECT_FALSE(wall.hasCursor());
    EXPECT_TRUE(recording.applied.empty());
}

TEST_F(Mode, AFailedVerdictKeepsThePieceUnderTheCursor) {
    model.Enter();
    BuildingEntity& wall = NewPiece("Door", {1.0f, 0.0f, 0.0f});
    // Overwrites only the collision verdict that NewPiece had passed, so one failure is enough to
    // hold the piece back.
    BuildingExtensions::SetCollisionFailingReason(wall, EBuildingFailingReason::FailedDueCollision, EGroundMask::Air);
    model.Apply();
    EXPECT_EQ(Current(), EBuildingMode::Create);
    EXPECT_TRUE(wall.hasCursor());
    EXPECT_TRUE(recording.applied.empty());
}

TEST_F(Mode, TheStationsFilterIgnoresAWall) {
    model.Enter();
    BuildingEntity& wall = Placed("Door", {1.0f, 0.0f, 0.0f});
    // Set only after the door is placed, so the filter affects the selection and not the placing.
    filter.CurrentBuildType(EBuildingType::Station);
    EXPECT_FALSE(model.SelectBuilding(wall));
    EXPECT_EQ(Current(), EBuildingMode::Standby);
    EXPECT_FALSE(wall.hasCursor());
    // The refusal comes before any change: a selected piece would have left the octree.
    EXPECT_TRUE(InOctree(wall));
}

TEST_F(Mode, FourTurnsGive360) {
    model.Enter();
    BuildingEntity& wall = Placed("Door", {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(model.SelectBuilding(wall));
    for (int i = 0; i < 4; ++i) model.Rotate();
    // Each turn adds 90 and the sum is not wrapped back to 0, so code that reads an angle has to
    // cope with 360 and more.
    EXPECT_FLOAT_EQ(wall.rotation().Angle, 360.0f);
    // A turn makes the old verdict void, so the piece has to be judged again before it can be
    // applied.
    EXPECT_EQ(wall.failingReason().Collisions, EBuildingFailingReason::FailedDueNotCheckedYet);
    const auto* stored = building.buildingsPreviousPosition().Positions.Find(BuildingId("Door"));
    ASSERT_NE(stored, nullptr);
    // The angle is remembered with the turns, so the next Door can start the same way round.
    EXPECT_FLOAT_EQ((*stored)->Angle, 360.0f);
}

TEST_F(Mode, ACancelledMoveRestoresPlaceAngleAndVerdict) {
    model.Enter();
    BuildingEntity& wall = Placed("Door", {1.0f, 0.0f, 0.0f});
    // A copy, because the piece's own snapshot may change during the calls that follow.
    const BuildingSnapshot before = wall.snapshot().Value;
    ASSERT_TRUE(model.SelectBuilding(wall));
    model.StartMoving();
    wall.ReplacePosition(Vector3{7.0f, 0.0f, 3.0f});
    model.Rotate();
    // Set to Success first, so that the open verdict found afterwards can only come from the
    // cancel.
    BuildingExtensions::SetFailingReason(wall, EBuildingFailingReason::Success);
    model.ForceCancel(false);
    // Cancelling a move goes back one step: the piece stays selected, and a second cancel would be
    // needed to reach Standby.
    EXPECT_EQ(Current(), EBuildingMode::Edit);
    EXPECT_EQ(wall.position().Vector, before.Position);
    // The cursor has to go back together with the piece, or the two would stand in different
    // places while it is still selected.
    EXPECT_EQ(wall.cursor().Position, before.Position);
    EXPECT_FLOAT_EQ(wall.rotation().Angle, before.Rotation);
    EXPECT_EQ(wall.failingReason().Collisions, EBuildingFailingReason::FailedDueNotCheckedYet);
    EXPECT_EQ(wall.buildingState().Value, EBuildingState::Complete);
}

TEST_F(Mode, AMoveWithoutASnapshotIsAnInternalError) {
    model.Enter();
    BuildingEntity& wall = Placed("Door", {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(model.SelectBuilding(wall));
    model.StartMoving();
    // The snapshot is all a cancelled move can go back to, so without it the model throws and does
    // not leave the piece where it was dragged.
    wall.RemoveSnapshot();
    EXPECT_THROW(model.ForceCancel(false), Platform::Exception);
}

TEST_F(Mode, APlatformCarryingAWallOnlyOnItIsSelectableNotDisplaceable) {
    model.Enter();
    BuildingEntity& floor = Placed("Floor", {0.0f, 0.0f, 0.0f});
    BuildingEntity& wall = Placed("Door", {0.0f, 0.0f, 0.0f});
    BuildingEntity& other = Placed("Floor", {4.0f, 0.0f, 0.0f});
    // The support graph as placement leaves it: the wall stands on the floor alone.
    floor.ReplaceChildren(std::vector<InstanceId>{wall.id().Value});
    // The support has two ends, and None on the second means that the wall would fall with the
    // floor.
    wall.ReplaceWallSupport(floor.id().Value, InstanceId::None());
    EXPECT_FALSE(model.IsDisplaceable(floor));
    // The other floor carries nothing, so the wall's support pins just the piece it names.
    EXPECT_TRUE(model.IsDisplaceable(other));

    ASSERT_TRUE(model.SelectBuilding(floor));
    EXPECT_FALSE(floor.isDisplaceable());
    EXPECT_TRUE(InOctree(floor)); // never taken out
    // Apply also ends the selection of a piece that never left the octree, and must not take it
    // out on the way.
    model.Apply();
    EXPECT_TRUE(InOctree(floor));
    EXPECT_EQ(Current(), EBuildingMode::Standby);

    // Standing on a second piece as well, the wall no longer pins the floor.
    wall.ReplaceWallSupport(floor.id().Value, other.id().Value);
    EXPECT_TRUE(model.IsDisplaceable(floor));
}

TEST_F(Mode, UpgradeAsksTheControllerAndRefreshesTheDescription) {
    int refreshed = 0;
    description.Refresh.Subscribe([&] { ++refreshed; });
    model.Enter();
    BuildingEntity& wall = Placed("Door", {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(model.SelectBuilding(wall));
    model.Upgrade();
    EXPECT_EQ(upgrades.upgraded, std::vector<std::string>{wall.name().Value});
    // One refresh in all, with selecting the piece included in the count.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(Mode, RepresentationByFilter) {
    struct Case {
        EBuildingType filter;
        EBuildingRepresentationMode structure, station, furniture;
        EBuildingWallRepresentationMode walls;
    };
    using R = EBuildingRepresentationMode;
    using W = EBuildingWallRepresentationMode;
    // A filter leaves its own type Normal and makes the other two Inactive; the walls stay whole
    // under Structure alone.
    for (const Case& c : {Case{EBuildingType::Structure, R::Normal, R::Inactive, R::Inactive, W::Normal},
                          Case{EBuildingType::Station, R::Inactive, R::Normal, R::Inactive, W::Cropped},
                          Case{EBuildingType::Furniture, R::Inactive, R::Inactive, R::Normal, W::Cropped}}) {
        // The filters follow one another without a reset, so each call has to overwrite what the
        // one before it set.
        SetRepresentation(building, c.filter);
        const auto& table = building.buildingRepresentationMode().Representations;
        EXPECT_EQ(*table.Find(EBuildingType::Structure), c.structure) << ToString(c.filter);
        EXPECT_EQ(*table.Find(EBuildingType::Station), c.station) << ToString(c.filter);
        EXPECT_EQ(*table.Find(EBuildingType::Furniture), c.furniture) << ToString(c.filter);
        EXPECT_EQ(*table.Find(EBuildingType::Npc), R::Inactive); // other types keep theirs
        EXPECT_EQ(building.buildingRepresentationMode().Walls, c.walls);
    }
    // Starts from what the Furniture filter left, so the other two types and the walls all have to
    // change back.
    ResetRepresentation(building);
    const auto& table = building.buildingRepresentationMode().Representations;
    for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture})
        EXPECT_EQ(*table.Find(type), R::Normal);
    EXPECT_EQ(building.buildingRepresentationMode().Walls, W::Normal);
}

TEST_F(Mode, TheContextMenuRefreshesOnlyOnChange) {
    Ecs::Building::Ui::BuildingContextMenuPresenter menu;
    int layouts = 0;
    menu.RefreshLayout.Subscribe([&] { ++layouts; });
    RefreshContextPanelAfterChangeCursorSystem system{{building, menu}};
    system.Execute();
    EXPECT_EQ(layouts, 0); // no piece before, none now
    model.Enter();
    BuildingEntity& wall = NewPiece("Door", {1.0f, 0.0f, 0.0f});
    system.Execute();
    // The second run finds the same piece at the same place, so the count stays at one.
    system.Execute();
    EXPECT_EQ(layouts, 1);
    wall.ReplacePosition(Vector3{3.0f, 0.0f, 0.0f});
    system.Execute();
    // Moving the piece counts as a change, even though it is still the same one.
    EXPECT_EQ(layouts, 2);
    model.Apply();
    system.Execute();
    system.Execute();
    // Losing the piece counts once too; the run after that finds nothing new.
    EXPECT_EQ(layouts, 3);
}

} // namespace

namespace {

// Lets every piece be had, so that runs go on.
struct Affordable final : IBuildingResourcesChecker {
    EBuildingFailingReason CanUpgrade(const BuildingId&) override { return EBuildingFailingReason::Success; }
    EBuildingFailingReason Check(const BuildingId&) override { return verdict; }
    EBuildingSource GetSource(const BuildingId&) override { return EBuildingSource::Resources; }
    // Can be changed during a test, to make the checker refuse the next piece.
    EBuildingFailingReason verdict = EBuildingFailingReason::Success;
};

// Adds the command that offers the next piece of a run, with a scheduler driven by hand, since the
// offer comes some frames after the piece is applied.
struct Runs : Mode {
    Runs() { time.BeginFrame(0.1); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.1);
            scheduler.Update();
        }
    }

    // A wall applied where it stands (its snapped place), with the run command alone.
    BuildingEntity& AppliedWall(const Vector3& at) {
        // Plain Create leaves the cursor empty, so a cursor found later can only belong to the
        // piece the command offered.
        BuildingEntity& wall = factory.Create(BuildingId("Wall"), at, 0.0f);
        wall.ReplaceBuildingState(EBuildingState::Complete);
        // The state and the mode are set by hand to what the model's Apply would leave behind,
        // since the model is not used here.
        building.ReplaceBuildingMode(EBuildingMode::Standby);
        EXPECT_TRUE(next.Accepts(wall));
        next.Apply(wall);
        return wall;
    }

    Platform::Tasks::MainThreadScheduler scheduler{time};
    Affordable affordable;
    CreateNextBuildingWhenApplyCommand next{{building, affordable, factory, scheduler}};
};

TEST(RunOffsets, TheNextPieceAlongTheRun) {
    using Positions = std::vector<Vector3>;
    struct Case {
        const char* name;
        Positions positions;
        bool newRun;
        bool wall;
        // Turns add up without wrapping, so an angle such as 450 has to count as 90.
        float angle;
        Vector3 offset;
    };
    // The offset is the direction between the last two positions, scaled to the step of 1: (2, 0,
    // 2) becomes 0.7071 on both axes. On such a diagonal a wall keeps one axis, x at 90 and z at
    // 0. A straight run passes unchanged, even along x at angle 0, and a first piece has no
    // direction yet and goes along z.
    const Case cases[] = {
        {"first of a run", {{1, 0, 0}}, true, true, 0.0f, {0, 0, 1}},
        {"along x", {{1, 0, 0}, {3, 0, 0}}, false, true, 0.0f, {1, 0, 0}},
        {"along z, wall fixed to its axis", {{1, 0, 0}, {1, 0, 2}}, false, true, 0.0f, {0, 0, 1}},
        {"diagonal, wall at 90 keeps x", {{0, 0, 0}, {2, 0, 2}}, false, true, 90.0f, {0.70710677f, 0, 0}},
        {"diagonal, wall at 450 keeps x", {{0, 0, 0}, {2, 0, 2}}, false, true, 450.0f, {0.70710677f, 0, 0}},
        {"diagonal, wall at 0 keeps z", {{0, 0, 0}, {2, 0, 2}}, false, true, 0.0f, {0, 0, 0.70710677f}},
        {"diagonal floor unchanged", {{0, 0, 0}, {2, 0, 2}}, false, false, 0.0f, {0.70710677f, 0, 0.70710677f}},
        {"the same place twice", {{3, 0, 0}, {3, 0, 0}}, false, true, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 offset =
            CreateNextBuildingWhenApplyCommand::NextOffset(c.positions, c.newRun, 1.0f, c.wall, c.angle);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f) << c.name;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f) << c.name;
        EXPECT_NEAR(offset.z, c.offset.z, 1e-5f) << c.name;
        // Two equal positions have a direction of length zero, and dividing by that length would
        // give NaN.
        EXPECT_FALSE(std::isnan(offset.x) || std::isnan(offset.z)) << c.name;
    }
}

TEST_F(Runs, AWallRunOffersTheNextWallTwoFramesLater) {
    BuildingEntity& first = AppliedWall({1.0f, 0.0f, 0.0f});
    const Vector3 at = first.position().Vector;
    Frames(1);
    // One frame is too early: the piece is offered on the second.
    EXPECT_FALSE(building.hasCursor());
    Frames(1);
    ASSERT_TRUE(building.hasCursor());
    BuildingEntity& offered = *building.cursorEntity();
    EXPECT_EQ(offered.buildingId().Value, BuildingId("Wall"));
    EXPECT_EQ(Current(), EBuildingMode::Create);
    EXPECT_TRUE(offered.isCameraFocus());
    // The camera's focus belongs to the offered piece, and the one just applied does not have it.
    EXPECT_FALSE(first.isCameraFocus());
    EXPECT_EQ(building.previousBuilding().Id, BuildingId("Wall"));
    // A single stored position marks the start of the run; a direction needs a second one.
    EXPECT_EQ(building.buildingModeEntity()->positions().Positions, std::vector<Vector3>{at});
    EXPECT_GT(offered.position().Vector.z, at.z); // straight ahead for the first of a run
}

TEST_F(Runs, NothingIsOfferedWhenTheModeEndedThePieceWentOrItCannotBeHad) {
    AppliedWall({1.0f, 0.0f, 0.0f});
    // Quits before any frame has run, so the offer is still waiting when the mode ends.
    model.Quit();
    // Three frames are one more than an offer needs, so a late one would show as well.
    Frames(3);
    EXPECT_FALSE(building.hasCursor());

    // AppliedWall sets the mode to Standby again, so this case does not depend on the Quit before
    // it.
    BuildingEntity& removed = AppliedWall({3.0f, 0.0f, 0.0f});
    removed.isDestroyed(true);
    Frames(3);
    EXPECT_FALSE(building.hasCursor());

    // Here the mode and the applied wall are both in order, and only the checker's verdict stops
    // the offer.
    affordable.verdict = EBuildingFailingReason::FailedDueLimit;
    AppliedWall({5.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(building.hasCursor());
    // A dropped offer also leaves the scheduler, so none of the three cases keeps a task waiting.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

} // namespace

namespace {

TEST(BuildingMessage, TheKeyGoesToTheWindowsMessageElement) {
    DuderoContext dudero;
    // The message element is looked up by name, so the indices have to exist before the first
    // call.
    dudero.InitializeEntityIndices();
    EXPECT_NO_THROW(ShowBuildingMessageLocalized(dudero, "Ui.Building.FailedDueCollision")); // no window yet
    DuderoEntity& message = *dudero.CreateEntity();
    message.AddName("Root.BuildingWindow.Message");
    // The element already has a key, so the call has to replace it and not add a second one.
    message.AddLocalizationKey("Ui.Empty");
    ShowBuildingMessageLocalized(dudero, "Ui.Building.FailedDueCollision");
    EXPECT_EQ(message.localizationKey().Value, "Ui.Building.FailedDueCollision");
    dudero.DestroyAllEntities();
}

} // namespace

} // namespace BuildingModeTest
