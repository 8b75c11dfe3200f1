// Building mode's touches: the gesture state machine's transitions, selecting a placed piece by a
// tap over a small base, moving the cursor piece by taps and drags in grid steps, the selection
// frame, and the building window's panel table (the window with its touch surface opens in
// BuildingPanelsTest.cpp, beside its other panels).

#include "BuildingWorld.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/ui/PointerEvents.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingTouchPanel.h"
#include "world/building/ui/BuildingTouchPanelModel.h"
#include "world/building/ui/BuildingTouchStates.h"
#include "world/building/ui/BuildingWindow.h"
#include "world/building/ui/SelectBuildingBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BuildingTouchTest {
namespace {

using namespace Ecs::Building;
using Ecs::Building::Ui::BuildingTouchPanelModel;
using Ecs::Building::Ui::EBuildingTouchState;
using Platform::Vector2;
using Platform::Vector3;
using ::Ui::Hud::ETouchState;
using ::Ui::Hud::TouchEvent;

// Fills the save bridge that BuildingModeModel asks for. A save requested through it is dropped,
// so these tests need no store.
struct NoSaves final : Saves::ISaveBridge {
    void Save(bool) override {}
};

// The touch controller's records, with the anchored taps written down.
struct Anchors final : ::Ui::Controls::ATouchController {
    // Passes the event on to the base class unchanged; only the anchoring is replaced, by a list.
    void SetTouch(const TouchEvent& e) override { WriteTouch(e); }
    void PutAnchor(const TouchEvent& e) override { anchored.push_back(e.Position); }
    std::vector<Vector2> anchored;
};

// The touch model with its three states and their machine, fresh.
struct Gestures {
    // The arguments belong to the caller and may be shared by several Gestures; only the anchors,
    // the model, the states and the machine are new. A second object therefore starts with no
    // gesture under way, while piece positions, mode and camera carry over unless the test resets
    // them.
    Gestures(BuildingContext& building, ::Shared::SoundContextProvider& sound,
             Ecs::Building::Ui::BuildingCameraModel& camera, BuildingModeModel& mode,
             Ecs::Building::Ui::BuildingFilterPresenter& filter)
        : model({building, sound, camera, mode, filter, anchors}), none({building, model}), moving({building, model}),
          panning({camera}), fsm({{&none, &moving, &panning}}) {}

    // The order of these members matters. The machine enters its None state while it is being
    // constructed, so the states and the model they work on have to be built before it, and the
    // model in turn is given the anchors.
    Anchors anchors;
    BuildingTouchPanelModel model;
    Ecs::Building::Ui::NoneBuildingTouchState none;
    Ecs::Building::Ui::MoveConstructionBuildingTouchState moving;
    Ecs::Building::Ui::MoveCameraBuildingTouchState panning;
    Ecs::Building::Ui::BuildingTouchFsm fsm;
};

struct Touch : ::testing::Test, Support::Building::BuildingWorld {
    Touch() {
        BuildingExtensions::CreateEarth(building);
        // Tests start in Standby, and Cursor() switches to Create. The mode must exist before a
        // test reads it through Mode().
        building.octreeEntity()->AddBuildingMode(EBuildingMode::Standby);
        Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
        for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture})
            table.Set(type, EBuildingRepresentationMode::Normal);
        building.octreeEntity()->AddBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);
        // The limit reaches from -10 to 10 on both ground axes. The expected positions in the
        // clamping test depend on these numbers.
        building.octreeEntity()->AddBuildingSettings(true, Platform::Vector2Int{0, 0},
                                                     CameraLimit{{-10.0f, -10.0f}, {10.0f, 10.0f}});
    }

    // The pixel over the ground point: the main camera looks straight down from ten units.
    Vector2 Screen(const Vector3& world) {
        // The camera answers in fractions of the screen, so the result is scaled by 1920 by 1080:
        // a viewport point of (0.5, 0.5) becomes pixel (960, 540). The model turns the pixel back
        // into a ground point, so position checks after a touch allow a small tolerance.
        const Vector3 viewport = cameras.ToScreen(world);
        return {viewport.x * 1920.0f, viewport.y * 1080.0f};
    }

    TouchEvent At(ETouchState state, const Vector3& world) {
        // Only state and position are filled in; the finger keeps its default.
        TouchEvent touch;
        touch.State = state;
        touch.Position = Screen(world);
        return touch;
    }

    // A piece standing in the base.
    BuildingEntity& Placed(const char* id, const Vector3& at) {
        // Applying without the check lets two pieces share one place, which the test of equal
        // distances needs.
        BuildingEntity& piece = factory.Create(BuildingId(id), at, 0.0f);
        BuildingExtensions::ApplyNoCheck(building, piece);
        return piece;
    }

    // A new piece under the cursor, in Create mode.
    BuildingEntity& Cursor(const char* id, const Vector3& at) {
        // The piece is not applied: it carries a cursor but does not stand in the base yet. The
        // mode is set last, and a test that needs another one replaces it afterwards. Call this
        // once per test, because the context is asked for a single cursor entity.
        BuildingEntity& piece = factory.Create(BuildingId(id), at, 0.0f);
        piece.AddCursor(at);
        piece.isDisplaceable(true);
        building.ReplaceBuildingMode(EBuildingMode::Create);
        return piece;
    }

    EBuildingMode Mode() { return building.buildingMode().Value; }

    // The clips asked for, in order.
    std::vector<std::string> Sounds() {
        // Nothing here clears the sound entities, so the list grows over a test and later counts
        // include the earlier sounds.
        std::vector<std::string> clips;
        for (SoundEntity* entity : sound.GetEntities())
            if (entity->hasClip()) clips.push_back(entity->clip().Value.Value());
        return clips;
    }

    // The members below are constructed in the order they stand. The mode model is built from the
    // provider, the filter and the other parts above it, and gestures is built from the mode
    // model, so moving one of them up would hand over an object that does not exist yet.
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    ApplyBuildingProvider provider{{{}}};
    Ecs::Building::Ui::BuildingFilterPresenter filter;
    Ecs::Building::Ui::BuildingUpgradeController upgrades{{*database, prefabs, meshes, {}}};
    Ecs::Building::Ui::BuildingDescriptionPresenter description;
    NoSaves saves;
    Platform::Nav::ActiveNavigation navigation;
    BuildingModeModel mode{{building, provider, filter, upgrades, description, saves, navigation, layers}};
    Gestures gestures{building, soundProvider, camera, mode, filter};
    // A reference into gestures, as fsm is, so both have to stay below it. They reach the
    // fixture's own model and machine, not those of a Gestures made inside a test.
    BuildingTouchPanelModel& model = gestures.model;
    Ecs::Building::Ui::BuildingTouchFsm& fsm = gestures.fsm;
};

Vector3 TargetOf(GameContext& game) {
    // A pan shows as a change of this named target's position, so tests compare it before and
    // after a touch. The lookup is dereferenced unchecked and needs the target to exist.
    return ::GetEntityWithName(game, Ecs::Building::Ui::BuildingCameraModel::Target)->position().Vector;
}

// The one effect a table row may have. Three effects are checked for each row, so Nothing demands
// that none of them occurs, and each other value that the remaining two stay away.
enum class EAction { Nothing, MovesPiece, PansCamera, Coasts };

TEST_F(Touch, TheTransitionTable) {
    struct Row {
        EBuildingTouchState state;
        ETouchState event;
        EBuildingMode mode;
        EAction action;
        EBuildingTouchState next;
    };
    using S = EBuildingTouchState;
    using E = ETouchState;
    using M = EBuildingMode;
    using A = EAction;
    // Each mode adds 18 rows, the three states times six events, which makes 72 over the four
    // modes. The Exit event is not in the table because it throws; EveryStateRefusesAnExitEvent
    // covers it.
    std::vector<Row> rows;
    for (M m : {M::Standby, M::Create, M::Edit, M::Move}) {
        // In Create and Move the cursor piece follows the finger. In Standby and Edit the same
        // touches change the state in the same way but leave the piece alone.
        const bool follows = m == M::Create || m == M::Move;
        for (E e : {E::Released, E::Pressed, E::Drag, E::EndDrag}) rows.push_back({S::None, e, m, A::Nothing, S::None});
        // A tap off every piece: Create and Move put the piece there, the others select nothing.
        rows.push_back({S::None, E::Click, m, follows ? A::MovesPiece : A::Nothing, S::None});
        // A drag begun off the cursor piece pans; the entering event begins the camera's drag.
        rows.push_back({S::None, E::BeginDrag, m, A::Nothing, S::MoveCamera});
        // Once a drag is under way, only its end leads back to None. A stray press, click or
        // second BeginDrag keeps the state and has no effect.
        for (E e : {E::Released, E::Pressed, E::Click, E::BeginDrag})
            rows.push_back({S::MoveConstruction, e, m, A::Nothing, S::MoveConstruction});
        rows.push_back({S::MoveConstruction, E::Drag, m, follows ? A::MovesPiece : A::Nothing, S::MoveConstruction});
        // The end of the drag moves the piece by itself: the row goes from BeginDrag straight to
        // EndDrag with no Drag between, so a final stretch that arrives only with the release is
        // not lost.
        rows.push_back({S::MoveConstruction, E::EndDrag, m, follows ? A::MovesPiece : A::Nothing, S::None});
        for (E e : {E::Released, E::Pressed, E::Click, E::BeginDrag})
            rows.push_back({S::MoveCamera, e, m, A::Nothing, S::MoveCamera});
        rows.push_back({S::MoveCamera, E::Drag, m, A::PansCamera, S::MoveCamera});
        // On release the target has not moved yet within the same call; the camera is only set
        // coasting. That is why this row expects no pan.
        rows.push_back({S::MoveCamera, E::EndDrag, m, A::Coasts, S::None});
    }
    BuildingEntity& piece = Cursor("Floor", {});
    // Lies beside the piece at the origin, so a tap or a new drag here does not hit it, and more
    // than one unit away, so a drag to it is long enough for a step.
    const Vector3 off{3.0f, 0.0f, 2.0f};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(row.state) << " event "
                                        << static_cast<int>(row.event) << " mode " << static_cast<int>(row.mode));
        // The current state and the last drag point live in this object, so a new one clears them.
        // Piece, mode and camera are shared by the rows and are reset by hand below.
        Gestures fresh{building, soundProvider, camera, mode, filter};
        piece.ReplacePosition(Vector3{});
        piece.ReplaceCursor(Vector3{});
        // A row that ended in coasting would otherwise leave the camera moving, and the next row's
        // check of IsCoasting would fail.
        camera.Stop();
        camera.TargetEntity()->ReplacePosition(Vector3{});
        building.ReplaceBuildingMode(row.mode);
        // Into the row's state: a drag begun on the cursor piece, or off it.
        if (row.state == S::MoveConstruction) fresh.fsm.OnTouch(At(E::BeginDrag, {}));
        // The state is reached through a real event and not set directly. This point is clear of
        // the piece, so the drag belongs to the camera, and the later drag to the other point
        // covers enough ground to show as a pan.
        if (row.state == S::MoveCamera) fresh.fsm.OnTouch(At(E::BeginDrag, {-4.0f, 0.0f, -3.0f}));
        ASSERT_EQ(fresh.fsm.Current(), row.state);
        // Read after the entering event, so whatever that event does to the target is not counted
        // as the row's own pan.
        const Vector3 target = TargetOf(game);

        fresh.fsm.OnTouch(At(row.event, off));

        EXPECT_EQ(fresh.fsm.Current(), row.next);
        // Any change from the origin counts. How far a step goes is left to the tests of taps and
        // drags below.
        const bool moved = !(piece.position().Vector == Vector3{});
        const bool panned = !(TargetOf(game) == target);
        EXPECT_EQ(moved, row.action == A::MovesPiece);
        EXPECT_EQ(panned, row.action == A::PansCamera);
        EXPECT_EQ(camera.IsCoasting(), row.action == A::Coasts);
    }
}

TEST_F(Touch, ADragBegunOnTheCursorPieceMovesItAndInEditMovesNothingUntilItEnds) {
    BuildingEntity& piece = Cursor("Floor", {});
    for (EBuildingMode m : {EBuildingMode::Create, EBuildingMode::Edit}) {
        SCOPED_TRACE(static_cast<int>(m));
        Gestures fresh{building, soundProvider, camera, mode, filter};
        piece.ReplacePosition(Vector3{});
        building.ReplaceBuildingMode(m);
        // The touch lands on the piece at the origin, so the machine picks MoveConstruction in
        // Edit as well as in Create. The two modes differ only in whether the piece follows.
        fresh.fsm.OnTouch(At(ETouchState::BeginDrag, {}));
        ASSERT_EQ(fresh.fsm.Current(), EBuildingTouchState::MoveConstruction);
        fresh.fsm.OnTouch(At(ETouchState::Drag, {2.5f, 0.0f, 0.0f}));
        // The release comes at the point of the last Drag, so there is no distance left to cover.
        // In Create the piece has made one step of one unit and stops at x = 1, although the
        // finger is at 2.5.
        fresh.fsm.OnTouch(At(ETouchState::EndDrag, {2.5f, 0.0f, 0.0f}));
        EXPECT_EQ(fresh.fsm.Current(), EBuildingTouchState::None);
        // The camera was never dragged.
        EXPECT_EQ(TargetOf(game), Vector3{});
        if (m == EBuildingMode::Edit) {
            EXPECT_EQ(piece.position().Vector, Vector3{});
        } else {
            EXPECT_NEAR(piece.position().Vector.x, 1.0f, 1e-4f);
        }
    }
}

TEST_F(Touch, EveryStateRefusesAnExitEvent) {
    TouchEvent exit;
    exit.State = ETouchState::Exit;
    // The states are called directly first, then through the machine, to show that the machine
    // lets the exception through. Code that feeds the machine has to keep Exit events away from
    // it.
    EXPECT_THROW(gestures.none.OnTouch(exit), Platform::Exception);
    EXPECT_THROW(gestures.moving.OnTouch(exit), Platform::Exception);
    EXPECT_THROW(gestures.panning.OnTouch(exit), Platform::Exception);
    EXPECT_THROW(fsm.OnTouch(exit), Platform::Exception);
}

TEST_F(Touch, ATapAnchorsTheTouchController) {
    const TouchEvent tap = At(ETouchState::Click, {1.0f, 0.0f, 1.0f});
    fsm.OnTouch(tap);
    ASSERT_EQ(gestures.anchors.anchored.size(), 1u);
    // The anchor is the raw pixel position of the tap, not the ground point under it, so it can be
    // compared exactly.
    EXPECT_EQ(gestures.anchors.anchored[0], tap.Position);
}

TEST_F(Touch, ATapOnBareGroundSelectsNothingAndStaysSilent) {
    // Create and Move are left out because a tap there moves the cursor piece instead of
    // selecting. The model is called directly, without the machine.
    for (EBuildingMode m : {EBuildingMode::Standby, EBuildingMode::Edit}) {
        SCOPED_TRACE(static_cast<int>(m));
        building.ReplaceBuildingMode(m);
        model.SelectBuilding(At(ETouchState::Click, {0.0f, 0.0f, -3.0f}));
        EXPECT_EQ(Mode(), m);
        EXPECT_EQ(building.cursorEntity(), nullptr);
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(Touch, AWallUnderTheStationTabLeavesTheGroundWhichIsRefused) {
    // A door, a wall-grid structure piece that needs no wall beside it in a bare base.
    BuildingEntity& wall = Placed("Door", {5.0f, 0.0f, 1.0f});
    // The tab narrows the tap to stations. The door stands exactly at the tapped point, yet it is
    // passed over, and what remains is the ground, which cannot be selected. The refusal changes
    // no mode and plays no sound.
    filter.CurrentBuildType(EBuildingType::Station);
    model.SelectBuilding(At(ETouchState::Click, {5.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Mode(), EBuildingMode::Standby);
    EXPECT_FALSE(wall.hasCursor());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Touch, AStationOnAFloorIsSelectedUnderTheStationTab) {
    // Right under the camera, so the ray meets the floor through the station on it.
    Placed("Floor", {});
    // Stands on top of the floor at height 2. Both pieces lie on the vertical ray through the
    // origin, and the Station tab decides for the forge. Selecting it switches to Edit, gives it
    // the cursor and plays one sound.
    BuildingEntity& forge = Placed("Forge", {0.0f, 2.0f, 0.0f});
    filter.CurrentBuildType(EBuildingType::Station);
    model.SelectBuilding(At(ETouchState::Click, {}));
    EXPECT_EQ(Mode(), EBuildingMode::Edit);
    EXPECT_TRUE(forge.hasCursor());
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingTouchPanelModel::SelectSound});
}

TEST_F(Touch, OfEqualDistancesTheLaterHitIsSelected) {
    BuildingEntity& first = Placed("Floor", {-3.0f, 0.0f, 0.0f});
    // Same kind and same place as the first, so the ray meets both at the same distance and only
    // the rule for a tie decides. Changing that comparison from one that accepts equality to a
    // strict one would turn this result round.
    BuildingEntity& second = Placed("Floor", {-3.0f, 0.0f, 0.0f});
    model.SelectBuilding(At(ETouchState::Click, {-3.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(first.hasCursor());
    EXPECT_TRUE(second.hasCursor());
}

TEST_F(Touch, TheDescentToAChildSkipsGoneIdsAndAnExhaustedGuardKeepsThePieceReached) {
    BuildingEntity& floor = Placed("Floor", {3.0f, 0.0f, 0.0f});
    BuildingEntity& forge = Placed("Forge", {3.0f, 2.0f, 0.0f});
    BuildingEntity& gone = *building.CreateEntity();
    gone.AddId(InstanceId(987654));
    // The id is copied before the entity is destroyed, because its components cannot be read
    // afterwards.
    const InstanceId goneId = gone.id().Value;
    gone.Destroy();
    // The id of the destroyed entity stands first, so the search has to get past it to reach the
    // forge. Stopping at the first id that is not found would return the floor.
    std::vector<InstanceId> children{goneId, forge.id().Value};
    // Applying the forge may already have given the floor its children, so the list is either
    // replaced or added.
    if (floor.hasChildren())
        floor.ReplaceChildren(children);
    else
        floor.AddChildren(children);
    const std::vector<BuildingEntity*> hits{&floor, &forge};

    EXPECT_EQ(&model.FindForChildren(hits, floor, BuildingTouchPanelModel::ChildDepth), &forge);
    // Only hits are reached.
    EXPECT_EQ(&model.FindForChildren({&floor}, floor, BuildingTouchPanelModel::ChildDepth), &floor);

    // The capture starts after the two ordinary descents, so the single line expected below can
    // only come from the exhausted guard.
    Platform::LogCapture log;
    // A depth of 1 allows one step, from the floor to the forge, and is then used up. The result
    // is still the piece reached and not the one the search began with; the log line names it.
    EXPECT_EQ(&model.FindForChildren(hits, floor, 1), &forge);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(BuildingTouchPanelModel::GuardTag), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(forge.name().Value), std::string::npos);
}

TEST_F(Touch, ATapInCreateIsClampedInsideTheLimitSnappedAndApplied) {
    BuildingEntity& piece = Cursor("Floor", {});
    model.MoveBuilding(At(ETouchState::Click, {8.3f, 0.0f, 2.2f}), false);
    // In x the tap at 8.3 is pulled back to 6, because the piece has to stay inside the limit. In
    // z the 2.2 is well inside and only snaps to 2.
    const Vector3 placed{6.0f, 0.0f, 2.0f};
    EXPECT_NEAR((piece.position().Vector - placed).Magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(piece.cursor().Position, piece.position().Vector);
    // A move makes the earlier verdict on the place worthless, so the reason goes back to "not
    // checked yet" and the ground to Air until the place is judged again.
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDueNotCheckedYet);
    EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Air);
    EXPECT_TRUE(piece.isCameraFocus());
    // The last position is remembered per kind of building, under its id, and not per piece.
    EXPECT_EQ((*building.buildingsPreviousPosition().Positions.Find(BuildingId("Floor")))->Position,
              piece.position().Vector);
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingTouchPanelModel::MoveSound});

    // A tap inside the limit, then one within 0.1 of it: the second does nothing.
    model.MoveBuilding(At(ETouchState::Click, {2.0f, 0.0f, 1.0f}), false);
    const Vector3 second = piece.position().Vector;
    EXPECT_NEAR((second - Vector3{2.0f, 0.0f, 1.0f}).Magnitude(), 0.0f, 1e-4f);
    // This is 0.05 from where the piece stands, below the threshold of 0.1. The tap neither moves
    // nor sounds, which leaves the two sounds of the earlier taps.
    model.MoveBuilding(At(ETouchState::Click, {2.05f, 0.0f, 1.0f}), false);
    EXPECT_EQ(piece.position().Vector, second);
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(Touch, APieceThatIsNotDisplaceableRefusesATapWithTheErrorSound) {
    BuildingEntity& piece = Cursor("Floor", {});
    // Cursor() makes the piece displaceable, so the flag has to be taken back after it. The mode
    // is still Create, so the refusal comes from the flag alone.
    piece.isDisplaceable(false);
    model.MoveBuilding(At(ETouchState::Click, {2.0f, 0.0f, 1.0f}), false);
    EXPECT_EQ(piece.position().Vector, Vector3{});
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingTouchPanelModel::ErrorSound});
    // A drag says nothing.
    model.DragBuilding(At(ETouchState::Drag, {3.0f, 0.0f, 1.0f}), false);
    // The count still holds only the tap's error sound. A drag arrives as many events, and a sound
    // on each refusal would repeat as long as the finger moves.
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(Touch, SmallDragEventsAddUpToOneStepOfAtMostOneUnit) {
    BuildingEntity& piece = Cursor("Floor", {});
    // Both events stay under one unit, and LastPosition stays at the origin. The distance
    // therefore keeps being measured from where the drag began; updating the point on each small
    // event would let a slow drag go on for ever without a step.
    for (float x : {0.4f, 0.8f}) {
        model.DragBuilding(At(ETouchState::Drag, {x, 0.0f, 0.0f}), false);
        EXPECT_EQ(piece.position().Vector, Vector3{});
        EXPECT_EQ(model.LastPosition(), Vector3{});
    }
    model.DragBuilding(At(ETouchState::Drag, {1.2f, 0.0f, 0.0f}), false);
    EXPECT_NEAR((piece.position().Vector - Vector3{1.0f, 0.0f, 0.0f}).Magnitude(), 0.0f, 1e-4f);
    // The finger's point is kept, not the step's.
    EXPECT_NEAR(model.LastPosition().x, 1.2f, 1e-3f);
    // A long way in one event is still one step.
    model.DragBuilding(At(ETouchState::Drag, {5.0f, 0.0f, 0.0f}), false);
    // From 1.2 to 5.0 the finger travels 3.8 units, but the step is cut to one, so the piece goes
    // from 1 to 2. Two steps were made, and two sounds played.
    EXPECT_NEAR((piece.position().Vector - Vector3{2.0f, 0.0f, 0.0f}).Magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(Touch, AWallPushedOffAWallCellOrIntoABoxStaysAndTheDragStillSounds) {
    BuildingEntity& wall = Cursor("Wall", {});
    // A tap puts it on the wall cell (1, 0): the drags start from there.
    model.MoveBuilding(At(ETouchState::Click, {1.0f, 0.0f, 0.0f}), true);
    const Vector3 start = wall.position().Vector;
    ASSERT_NEAR(start.x, 1.0f, 1e-4f);
    ASSERT_NEAR(start.z, 0.0f, 1e-4f);
    // One step along x reaches (2, 0): both even, no wall cell.
    model.DragBuilding(At(ETouchState::Drag, {2.2f, 0.0f, 0.0f}), false);
    EXPECT_EQ(wall.position().Vector, start);
    EXPECT_EQ(Sounds(), std::vector<std::string>{BuildingTouchPanelModel::MoveSound});

    // Back on the cell, a diagonal step reaches the wall cell (2, 1), where a floor stands.
    model.MoveBuilding(At(ETouchState::Click, {1.0f, 0.0f, 0.0f}), true);
    Placed("Floor", {2.0f, 0.0f, 1.0f});
    // The finger moves by 0.75 on both axes, a length of about 1.06 and so just enough for a step.
    // It leads to (2, 1), where one coordinate is even and the other odd. The grid rule would
    // allow that cell, so only the floor's box can stop the wall.
    model.DragBuilding(At(ETouchState::Drag, {1.75f, 0.0f, 0.75f}), false);
    EXPECT_EQ(wall.position().Vector, start);
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(Touch, ValidityWhileDraggingJudgesOnlyWallGridPieces) {
    BuildingEntity& wall = Cursor("Wall", {});
    struct Case {
        Vector3 at;
        bool valid;
    };
    // A wall cell has one odd and one even coordinate. (1, 0) and (0, 3) fit; (2, 0) is even in
    // both, while (1, 1) and (-1, -3) are odd in both. The sign makes no difference.
    for (const Case& c :
         {Case{{1.0f, 0.0f, 0.0f}, true}, Case{{0.0f, 0.0f, 3.0f}, true}, Case{{2.0f, 0.0f, 0.0f}, false},
          Case{{1.0f, 0.0f, 1.0f}, false}, Case{{-1.0f, 0.0f, -3.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        EXPECT_EQ(model.IsValidPosition(wall, c.at), c.valid);
    }
    BuildingEntity& floor = factory.Create(BuildingId("Floor"), {}, 0.0f);
    // The same point was refused for the wall above. A floor is not bound to wall cells, so this
    // check lets it through.
    EXPECT_TRUE(model.IsValidPosition(floor, {2.0f, 0.0f, 0.0f}));
}

TEST_F(Touch, TheSelectionFrameStandsAtTheBottomOfTheBoxWithItsCornersOutside) {
    Platform::Engine::SceneObject& root = host.CreateObject("Frame");
    auto& frame = root.AddBehaviour<Ecs::Building::Ui::SelectBuildingBehaviour>();
    frame._frame = root.CreateChild("Root").GetRef();
    // The frame's visible part is this child and not the object that carries the behaviour. Show
    // and Hide switch the child, so the behaviour's own object stays as it was.
    Platform::Engine::SceneObject& parent = *frame._frame.Get();
    frame._border = parent.CreateChild("A").GetRef();
    frame._border1 = parent.CreateChild("B").GetRef();
    frame._border2 = parent.CreateChild("C").GetRef();
    frame._border3 = parent.CreateChild("D").GetRef();
    frame._indent = 0.5f;
    // The second vector acts as half sizes around the centre (1, 2, 3). The frame goes to the
    // bottom at height 2 - 1 = 1, and its corners lie at 2 + 0.5 = 2.5 in x and 4 + 0.5 = 4.5 in
    // z, the indent pushing them outside the box.
    frame.Show(Platform::Bounds{{1.0f, 2.0f, 3.0f}, {2.0f, 1.0f, 4.0f}});
    EXPECT_TRUE(parent.ActiveSelf());
    EXPECT_EQ(Platform::Engine::PoseOf(parent).position, (Vector3{1.0f, 1.0f, 3.0f}));
    // Corner positions are local to the frame, so they depend only on the box's size and the
    // indent, not on where the box stands.
    EXPECT_EQ(frame._border.Get()->LocalPosition(), (Vector3{-2.5f, 0.0f, 4.5f}));
    EXPECT_EQ(frame._border1.Get()->LocalPosition(), (Vector3{-2.5f, 0.0f, -4.5f}));
    EXPECT_EQ(frame._border2.Get()->LocalPosition(), (Vector3{2.5f, 0.0f, 4.5f}));
    EXPECT_EQ(frame._border3.Get()->LocalPosition(), (Vector3{2.5f, 0.0f, -4.5f}));
    Platform::Engine::DebugDrawRecorder draw;
    frame.DrawGizmosSelected(draw);
    ASSERT_EQ(draw.Commands().size(), 1u);
    EXPECT_EQ(draw.Commands()[0].b, (Vector3{2.0f, 2.0f, 2.0f}));
    frame.Hide();
    EXPECT_FALSE(parent.ActiveSelf());
}

// A state that names the next key it was told and writes down what it saw.
struct ScriptedState final : Ecs::Building::Ui::IBuildingTouchState {
    ScriptedState(EBuildingTouchState state, std::vector<std::string>& written, const char* label)
        : key(state), log(written), name(label) {}
    EBuildingTouchState State() const override { return key; }
    EBuildingTouchState OnTouch(const TouchEvent& touch) override {
        log.push_back(std::string(name) + ".OnTouch " + std::to_string(touch.Finger));
        // Returning its own key means "stay". The machine compares this value with the current key
        // and does the switching itself; a state does not call another one.
        return next;
    }
    void Enter(const TouchEvent& touch) override {
        log.push_back(std::string(name) + ".Enter " + std::to_string(touch.Finger));
    }
    EBuildingTouchState key;
    EBuildingTouchState next = EBuildingTouchState::None;
    // A reference to the test's list, shared by the states, so the order of calls across them can
    // be read from one place. The list has to outlive the states.
    std::vector<std::string>& log;
    const char* name;
};

TEST(BuildingTouchFsm, TheLaterStateOfAKeyWinsAndTheMachineSwitchesOnlyOnAnotherKey) {
    std::vector<std::string> log;
    ScriptedState early(EBuildingTouchState::None, log, "early");
    ScriptedState none(EBuildingTouchState::None, log, "none");
    ScriptedState camera(EBuildingTouchState::MoveCamera, log, "camera");
    // Two states claim None, and the one further back in the list replaces the earlier, so "early"
    // must not appear in the log at all. Swapping the entries would change which state runs.
    Ecs::Building::Ui::BuildingTouchFsm fsm({{&early, &camera, &none}});
    // The later None state starts, entered with an all-zero event.
    EXPECT_EQ(log, (std::vector<std::string>{"none.Enter 0"}));
    TouchEvent touch;
    touch.Finger = 7;
    // The state answers None, which is already current, so there is no second Enter in the log.
    fsm.OnTouch(touch);
    EXPECT_EQ(fsm.Current(), EBuildingTouchState::None);
    none.next = EBuildingTouchState::MoveCamera;
    camera.next = EBuildingTouchState::MoveCamera;
    // The first of these two touches reaches the None state, which names MoveCamera; the camera
    // state is then entered with that same touch, finger 7. The second touch goes to the camera
    // state, which names itself and is not entered again.
    fsm.OnTouch(touch);
    fsm.OnTouch(touch);
    EXPECT_EQ(log, (std::vector<std::string>{"none.Enter 0", "none.OnTouch 7", "none.OnTouch 7", "camera.Enter 7",
                                             "camera.OnTouch 7"}));
    // A key no state is bound under is refused.
    camera.next = EBuildingTouchState::RotateCamera;
    EXPECT_THROW(fsm.OnTouch(touch), Platform::Exception);
    // Without a None state the machine cannot start.
    EXPECT_THROW(Ecs::Building::Ui::BuildingTouchFsm({{&camera}}), Platform::Exception);
}

TEST(BuildingWindowRows, ThePanelsStandInTheTableOrderAndEveryOneIsWritten) {
    using Buildings::Ui::BuildingWindow;
    const std::vector<std::string_view> elements{
        "Touch",  "ContextMenu",           "Message",   "BuildingConstruction", "BuildingRecipesPanel", "Information",
        "Filter", "BuildingCurrencyPanel", "ClosePanel"};
    // The loop below indexes Rows() by the size of the expected list, so a shorter table has to
    // stop the test here.
    ASSERT_EQ(BuildingWindow::Rows().size(), elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(BuildingWindow::Rows()[i].Element, elements[i]);
    // The element's name and the panel's name are separate columns: the element called Touch is
    // served by BuildingTouchPanel. A renamed panel does not change the order checked above.
    EXPECT_EQ(BuildingWindow::Rows()[0].Panel, "BuildingTouchPanel");
    EXPECT_TRUE(BuildingWindow::MissingPanels().empty());
}

} // namespace

} // namespace BuildingTouchTest
