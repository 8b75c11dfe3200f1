// The Base's first fight: the plank, the camera turn, the first enemy's zone and kill, Dider's
// dialogue after the pause, and the name entered in it.

#include "ArrivalWorld.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/tutorial/chapters/base/BaseFirstFightTutorialSteps.h"
#include "world/structures/keys/EActionPriority.h"
#include "world/structures/keys/EActionVisibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseFirstFightStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial;
using Ecs::Structures::EStructureOperate;

// Where a test makes an element under one of these paths, the step has to find it by the same
// string, so a renamed HUD or dialogue node must be changed here as well as in the steps.
const std::string Primary = "Root.Hud.ActionsHudPanel.PrimaryButton";
const std::string Attack = "Root.Hud.ActionsHudPanel.AttackButton";
const std::string InputField = "Root.Dialogue.Dialogue.InputField";
const std::string Accept = "Root.Dialogue.Dialogue.EnterNamePanel.Accept";
const std::string ChangeName = "Root.Hud.StatePanel.ChangeNameButton";

// One world with the fight's steps built over it. The ArrivalWorld base is constructed before
// these members and destroyed after them, so the contexts and services named in the braces outlive
// the steps. The steps share that world, which lets a test go from one step to the next and back
// again.
struct FightSteps : ArrivalWorld {
    BaseHoldJoystickToMoveTutorialStep holdJoystick{{dudero}, {structures, navigator}};
    BaseGoToWeaponTutorialStep goToWeapon{{structures, actions, dudero, navigator}};
    BaseTakeWeaponTutorialStep takeWeapon{{structures, actions, dudero, navigator}};
    BaseRotateCameraTutorialStep rotateCamera{{panel, game, navigator}};
    BaseGoToEnemyTutorialBase goToEnemy{{dudero, navigator}};
    BaseKillFirstEnemyTutorialStep killEnemy{{dudero, navigator}};
    BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep diderDialogue{{time}, {windows, navigator, game, input}};
    BaseSelectInputNameFieldTutorialStep selectName{{dudero, enterName, statistics}};
    BaseConfirmInputNameFieldTutorialStep confirmName{{dudero, enterName, statistics}};

    // The death is told through a separate umpire entity that carries the enemy's id; nothing is
    // set on crazyTutorial itself. Its id is read here, so the enemy must still be in the world
    // when this is called.
    void KillCrazyTutorial() {
        UmpireEntity& body = *contexts.umpire().CreateEntity();
        body.AddId(crazyTutorial->id().Value);
        body.isDead(true);
    }
    // Only the presence of the on-screen mark matters to these tests, so the priority is a plain
    // zero value. It is static so that the row tables can call it on an action of whichever world
    // they are given.
    static void OnScreen(ActionsEntity& action) { action.ReplaceOnScreen(Ecs::Structures::EActionPriority{}); }
};

// TEST_F builds a new world for each test and lets it name the steps directly. The table tests use
// plain TEST instead, because they need a new world for each row.
class BaseFirstFightStepsTest : public ::testing::Test, public FightSteps {};

using Pick = std::function<ITutorialStep&(FightSteps&)>;

// Each pick returns the step that lives inside the world passed to it, so one table serves the
// untouched, the emptied and the killed worlds alike. The label is used only to name the step in a
// failure.
const std::vector<std::pair<const char*, Pick>>& UpToTheKill() {
    // The lambdas spell out their reference return type: without it they would return a copy of
    // the step, and the reference handed on by Pick would outlive that copy.
    static const std::vector<std::pair<const char*, Pick>> steps = {
        {"1050", [](FightSteps& w) -> ITutorialStep& { return w.holdJoystick; }},
        {"1060", [](FightSteps& w) -> ITutorialStep& { return w.goToWeapon; }},
        {"1070", [](FightSteps& w) -> ITutorialStep& { return w.takeWeapon; }},
        {"1080", [](FightSteps& w) -> ITutorialStep& { return w.rotateCamera; }},
        {"1090", [](FightSteps& w) -> ITutorialStep& { return w.goToEnemy; }},
        {"1100", [](FightSteps& w) -> ITutorialStep& { return w.killEnemy; }},
    };
    return steps;
}

// Neither the plank, the zone nor a turn is needed once there is no first enemy to fight: a Base
// without it, or with it dead.
TEST(BaseFirstFight, EveryStepUpToTheKillPassesAtOnceWithoutALivingFirstEnemy) {
    for (const auto& [index, pick] : UpToTheKill()) {
        SCOPED_TRACE(index);
        auto world = std::make_unique<FightSteps>();
        // The control case: with the enemy alive the step must not pass. Only Success is ruled
        // out, since a step may also answer Failed here, as the weapon step does while its pick-up
        // action is absent.
        EXPECT_NE(world->Play(pick(*world)), EPathProcessResult::Success);
        world->RemoveCrazyTutorial();
        EXPECT_EQ(world->Play(pick(*world)), EPathProcessResult::Success);

        // A second world is needed because the first has already lost its enemy, and a kill has to
        // be tied to the id of one that is present.
        auto killed = std::make_unique<FightSteps>();
        killed->KillCrazyTutorial();
        EXPECT_EQ(killed->Play(pick(*killed)), EPathProcessResult::Success);
    }
}

TEST_F(BaseFirstFightStepsTest, TheJoystickStepKeepsTheArrowOnThePlank) {
    Plank();
    holdJoystick.Enter();
    EXPECT_EQ(holdJoystick.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(ArrowPosition(), PlankAt);
    // Something else took the arrow: the next frame puts it back.
    dudero.ReplaceSceneArrow(true, Vector3{1.0f, 0.0f, 1.0f});
    // The plank has not moved, so a step that aimed the arrow only on entry, or only when its
    // target changed, would leave it at (1, 0, 1) and fail the next check.
    EXPECT_EQ(holdJoystick.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(ArrowPosition(), PlankAt);
    holdJoystick.Exit();
    EXPECT_FALSE(ArrowOn());
}

TEST(BaseGoToWeapon, ThePlankTakenOrItsActionOnScreenEndsTheWalk) {
    struct Row {
        const char* what;
        std::function<void(FightSteps&)> act;
        EPathProcessResult result;
    };
    const std::vector<Row> rows = {
        {"nothing yet", [](FightSteps&) {}, EPathProcessResult::InProgress},
        {"the plank used", [](FightSteps& w) { w.Plank().ReplaceOperate(EStructureOperate::Used); },
         EPathProcessResult::Success},
        {"used and locked is not used",
         [](FightSteps& w) {
             // Used has to stand alone for the plank: with Locked beside it the walk goes on.
             // Testing only the Used bit would break this row. The free loot steps differ and
             // accept Used among other flags.
             w.Plank().ReplaceOperate(static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Used) |
                                                                     static_cast<int>(EStructureOperate::Locked)));
         },
         EPathProcessResult::InProgress},
        {"the pick-up on screen", [](FightSteps& w) { FightSteps::OnScreen(w.PickUp()); }, EPathProcessResult::Success},
        {"the pick-up off screen", [](FightSteps& w) { w.PickUp(); }, EPathProcessResult::InProgress},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FightSteps world;
        world.Plank();
        // The row is applied before Enter, so this covers a plank already taken, or an action
        // already shown, when the walk begins.
        row.act(world);
        world.goToWeapon.Enter();
        EXPECT_EQ(world.goToWeapon.Execute(), row.result);
        // The arrow's place is checked only while the step still waits. Once it has succeeded, all
        // that is asked is that Exit turns the arrow off.
        if (row.result == EPathProcessResult::InProgress) {
            EXPECT_EQ(world.ArrowPosition(), ArrivalWorld::PlankAt);
        }
        world.goToWeapon.Exit();
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST(BaseTakeWeapon, ThePlanksSignalEndsItAndWalkingAwaySendsThePlayerBack) {
    struct Row {
        const char* what;
        std::function<void(FightSteps&)> act;
        EPathProcessResult result;
    };
    // The pick-up can be lost in three ways: its on-screen mark removed, its visibility changed,
    // or the whole entity destroyed. Each must give Failed, not InProgress, so that the player is
    // sent back to the walk.
    const std::vector<Row> rows = {
        {"at the plank", [](FightSteps&) {}, EPathProcessResult::InProgress},
        {"the plank signalled", [](FightSteps& w) { w.Plank().ReplaceSignal(1.0); }, EPathProcessResult::Success},
        {"the action off screen", [](FightSteps& w) { w.PickUp().RemoveOnScreen(); }, EPathProcessResult::Failed},
        {"the action hidden",
         [](FightSteps& w) { w.PickUp().ReplaceActionVisibility(Ecs::Structures::EActionVisibility::Radius); },
         EPathProcessResult::Failed},
        {"the action gone", [](FightSteps& w) { w.PickUp().Destroy(); }, EPathProcessResult::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FightSteps world;
        world.Element(Primary);
        // The action must be on screen before the step is entered, or even the "at the plank" row
        // would fail instead of waiting.
        FightSteps::OnScreen(world.PickUp());
        world.takeWeapon.Enter();
        EXPECT_TRUE(world.Pointed(Primary));
        EXPECT_EQ(world.ArrowPosition(), ArrivalWorld::PlankAt);
        // Unlike in the walk test, the row acts after Enter, so the step has to notice the change
        // in its next Execute.
        row.act(world);
        EXPECT_EQ(world.takeWeapon.Execute(), row.result);
        world.takeWeapon.Exit();
        EXPECT_FALSE(world.Pointed(Primary));
        EXPECT_FALSE(world.ArrowOn());
    }
}

TEST_F(BaseFirstFightStepsTest, TheCameraStepUnlocksTheCameraShowsItsPanelAndOpensTheZone) {
    // Camera and zone are both locked beforehand, so the checks after Enter see a real change and
    // not a state that was already there.
    camera->isRotationLocked(true);
    Zone().ReplaceOperate(EStructureOperate::Locked);
    rotateCamera.Enter();
    EXPECT_FALSE(camera->isRotationLocked());
    EXPECT_EQ(panel.active, "RotateCamera");
    // Only the Locked bit is looked at; other operate flags on the zone may stay as they are.
    EXPECT_EQ(static_cast<int>(Zone().operate().Type) & static_cast<int>(EStructureOperate::Locked), 0);
    rotateCamera.Exit();
    EXPECT_EQ(panel.active, "");
    EXPECT_EQ(panel.deactivations, 1);
}

TEST(BaseRotateCamera, ATurnBeyond45DegreesEitherWayOrTheZoneEndsIt) {
    struct Row {
        float from;
        float to;
        bool inZone;
        EPathProcessResult result;
    };
    // The limit is bracketed by 44 and 46 degrees on both sides, and exactly 45 is left open. The
    // row from 350 to 30 is a turn of 40 degrees and must wait; a plain subtraction would give 320
    // and pass it. The last row has no turn at all, so only the zone can end it.
    const std::vector<Row> rows = {
        {0.0f, 44.0f, false, EPathProcessResult::InProgress},
        {0.0f, 46.0f, false, EPathProcessResult::Success},
        {0.0f, -44.0f, false, EPathProcessResult::InProgress},
        {0.0f, -46.0f, false, EPathProcessResult::Success},
        // Across north: 350 to 36 is 46 degrees, not 314.
        {350.0f, 36.0f, false, EPathProcessResult::Success},
        {350.0f, 30.0f, false, EPathProcessResult::InProgress},
        {0.0f, 0.0f, true, EPathProcessResult::Success},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to) + (row.inZone ? " in the zone" : ""));
        FightSteps world;
        world.Zone();
        // The heading held at Enter is the one the turn is measured from, so the first TurnCamera
        // must come before it and the second after it.
        world.TurnCamera(row.from);
        world.rotateCamera.Enter();
        world.TurnCamera(row.to);
        world.InZone(row.inZone);
        EXPECT_EQ(world.rotateCamera.Execute(), row.result);
        world.rotateCamera.Exit();
    }
}

TEST_F(BaseFirstFightStepsTest, TheWalkToTheEnemyKeepsTheArrowOnItUntilThePlayerIsInItsZone) {
    Zone();
    goToEnemy.Enter();
    EXPECT_EQ(goToEnemy.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(ArrowPosition(), CrazyTutorialAt);
    InZone(true);
    EXPECT_EQ(goToEnemy.Execute(), EPathProcessResult::Success);
    goToEnemy.Exit();
    EXPECT_FALSE(ArrowOn());
}

TEST_F(BaseFirstFightStepsTest, LeavingTheZoneBeforeTheKillSendsThePlayerBack) {
    Element(Attack);
    InZone(true);
    killEnemy.Enter();
    EXPECT_TRUE(Pointed(Attack));
    EXPECT_EQ(killEnemy.Execute(), EPathProcessResult::InProgress);
    // The zone is looked at on every Execute, not just on entry: the same entered step goes from
    // InProgress to Failed.
    InZone(false);
    EXPECT_EQ(killEnemy.Execute(), EPathProcessResult::Failed);
    killEnemy.Exit();
    EXPECT_FALSE(Pointed(Attack));
    // Back at the walk to the enemy, which ends again in the zone; then the kill.
    InZone(true);
    EXPECT_EQ(Play(goToEnemy), EPathProcessResult::Success);
    killEnemy.Enter();
    EXPECT_EQ(killEnemy.Execute(), EPathProcessResult::InProgress);
    // The player is still inside the zone, so the change from InProgress to Success can come only
    // from the death.
    KillCrazyTutorial();
    EXPECT_EQ(killEnemy.Execute(), EPathProcessResult::Success);
    killEnemy.Exit();
}

TEST_F(BaseFirstFightStepsTest, DidersDialogueOpensAfterASecondWithInputOff) {
    Zone();
    diderDialogue.Enter();
    EXPECT_FALSE(input.IsEnabled());
    // Entering locks the zone again, the reverse of what the camera step does to it.
    EXPECT_NE(static_cast<int>(Zone().operate().Type) & static_cast<int>(EStructureOperate::Locked), 0);
    EXPECT_EQ(diderDialogue.Execute(), EPathProcessResult::InProgress);
    Seconds(0.5);
    EXPECT_EQ(diderDialogue.Execute(), EPathProcessResult::InProgress);
    // The waits add up: 0.5 seconds is within the pause, and 0.5 + 0.6 = 1.1 seconds is past it.
    Seconds(0.6);
    EXPECT_EQ(diderDialogue.Execute(), EPathProcessResult::Success);
    // Success by itself opens nothing. The window request, the quest flag on Dider and the return
    // of input are checked after Exit, so a runner that skipped Exit would leave the player
    // without input.
    EXPECT_TRUE(windows.requests.empty());
    diderDialogue.Exit();
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_EQ(windows.requests.front().type, ::Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
    EXPECT_NE(windows.requests.front().argumentType.find("pair"), std::string::npos);
    // ASSERT stops the test here, because the next line reads the operate component.
    ASSERT_TRUE(dider->hasOperate());
    EXPECT_NE(static_cast<int>(dider->operate().Type) & static_cast<int>(Ecs::Games::EGameOperate::Quest), 0);
    EXPECT_TRUE(input.IsEnabled());
}

TEST_F(BaseFirstFightStepsTest, DidersDialogueWaitsForDider) {
    RemoveDider();
    diderDialogue.Enter();
    // Five seconds is well past the pause, so only the absence of Dider can hold the step. Exit
    // must still give input back, although the step never succeeded.
    Seconds(5.0);
    EXPECT_EQ(diderDialogue.Execute(), EPathProcessResult::InProgress);
    diderDialogue.Exit();
    EXPECT_TRUE(input.IsEnabled());
}

TEST(BaseInputName, APlayerWithANamePassesBothStepsEvenWithTheDialogueClosed) {
    FightSteps world;
    world.dialogue->isActive(false);
    EXPECT_EQ(world.Play(world.selectName), EPathProcessResult::Failed);
    EXPECT_EQ(world.Play(world.confirmName), EPathProcessResult::Failed);
    // The dialogue stays closed, so passing now shows that the name count is consulted before the
    // dialogue. The two Failed results above show that the closed dialogue would otherwise send
    // the player back.
    world.statistics.IncrementValue("Player.ChangeName", 1.0);
    EXPECT_EQ(world.Play(world.selectName), EPathProcessResult::Success);
    EXPECT_EQ(world.Play(world.confirmName), EPathProcessResult::Success);
}

TEST(BaseInputName, TheDialogueMissingSendsThePlayerBack) {
    FightSteps world;
    // Here the dialogue entity is gone altogether, where the test above only made it inactive;
    // without a name both cases end in Failed.
    world.dialogue->Destroy();
    EXPECT_EQ(world.Play(world.selectName), EPathProcessResult::Failed);
    EXPECT_EQ(world.Play(world.confirmName), EPathProcessResult::Failed);
}

TEST_F(BaseFirstFightStepsTest, TheNameFieldSelectedEndsTheSelection) {
    DuderoEntity& field = Element(InputField);
    selectName.Enter();
    EXPECT_EQ(selectName.Execute(), EPathProcessResult::InProgress);
    field.isSelected(true);
    EXPECT_EQ(selectName.Execute(), EPathProcessResult::Success);
    selectName.Exit();
    EXPECT_TRUE(UiPath().empty());
}

TEST_F(BaseFirstFightStepsTest, TheConfirmationShowsTheRenameButtonAndEndsOnceThePromptIsGone) {
    DuderoEntity& button = Element(ChangeName);
    // Hidden first, so that its being visible after Enter is the step's own doing.
    button.isVisible(false);
    confirmName.Enter();
    EXPECT_EQ(UiPath(), std::vector<std::string>{Accept});
    EXPECT_TRUE(button.isVisible());
    // No prompt is up in this dialogue.
    EXPECT_EQ(confirmName.Execute(), EPathProcessResult::Success);
    confirmName.Exit();
    EXPECT_TRUE(UiPath().empty());
}

TEST(BaseSignedYaw, TurningEitherWayGivesOppositeSigns) {
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    const Vector3 right{1.0f, 0.0f, 0.0f};
    // Only the opposition of the signs is fixed, not which side counts as positive; the checks
    // below take absolute values for the same reason.
    EXPECT_NEAR(SignedYaw(forward, right), -SignedYaw(right, forward), 1e-4f);
    EXPECT_NEAR(std::fabs(SignedYaw(forward, right)), 90.0f, 1e-3f);
    // Straight behind, left and right turns meet, so either +180 or -180 is accepted.
    EXPECT_NEAR(std::fabs(SignedYaw(forward, Vector3{0.0f, 0.0f, -1.0f})), 180.0f, 1e-3f);
    // A zero vector has no heading. The answer must be exactly 0, and a NaN from normalising it
    // would fail the comparison.
    EXPECT_EQ(SignedYaw(Vector3{}, forward), 0.0f);
}

} // namespace
} // namespace Tests::TutorialBase::BaseFirstFightStepsTest
