// The first kill: the chain from the crouch button to the kill walked as the runner walks it, the
// weapon guidance, the stealth hint and its end, and the HUD step.

#include "FirstKillWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "progression/tutorial/chapters/city/CityFirstKillTutorialSteps.h"
#include "progression/tutorial/runner/TutorialChapterFixture.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tests::TutorialCity::CityFirstKillStepsTest {
namespace {

using namespace Ecs::Tutorial::City;
using Indices = std::vector<std::int32_t>;

// Crouching next to the enemy with the machete in hand: everything the kill needs.
void ReadyToKill(FirstKillWorld& world) {
    // Rows and tests that look at a missing condition first set all three here and then undo a
    // single one, so the walk that follows can be put down to that one change.
    world.Crouch(true);
    world.EnemyInReach(true);
    world.Hold(EWeaponType::Melee, "Weapon.Machete");
}

// One scenario for the chain: before prepares a new world, the chain starts at start, and the
// numbers are compared with what Walk returns frame by frame. The length of each list also sets
// how many frames are walked, so adding a number adds a frame.
struct KillRow {
    const char* name;
    std::function<void(FirstKillWorld&)> before;
    // A position in the chain, not a step number: 0 is the crouch step 1030, 1 the approach 1040,
    // 2 the weapon step 1045 and 3 the kill 1050.
    std::size_t start;
    // Between the two walks; none keeps walking.
    std::function<void(FirstKillWorld&)> then;
    // The step the chain stands on after each frame. The starting step itself is not listed: a row
    // starting at 3 whose first number is 1045 has already gone back once.
    Indices first;
    // Read only when then is set; the test returns before it otherwise, so rows without a then
    // leave it empty.
    Indices second;
};

// In these rows a frame moves the chain by at most one step, forward or back, and a number
// repeated at the end shows that the chain has come to rest there. A dead enemy lets every step
// pass, so the row that kills first needs neither crouch, reach nor weapon.
const KillRow KillRows[] = {
    {"StandingUpIn1050WalksBackTo1030AndCrouchingForwardAgain",
     [](FirstKillWorld& w) {
         ReadyToKill(w);
         // Each step from 1050 down fails for a standing player, one per frame, until 1030 holds.
         // After the new crouch the way up needs nothing more, because the enemy is still in reach
         // and the machete still in hand.
         w.Crouch(false);
     },
     3, [](FirstKillWorld& w) { w.Crouch(true); }, Indices{1045, 1040, 1030, 1030}, Indices{1040, 1045, 1050, 1050}},
    {"AKillBefore1030Passes1030To1050AtOnce",
     [](FirstKillWorld& w) { w.KillEnemy(); },
     0,
     {},
     Indices{1040, 1045, 1050, FirstKillWorld::Done},
     {}},
    {"TheKillEnds1050", [](FirstKillWorld& w) { ReadyToKill(w); }, 3, [](FirstKillWorld& w) { w.KillEnemy(); },
     Indices{1050, 1050}, Indices{FirstKillWorld::Done}},
    {"ARangedWeaponSwings1045And1050",
     [](FirstKillWorld& w) {
         ReadyToKill(w);
         // A pistol is enough for 1045 but not for 1050, so one passes forward and the other sends
         // back. The walk never settles, and four frames show the swing twice.
         w.Hold(EWeaponType::Ranged, "Weapon.Pistol");
     },
     2,
     {},
     Indices{1050, 1045, 1050, 1045},
     {}},
    {"LosingTheTargetIn1050GoesBackTo1040AndWaits",
     [](FirstKillWorld& w) {
         ReadyToKill(w);
         // Both 1050 and 1045 fail without a target in reach, which takes two frames. The walk
         // stops at 1040 and not at 1030 because the player is still crouching.
         w.EnemyInReach(false);
     },
     3,
     {},
     Indices{1045, 1040, 1040},
     {}},
    {"NoMacheteAnywhereFails1045",
     [](FirstKillWorld& w) {
         ReadyToKill(w);
         // Nothing is in hand and this row puts no machete in the inventory, so 1045 has nothing
         // to point at and fails. The enemy is in reach, so 1040 passes again at once and the two
         // steps alternate.
         w.Hold(EWeaponType::Fists, "Fists");
     },
     2,
     {},
     Indices{1040, 1045, 1040},
     {}},
};

class FirstKillChainTest : public ::testing::TestWithParam<KillRow> {};

// The row's before runs ahead of Start, so the first step is entered in a world that is already
// prepared.
TEST_P(FirstKillChainTest, WalksAsTheRowSays) {
    const KillRow& row = GetParam();
    FirstKillWorld world;
    row.before(world);
    world.Start(row.start);
    EXPECT_EQ(world.Walk(static_cast<int>(row.first.size())), row.first);
    if (!row.then) return;
    row.then(world);
    EXPECT_EQ(world.Walk(static_cast<int>(row.second.size())), row.second);
}

// The row names become part of the test names, so gtest needs them to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(City, FirstKillChainTest, ::testing::ValuesIn(KillRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Walks the same chain through the chapter fixture instead of the world's own Walk. The After
// record behind the steps shows where the runner goes once the enemy is dead.
TEST(FirstKillChain, TheRunnerWalksBackOnStandingUpAndForwardOnCrouchingAgain) {
    FirstKillWorld world;
    Tests::Tutorial::IndexedSharedContext shared;
    Tests::Tutorial::TutorialChapter chapter{shared};
    chapter.Records({{"CitySelectCrouch"}, {"CityGoToEnemy"}, {"CitySelectWeapon"}, {"CityKillFirstEnemy"}, {"After"}});
    for (ITutorialStep* step : world.chain) chapter.BindExtra(*step);
    chapter.Bind("After");
    chapter.Enter();
    chapter.Start();
    ReadyToKill(world);
    // Reach and weapon are ready and only the crouch is missing, so the first step is held for
    // exactly that reason.
    world.Crouch(false);
    // Runs one frame at a time and notes the step after each. Running all frames in one call would
    // show only the last step and hide those held for a single frame.
    const auto walk = [&chapter](int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            chapter.Frames(1);
            seen.push_back(chapter.CurrentId());
        }
        return seen;
    };
    EXPECT_EQ(walk(2), (std::vector<std::string>{"CitySelectCrouch", "CitySelectCrouch"}));
    world.Crouch(true);
    EXPECT_EQ(walk(4), (std::vector<std::string>{"CityGoToEnemy", "CitySelectWeapon", "CityKillFirstEnemy",
                                                 "CityKillFirstEnemy"}));
    // The path is the attack button alone, so nothing of the steps passed on the way is left in
    // it.
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{FirstKillWorld::AttackButton});
    world.Crouch(false);
    EXPECT_EQ(walk(4),
              (std::vector<std::string>{"CitySelectWeapon", "CityGoToEnemy", "CitySelectCrouch", "CitySelectCrouch"}));
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{FirstKillWorld::CrouchButton});
    world.Crouch(true);
    // With the enemy dead each step still takes a frame of its own, so After is reached on the
    // fourth frame and not at once.
    world.KillEnemy();
    EXPECT_EQ(walk(4), (std::vector<std::string>{"CityGoToEnemy", "CitySelectWeapon", "CityKillFirstEnemy", "After"}));
}

TEST(FirstKillWeapon, FistsWithAMeleeWeaponEquippedPointAtTheWeaponButton) {
    FirstKillWorld world;
    ReadyToKill(world);
    world.Hold(EWeaponType::Fists, "Fists");
    // This flag is what separates the case from the failing row with bare fists: a melee weapon is
    // equipped, so the step waits and points at the button instead of going back to 1040.
    world.weapons.hasMelee = true;
    world.Start(2);
    EXPECT_EQ(world.Frame(), 1045);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{FirstKillWorld::WeaponButton});
    // Held across frames, not laid again.
    EXPECT_EQ(world.Frame(), 1045);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{FirstKillWorld::WeaponButton});
}

TEST(FirstKillWeapon, WithoutAMeleeWeaponTheMacheteCellThenTheEquipButton) {
    FirstKillWorld world;
    ReadyToKill(world);
    world.Hold(EWeaponType::Fists, "Fists");
    DuderoEntity& cell = world.MacheteInInventory();
    world.Start(2);
    EXPECT_EQ(world.Frame(), 1045);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{FirstKillWorld::MacheteCell, FirstKillWorld::Inventory}));
    // Selecting the cell changes only the first entry of the path, from the cell to the equip
    // button. The inventory entry stays, and so does the step, since the hands are still empty.
    cell.isSelected(true);
    EXPECT_EQ(world.Frame(), 1045);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{FirstKillWorld::EquipButton, FirstKillWorld::Inventory}));
    // The machete equipped and taken in hand: on to the kill, the path gone with the step.
    world.Hold(EWeaponType::Melee, "Weapon.Machete");
    EXPECT_EQ(world.Frame(), 1050);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{FirstKillWorld::AttackButton});
}

TEST(FirstKillWeapon, AMacheteWithoutACellOnScreenFails) {
    FirstKillWorld world;
    ReadyToKill(world);
    world.Hold(EWeaponType::Fists, "Fists");
    ItemsEntity& machete = world.Item("Weapon.Machete", EWeaponType::Melee);
    // The machete is listed among the goods, but no cell element is made for it. With nothing to
    // point at, the step fails back to 1040 rather than waiting.
    world.inventory.goods.push_back(machete.itemInstanceId().Value);
    world.Start(2);
    EXPECT_EQ(world.Frame(), 1040);
}

TEST(FirstKillCrouch, CrouchingCutsThePlayersMessagesToOneSecondAfterTheStepsTime) {
    FirstKillWorld world;
    WorldCanvasEntity& hint = *world.worldCanvas.CreateEntity();
    hint.AddOwner(world.player->id().Value);
    hint.AddFloat(99999.0f);
    WorldCanvasEntity& other = *world.worldCanvas.CreateEntity();
    other.AddOwner(world.ellie->id().Value);
    other.AddFloat(99999.0f);

    world.Start(0);
    world.time.BeginFrame(0.25);
    EXPECT_EQ(world.Frame(), 1030);
    world.time.BeginFrame(0.5);
    world.Crouch(true);
    EXPECT_EQ(world.Frame(), 1040);
    // The step has run for 0.25 + 0.5 = 0.75 seconds when the crouch is seen, and one second is
    // added to that. The message owned by Ellie keeps its 99999, so the owner decides which
    // messages are cut.
    EXPECT_FLOAT_EQ(hint.float_().Value, 0.75f + 1.0f);
    EXPECT_FLOAT_EQ(other.float_().Value, 99999.0f);
}

TEST(FirstKillCrouch, TheStepsTimeRunsOnOverItsEntries) {
    FirstKillWorld world;
    WorldCanvasEntity& hint = *world.worldCanvas.CreateEntity();
    hint.AddOwner(world.player->id().Value);
    hint.AddFloat(99999.0f);
    world.time.BeginFrame(2.0);
    EXPECT_EQ(world.Play(world.crouch, 3), EPathProcessResult::InProgress);
    world.Crouch(true);
    EXPECT_EQ(world.Play(world.crouch), EPathProcessResult::Success);
    // Every execution sees a frame of 2 seconds: three in the first play and one in the second
    // make 8. If entering again reset the time, the result would be 2 + 1 = 3.
    EXPECT_FLOAT_EQ(hint.float_().Value, 8.0f + 1.0f);
}

TEST(FirstKillCrouch, EnteringAimsAtTheEnemyAndLeavingTakesMarksAway) {
    FirstKillWorld world;
    // Enter and Exit are called with no Execute between them, so the marks checked here come from
    // Enter alone and are cleared by Exit alone.
    world.crouch.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{FirstKillWorld::CrouchButton});
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), CityWorld::CrazyTutorialAt);
    world.crouch.Exit();
    EXPECT_TRUE(world.UiPath().empty());
    EXPECT_FALSE(world.ArrowOn());
}

TEST(FirstKillCrouch, ACityWithoutItsFirstEnemyThrowsAtEnter) {
    FirstKillWorld world;
    world.RemoveCrazyTutorial();
    // Any exception derived from std::exception satisfies this check; the concrete type is not
    // fixed here.
    EXPECT_THROW(world.crouch.Enter(), std::exception);
    // The approach asks whether the enemy is dead first: a missing one is.
    EXPECT_EQ(world.approach.Execute(), EPathProcessResult::Success);
}

TEST(FirstKillApproach, TheArrowFollowsTheEnemyWhenItMoves) {
    FirstKillWorld world;
    world.Crouch(true);
    world.Start(1);
    EXPECT_EQ(world.Frame(), 1040);
    EXPECT_EQ(world.ArrowPosition(), CityWorld::CrazyTutorialAt);
    world.crazyTutorial->ReplacePosition(Vector3{3.0f, 0.0f, 4.0f});
    // The step stays at 1040 over both frames, so it is the running frame, not a change of step,
    // that brings the arrow to the new position.
    EXPECT_EQ(world.Frame(), 1040);
    EXPECT_EQ(world.ArrowPosition(), (Vector3{3.0f, 0.0f, 4.0f}));
}

TEST(StealthHint, TheHintIsSpokenOverThePlayerNotLocalizedForLong) {
    FirstKillWorld world;
    CityShowStealthAttackInfoMessageTutorialStep step{world.game};
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    ASSERT_TRUE(world.player->hasSpeak());
    ASSERT_EQ(world.player->speak().Messages.size(), 1u);
    const auto& message = world.player->speak().Messages[0];
    EXPECT_EQ(message.Type, Ecs::Games::EMessageType::Info);
    EXPECT_EQ(message.Value, "Message.CanStealthAttack");
    EXPECT_FALSE(message.Localized);
    EXPECT_FLOAT_EQ(message.Duration, 99999.0f);
}

TEST(StealthHint, TheTriggerStepAimsAtTheEnemyAndWaitsWithoutAContact) {
    FirstKillWorld world;
    world.Named("Outdoor.StartInfomWindowTrigger", Vector3{0.0f, 0.0f, 5.0f});
    CityShowStealthAttackInfoWaitEnterTriggerTutorialStep step{{world.structures, world.dudero, world.game},
                                                               {world.navigator}};
    step.Enter();
    // The arrow is on the enemy and not on the trigger, which was placed at z = 5 and is only
    // waited for.
    EXPECT_EQ(world.ArrowPosition(), CityWorld::CrazyTutorialAt);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
    EXPECT_FALSE(world.ArrowOn());
}

TEST(OpenHud, TheHudShownPassesAndAPathOnItIsNotRewritten) {
    FirstKillWorld world;
    CityOpenHudTutorialStep step{world.dudero};
    world.hud->isActive(false);
    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Hud"});
    // The address is kept because a rewrite with the same content would leave UiPath() equal and
    // go unnoticed.
    const auto* before = &world.dudero.uiPath();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(&world.dudero.uiPath(), before);
    // Another path is put back on the HUD.
    const std::string elsewhere[] = {"Root.Inventory"};
    Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(world.dudero, elsewhere);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Hud"});
    world.hud->isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_TRUE(world.UiPath().empty());
}

TEST(OpenHud, WithoutAHudElementTheStepWaits) {
    // A plain CityWorld is used here, without the hud element that FirstKillWorld offers. The
    // missing element counts neither as shown nor as a failure, so three executions leave the step
    // in progress.
    CityWorld world;
    CityOpenHudTutorialStep step{world.dudero};
    EXPECT_EQ(world.Play(step, 3), EPathProcessResult::InProgress);
}

} // namespace
} // namespace Tests::TutorialCity::CityFirstKillStepsTest
