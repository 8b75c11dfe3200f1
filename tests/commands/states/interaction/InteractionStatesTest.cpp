// The interaction states in the machine: opening within reach through the first accepting opener,
// the short pause before a structure is signalled, seating at a turret and leaving it (also when a
// newer batch cuts the seat short), building mode, movie mode as the current window says, the
// structure camera, the hands and the input switches.

#include "InteractionWorld.h"

#include "commands/states/interaction/StructureWindows.h"
#include "ecs/Command/CommandEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "ui/stations/BuildStationPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace InteractionTest {
namespace {

// Builds the text the recording opener notes for an opened window. Windows opened with an argument
// have " with argument" after it, which the tests append themselves.
std::string Opened(const char* type) { return std::string("Open ") + type; }

// --- Open ---

struct ReachCase {
    const char* name;
    float actionRadius; // negative: the action has none
    float distance;
    bool opens;
};

class OpenReach : public InteractionWorld, public ::testing::WithParamInterface<ReachCase> {};

// The reach is measured to the command's position at the origin. The structure at (5, 0, 5) and
// its action at (9, 0, 9) lie far outside it, so measuring to either of them would make the
// opening cases fail.
TEST_P(OpenReach, OpensOnlyStrictlyWithinTheReachOfTheCommandsPosition) {
    const ReachCase& c = GetParam();
    GameEntity& agent = Walker({c.distance, 0.0f, 0.0f});
    StructureEntity& crate = Structure({5.0f, 0.0f, 5.0f});
    ActionsEntity& action = ActionOf(crate, {9.0f, 0.0f, 9.0f});
    // A negative radius leaves the component off, which is different from a radius of zero.
    if (c.actionRadius >= 0.0f) action.AddActionRadius(c.actionRadius);
    CommandEntity& open = One(agent, EHumanState::Open);
    open.AddTarget(action.id().Value);
    open.AddPosition(Vector3{0.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(StatusOf(open), c.opens ? EStateStatus::Success : EStateStatus::Failure);
    EXPECT_EQ(accepting.opened.size(), c.opens ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenReach,
                         ::testing::Values(ReachCase{"RadiusOneAt1_2", 1.0f, 1.2f, true},
                                           ReachCase{"RadiusOneAt1_25", 1.0f, 1.25f, false},
                                           ReachCase{"NoRadiusAt0_2", -1.0f, 0.2f, true},
                                           ReachCase{"NoRadiusAt0_25", -1.0f, 0.25f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// This state is built in the test and driven by hand, because the one in the machine has no third
// opener after the accepting one.
TEST_F(InteractionWorld, OpenOffersTheActionInBindingOrderAndOnlyTheFirstAcceptingOneOpens) {
    FakeOpener later{true};
    Ecs::Humans::States::OpenHumanState open({{&declining, &accepting, &later}, actions});
    GameEntity& agent = Walker({0.0f, 0.0f, 0.0f});
    ActionsEntity& action = ActionOf(Structure({}), {});
    CommandEntity& command = One(agent, EHumanState::Open);
    command.AddTarget(action.id().Value);
    command.AddPosition(Vector3{});
    open.Enter(agent, command);
    // Opening needs no waiting, so the state is complete directly after Enter.
    EXPECT_TRUE(open.UntilComplete(agent, command));
    EXPECT_EQ(declining.asked, 1);
    EXPECT_EQ(accepting.opened, (std::vector<InstanceId>{action.id().Value}));
    // The search stops at the first acceptance. An opener placed later in the list is not even
    // asked, so the order of the list decides which one wins.
    EXPECT_EQ(later.asked, 0);
    EXPECT_TRUE(declining.opened.empty());
}

TEST_F(InteractionWorld, OpenOfAnActionThatIsGoneFails) {
    GameEntity& agent = Walker({});
    CommandEntity& open = One(agent, EHumanState::Open);
    // A newly generated id belongs to no action, which stands for one removed after the command
    // was given.
    open.AddTarget(Gaming::InstanceIdGenerator::GetNext());
    open.AddPosition(Vector3{});
    Frame();
    EXPECT_EQ(StatusOf(open), EStateStatus::Failure);
    // The lookup fails before the openers are consulted, so none of them is handed a missing
    // action.
    EXPECT_EQ(declining.asked, 0);
}

// --- Interact ---

TEST_F(InteractionWorld, InteractSignalsTheStructureNoEarlierThanItsPause) {
    GameEntity& agent = Walker({1.0f, 0.0f, 0.0f});
    StructureEntity& lever = Structure({0.0f, 0.0f, 0.0f});
    // The agent stands at distance 1.0, which is within reach with this radius but would be too
    // far without one.
    lever.AddActionRadius(1.0f);
    CommandEntity& interact = One(agent, EHumanState::Interact);
    interact.AddTarget(lever.id().Value);
    At(0.0);
    // The first frame enters the state and starts the pause at time 0.
    Frame();
    // At exactly 0.02 the pause still holds and no signal is given. Only a later time ends it, as
    // 0.021 does.
    At(0.02);
    Frame();
    EXPECT_EQ(StatusOf(interact), EStateStatus::Running);
    EXPECT_FALSE(lever.hasSignal());
    At(0.021);
    Frame();
    EXPECT_EQ(StatusOf(interact), EStateStatus::Success);
    ASSERT_TRUE(lever.hasSignal());
    EXPECT_EQ(lever.signal().Value, 1.0);
    // The pause component is taken off on the way out, so it does not linger on the agent.
    EXPECT_FALSE(agent.hasPause());
}

// Reach is checked again when the pause ends. Without a radius 0.2 is near enough to start, but
// 0.3 is too far to signal.
TEST_F(InteractionWorld, InteractFailsWhenTheAgentWasPushedOutOfReachMeanwhile) {
    GameEntity& agent = Walker({0.2f, 0.0f, 0.0f});
    StructureEntity& lever = Structure({0.0f, 0.0f, 0.0f});
    CommandEntity& interact = One(agent, EHumanState::Interact);
    interact.AddTarget(lever.id().Value);
    At(1.0);
    Frame();
    agent.ReplacePosition(Vector3{0.3f, 0.0f, 0.0f});
    // A full second has gone by, so the pause is over and the failure comes from the distance
    // alone.
    At(2.0);
    Frame();
    EXPECT_EQ(StatusOf(interact), EStateStatus::Failure);
    EXPECT_FALSE(lever.hasSignal());
    // Failure has to clean up the pause just as success does.
    EXPECT_FALSE(agent.hasPause());
}

// --- Turret ---

struct TurretSeat : InteractionWorld {
    // The player starts at (1, 0, 1) heading 30 and the action stands at (2, 0, 1.5) heading 90.
    // The two poses differ in both parts, so a test can tell whether the player was moved to the
    // action or left where it was.
    TurretSeat() {
        player = &Walker({1.0f, 0.0f, 1.0f}, 30.0f);
        body = &Body(*player, "Player");
        turret = &Structure({2.0f, 0.0f, 2.0f});
        turret->AddInstanceId(77);
        turret->isBuilt(true);
        seat = &Body(*turret, "Turret");
        action = &ActionOf(*turret, {2.0f, 0.0f, 1.5f}, 90.0f);
    }
    // The command targets the action, not the turret. The turret is reached through the action's
    // target, which ActionOf sets to the structure's id.
    CommandEntity& Sit() {
        CommandEntity& command = One(*player, EHumanState::Turret);
        command.AddTarget(action->id().Value);
        return command;
    }
    // Plain pointers to what the contexts and the scene host create. They are filled in the
    // constructor body, when those members of the base already exist.
    GameEntity* player = nullptr;
    Platform::Engine::SceneObject* body = nullptr;
    StructureEntity* turret = nullptr;
    Platform::Engine::SceneObject* seat = nullptr;
    ActionsEntity* action = nullptr;
};

TEST_F(TurretSeat, ThePlayerSitsUntilThePanelLetsGoThenStandsAtTheActionsPlace) {
    CommandEntity& sit = Sit();
    Frame();
    EXPECT_EQ(StatusOf(sit), EStateStatus::Running);
    // This flag keeps the player seated. The state raises it on entering and ends once something
    // else has lowered it.
    EXPECT_TRUE(player->isInteractableMode());
    EXPECT_EQ(body->Parent(), seat);
    ASSERT_EQ(windows.calls.size(), 1u);
    EXPECT_EQ(windows.calls[0], Opened("Ui::TurretHud::TurretHudWindow") + " with argument");
    // Only the type of the argument is checked, which the window's own side has to match when it
    // opens.
    EXPECT_EQ(windows.arguments[0].TypeName(), "int");

    // A second frame with the flag still up changes nothing, so sitting has no time limit.
    Frame();
    EXPECT_EQ(StatusOf(sit), EStateStatus::Running);
    player->isInteractableMode(false); // the panel's close button
    Frame();
    EXPECT_EQ(StatusOf(sit), EStateStatus::Success);
    EXPECT_EQ(body->Parent(), nullptr);
    // The player is released through the parent provider, exactly once, and not by detaching the
    // body directly.
    EXPECT_EQ(parents.calls, 1);
    // On a normal end the player takes over the action's position and heading, not those of the
    // turret at (2, 0, 2).
    EXPECT_EQ(player->position().Vector, (Vector3{2.0f, 0.0f, 1.5f}));
    EXPECT_EQ(player->rotation().Angle, 90.0f);
}

// The heading 90.05 is only 0.05 away from the action's 90, so it is not rewritten. An exact 90
// here would mean the tolerance was lost.
TEST_F(TurretSeat, AHeadingWithinATenthOfADegreeIsLeftAlone) {
    player->ReplaceRotation(90.05f);
    Sit();
    Frame();
    player->isInteractableMode(false);
    Frame();
    EXPECT_EQ(player->rotation().Angle, 90.05f);
}

TEST_F(TurretSeat, ANewerBatchTakesThePlayerOffTheTurretButLeavesThePoseAlone) {
    CommandEntity& sit = Sit();
    Frame();
    ASSERT_EQ(body->Parent(), seat);
    // A new batch for the same agent replaces the running one at the next frame. The seated
    // command then ends as a failure, but its clean-up still has to run.
    One(*player, EHumanState::LockInput);
    Frame();
    EXPECT_EQ(StatusOf(sit), EStateStatus::Failure);
    EXPECT_EQ(body->Parent(), nullptr);
    // Unlike the normal end, an interruption does not move the player to the action, so the
    // starting pose (1, 0, 1) with heading 30 remains.
    EXPECT_EQ(player->position().Vector, (Vector3{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(player->rotation().Angle, 30.0f);
}

TEST_F(TurretSeat, AnUnbuiltTurretOpensItsBuildWindowAndFailsWithoutSeating) {
    // Takes back the built mark set by the fixture, the only difference from the seating test.
    turret->isBuilt(false);
    CommandEntity& sit = Sit();
    Frame();
    EXPECT_EQ(StatusOf(sit), EStateStatus::Failure);
    ASSERT_EQ(windows.calls.size(), 1u);
    EXPECT_EQ(windows.calls[0], Opened("Stations::Ui::BuildStationWindow") + " with argument");
    EXPECT_EQ(body->Parent(), nullptr);
    EXPECT_FALSE(player->isInteractableMode());
    // Leaving must not undo a seating that never took place, so the parent provider stays
    // uncalled.
    EXPECT_EQ(parents.calls, 0);
    EXPECT_EQ(player->position().Vector, (Vector3{1.0f, 0.0f, 1.0f}));
}

// --- FastUnlock ---

TEST_F(InteractionWorld, FastUnlockClearsTheLockOfTheActionsStructure) {
    GameEntity& agent = Walker({});
    StructureEntity& door = Structure({});
    door.isLocked(true);
    CommandEntity& unlock = One(agent, EHumanState::FastUnlock);
    // The lock sits on the structure while the command names the action, so the state has to
    // follow the action to its structure first.
    unlock.AddTarget(ActionOf(door, {}).id().Value);
    Frame();
    EXPECT_EQ(StatusOf(unlock), EStateStatus::Success);
    EXPECT_FALSE(door.isLocked());
}

// --- Building mode ---

TEST_F(InteractionWorld, BuildingModeHoldsTheLongAnimationUntilTheModeIsNone) {
    GameEntity& agent = Walker({});
    // IK starts switched on, so the check below shows that the state itself turns it off.
    agent.isActiveIK(true);
    // The mode is set before the first frame. With no mode present the state would end at once, as
    // the next test shows.
    building.SetBuildingMode(Ecs::Building::EBuildingMode::Standby);
    CommandEntity& build = One(agent, EHumanState::BuildingMode);
    // The animation is the command's choice. The cast value only has to arrive unchanged on the
    // agent.
    build.AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction{3});
    Frame();
    EXPECT_EQ(StatusOf(build), EStateStatus::Running);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{Opened("Buildings::Ui::BuildingWindow")}));
    EXPECT_FALSE(agent.isActiveIK());
    ASSERT_TRUE(agent.hasAnimationLong());
    EXPECT_EQ(agent.animationLong().Action, Ecs::Humans::Enums::EHumanAnimatorLongAction{3});

    // Moving between modes other than None does not end the state; only None does.
    building.ReplaceBuildingMode(Ecs::Building::EBuildingMode::Edit);
    Frame();
    EXPECT_EQ(StatusOf(build), EStateStatus::Running);
    building.ReplaceBuildingMode(Ecs::Building::EBuildingMode::None);
    Frame();
    EXPECT_EQ(StatusOf(build), EStateStatus::Success);
    // Leaving gives back what entering took: the long animation goes and IK is switched on again.
    EXPECT_FALSE(agent.hasAnimationLong());
    EXPECT_TRUE(agent.isActiveIK());
}

// A building mode that was never set counts as None. Entering and leaving then fall within the
// same frame, so the agent ends without the animation and with IK on.
TEST_F(InteractionWorld, BuildingModeBeforeTheInterfaceSaidAnythingHoldsNothing) {
    GameEntity& agent = Walker({});
    CommandEntity& build = One(agent, EHumanState::BuildingMode);
    build.AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction{3});
    Frame();
    EXPECT_EQ(StatusOf(build), EStateStatus::Success);
    EXPECT_FALSE(agent.hasAnimationLong());
    EXPECT_TRUE(agent.isActiveIK());
}

// --- Movie mode ---

// A window of the stack, by its name only.
class NamedWindow final : public Tarvesk::Windows::IWindow {
public:
    // The name is the only thing the tests vary. The other overrides do nothing, since the state
    // is told about window changes directly and no window is really shown.
    explicit NamedWindow(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { co_return; }
    Platform::Tasks::Task<> OnHide() override { co_return; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}

private:
    std::string _name;
};

struct EmptyWindowCase {
    const char* name;
    const char* current; // nullptr: no window change was seen
    bool on;
    const char* call; // nullptr: nothing
};

class EmptyWindow : public InteractionWorld, public ::testing::WithParamInterface<EmptyWindowCase> {};

TEST_P(EmptyWindow, SwitchesMovieModeOnlyWhereTheCurrentWindowIsNotAlreadyAsked) {
    const EmptyWindowCase& c = GetParam();
    NamedWindow current(c.current != nullptr ? c.current : "");
    // With no current window given, the state is never notified. That differs from being notified
    // with a window whose name is empty.
    if (c.current != nullptr) emptyWindowState.OnWindowChange(&current);
    GameEntity& agent = Walker({});
    CommandEntity& command = One(agent, EHumanState::EmptyWindow);
    command.AddBoolean(c.on);
    Frame();
    // The command succeeds even when there was nothing to switch, so a batch is not stopped by a
    // mode that is already right.
    EXPECT_EQ(StatusOf(command), EStateStatus::Success);
    if (c.call == nullptr) {
        EXPECT_TRUE(windows.calls.empty());
    } else {
        EXPECT_EQ(windows.calls, (std::vector<std::string>{c.call}));
    }
}

// Switching on opens the window unless MovieMode is current already, which avoids stacking it
// twice. Switching off goes back only while MovieMode is current; from Inventory a step back would
// leave a window that has nothing to do with movie mode.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyWindow,
                         ::testing::Values(EmptyWindowCase{"OnFromTheHud", "Hud", true, "Open Ui::MovieModeWindow"},
                                           EmptyWindowCase{"OnBeforeAnyWindow", nullptr, true,
                                                           "Open Ui::MovieModeWindow"},
                                           EmptyWindowCase{"OnWhileShown", "MovieMode", true, nullptr},
                                           EmptyWindowCase{"OffWhileShown", "MovieMode", false, "Back"},
                                           EmptyWindowCase{"OffFromAnotherWindow", "Inventory", false, nullptr}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(InteractionWorld, EmptyWindowFollowsEveryWindowChangeAlsoToNone) {
    NamedWindow movie("MovieMode");
    emptyWindowState.OnWindowChange(&movie);
    EXPECT_EQ(emptyWindowState.CurrentWindow(), "MovieMode");
    // A change to no window has to clear the remembered name. Otherwise a later switch-on would
    // find MovieMode still current and open nothing.
    emptyWindowState.OnWindowChange(nullptr);
    EXPECT_EQ(emptyWindowState.CurrentWindow(), "");
}

// This state does not look at the current window. With MovieMode already shown it opens the window
// again, where the EmptyWindow command would do nothing.
TEST_F(InteractionWorld, ActivateMovieModeOpensItsWindowWhateverIsCurrent) {
    NamedWindow movie("MovieMode");
    emptyWindowState.OnWindowChange(&movie);
    CommandEntity& command = One(Walker({}), EHumanState::ActivateMovieMode);
    Frame();
    EXPECT_EQ(StatusOf(command), EStateStatus::Success);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Open Ui::MovieModeWindow"}));
}

// --- Structure camera ---

struct CameraScene : InteractionWorld {
    CameraScene() {
        agent = &Walker({});
        oldCamera = &Structure({});
        oldCamera->AddName("Camera.Old");
        // One camera is active from the start, so the tests can see whether it gives way or is
        // kept.
        oldCamera->isActiveCamera(true);
        camera = &Structure({});
        camera->AddName("Camera.Shelf");
        shelf = &Structure({});
        // The camera is aimed at a scene object and not at an entity, so the shelf needs a body.
        shelfObject = &Body(*shelf, "Shelf");
    }
    // The text names the camera to switch on, the target is the structure it looks at, and the
    // duration is how long the command runs.
    CommandEntity& Look(float duration) {
        CommandEntity& look = One(*agent, EHumanState::ActivateStructureCamera);
        look.AddText("Camera.Shelf");
        look.AddTarget(shelf->id().Value);
        look.AddDuration(duration);
        return look;
    }
    GameEntity* agent = nullptr;
    StructureEntity* oldCamera = nullptr;
    StructureEntity* camera = nullptr;
    StructureEntity* shelf = nullptr;
    Platform::Engine::SceneObject* shelfObject = nullptr;
};

TEST_F(CameraScene, TheNamedCameraLooksAtTheStructureForTheDuration) {
    CommandEntity& look = Look(1.5f);
    // The look starts at 2.0 and lasts 1.5 seconds, so it is due at 3.5. At exactly 3.5 it still
    // runs, and 3.6 is the first time tested after the end.
    At(2.0);
    Frame();
    EXPECT_TRUE(camera->isActiveCamera());
    // Activating a camera also takes the mark from the old one, so the two are not active
    // together.
    EXPECT_FALSE(oldCamera->isActiveCamera());
    ASSERT_TRUE(camera->hasCameraTarget());
    EXPECT_EQ(camera->cameraTarget().Value.Get(), shelfObject);
    At(3.5);
    Frame();
    EXPECT_EQ(StatusOf(look), EStateStatus::Running);
    At(3.6);
    Frame();
    EXPECT_EQ(StatusOf(look), EStateStatus::Success);
    EXPECT_FALSE(agent->hasPause());

    // Switching off is a command of its own and needs neither name nor target. Afterwards no
    // structure holds the active camera, and the old one is not brought back.
    CommandEntity& off = One(*agent, EHumanState::DeactivateStructureCamera);
    Frame();
    EXPECT_EQ(StatusOf(off), EStateStatus::Success);
    EXPECT_EQ(structures.activeCameraEntity(), nullptr);
}

TEST_F(CameraScene, ACameraOfNoSuchNameIsAFaultOfTheScene) {
    CommandEntity& look = One(*agent, EHumanState::ActivateStructureCamera);
    look.AddText("Camera.Missing");
    look.AddDuration(1.0f);
    // The exception passes out through the frame, yet the command is already marked as failed and
    // the old camera stays active, so the scene keeps a view.
    EXPECT_THROW(Frame(), Platform::Exception);
    EXPECT_EQ(StatusOf(look), EStateStatus::Failure);
    EXPECT_TRUE(oldCamera->isActiveCamera());
}

TEST_F(CameraScene, ACameraWhosePauseWasTakenAwayEndsAndSaysSo) {
    CommandEntity& look = Look(5.0f);
    At(1.0);
    Frame();
    // The look would last until 6.0 and the clock stays at 1.0, so only the missing pause can end
    // it. Without that rule the command would have nothing left to wait for.
    agent->RemovePause();
    // Capturing starts after the first frame, so the single error counted comes from the step that
    // found no pause.
    Platform::LogCapture capture;
    Frame();
    EXPECT_EQ(StatusOf(look), EStateStatus::Success);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("[ActivateStructureCameraHumanState.NoPause]"), std::string::npos);
}

// --- Hands ---

TEST_F(InteractionWorld, HandsTakeTheStructuresTargetsAndLetGoAgain) {
    GameEntity& agent = Walker({});
    StructureEntity& wheel = Structure({});
    Platform::Engine::SceneObject& left = host.CreateObject("Left");
    Platform::Engine::SceneObject& right = host.CreateObject("Right");
    wheel.AddIkHandTargets(left.GetRef(), right.GetRef());
    wheel.AddIkActiveFists(Ecs::Games::EIKFists::Right);
    // A structure without hand targets gives the agent none, rather than a component with empty
    // references.
    StructureEntity& bare = Structure({});

    One(agent, EHumanState::ActivateStructureIkHands).AddTarget(bare.id().Value);
    Frame();
    EXPECT_FALSE(agent.hasIkHandTargets());

    One(agent, EHumanState::ActivateStructureIkHands).AddTarget(wheel.id().Value);
    Frame();
    ASSERT_TRUE(agent.hasIkHandTargets());
    EXPECT_EQ(agent.ikHandTargets().LeftHandTarget.Get(), &left);
    EXPECT_EQ(agent.ikHandTargets().RightHandTarget.Get(), &right);
    // The fists are copied along with the targets, so the agent closes the hand that the structure
    // asks for.
    EXPECT_EQ(agent.ikActiveFists().Value, Ecs::Games::EIKFists::Right);

    One(agent, EHumanState::DeactivateStructureIkHands);
    Frame();
    // Letting go keeps the components on the agent and empties them: both references become null
    // and the fists become None. Code that reads them must therefore test the references and not
    // just the component's presence.
    EXPECT_EQ(agent.ikHandTargets().LeftHandTarget.Get(), nullptr);
    EXPECT_EQ(agent.ikHandTargets().RightHandTarget.Get(), nullptr);
    EXPECT_EQ(agent.ikActiveFists().Value, Ecs::Games::EIKFists::None);
}

// --- Notice and input ---

TEST_F(InteractionWorld, WaitForUpdateShowsTheNoticeOnceAndEndsAtOnce) {
    CommandEntity& wait = One(Walker({}), EHumanState::WaitForUpdate);
    Frame();
    EXPECT_EQ(StatusOf(wait), EStateStatus::Success);
    // The count shows that the notice is shown on entering and not again while the command
    // finishes.
    EXPECT_EQ(notice.shown, 1);
}

TEST_F(InteractionWorld, TheInputSwitchesSetTheInputAsTheyAreNamedOrAsTheCommandSays) {
    GameEntity& agent = Walker({});
    // Each of these states ends at once, so all four commands run in a single frame, in batch
    // order.
    std::vector<CommandEntity*> batch = Batch(
        agent, {EHumanState::LockInput, EHumanState::SwitchInput, EHumanState::SwitchInput, EHumanState::UnlockInput});
    // Only the two SwitchInput commands carry a boolean; LockInput and UnlockInput have their
    // value built in. The components are added before the frame, since that is when the states
    // read them.
    batch[1]->AddBoolean(true);
    batch[2]->AddBoolean(false);
    Frame();
    EXPECT_EQ(input.writes, (std::vector<bool>{false, true, false, true}));
    for (CommandEntity* command : batch) EXPECT_EQ(StatusOf(*command), EStateStatus::Success);
}

} // namespace
} // namespace InteractionTest
