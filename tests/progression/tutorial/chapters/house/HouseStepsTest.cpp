// The House chapter's steps over the House world: the cases where the chapter passes at once, steps
// back or holds, the way in, the dog and the way out to the base.

#include "HouseWorld.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/house/HouseDogTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseDoorTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseLeavingTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseShovelTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseStepQueries.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tests::TutorialHouse::HouseStepsTest {
namespace {

using namespace Ecs::Tutorial::House;
using namespace Ecs::Tutorial::House::GoToDoorSteps;
using Ecs::Structures::EStructureOperate;

// One value with both bits set. The barricade with both counts as dismantled, while the table with
// both still makes its step wait, so the cases below depend on the exact combination.
constexpr auto UsedAndClosed = static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Used) |
                                                              static_cast<int>(EStructureOperate::Closed));

// Makes the action on the target and puts it on screen with the priority of value 0. Both heal
// cases use it, so the action is equally visible in each and the dialogue window decides the
// result.
ActionsEntity& ShownAction(HouseWorld& world, const std::string& name, StructureEntity& target) {
    ActionsEntity& action = world.Action(name, target);
    action.AddOnScreen(static_cast<Ecs::Structures::EActionPriority>(0));
    return action;
}

// The shovel made and its pick-up in the scene, not highlighted: the steps around it wait or step
// back unless something else lets them pass.
void LayOutShovel(HouseWorld& world) {
    // Made directly under the name the tests look the shovel up by, without the builder, so the
    // pick-up step can be played on its own.
    StructureEntity& shovel = world.Named(Shovel, HouseWorld::ShovelAt);
    world.Action(ShovelPickUp, shovel);
}

// Calls the step by hand instead of through Play, because the held build has to be finished
// between Enter and Execute. Where the placeholder was removed no build waits, and Finish does
// nothing.
EPathProcessResult PlayGoToShovel(HouseWorld& world) {
    HouseGoToShovelTutorialStep step{{world.actions, world.dudero, world.builder, world.structures}};
    step.Enter();
    world.builder.Finish();
    const EPathProcessResult result = step.Execute();
    step.Exit();
    step.Dispose();
    return result;
}

EPathProcessResult PlayPickUpShovel(HouseWorld& world) {
    HousePickUpShovelTutorialStep step{{world.actions, world.dudero, world.structures}};
    return world.Play(step);
}

EPathProcessResult PlayGoToFirstBarricade(HouseWorld& world) {
    HouseGoToFirstBarricadeTutorialStep step{{world.structures, world.actions, world.dudero}, {world.structures}};
    return world.Play(step);
}

EPathProcessResult PlayGoToDog(HouseWorld& world) {
    HouseGoToDogTutorialStep step{{world.game, world.actions, world.dudero, world.navigator},
                                  {world.statistics, world.inventory}};
    return world.Play(step);
}

EPathProcessResult PlayHealDog(HouseWorld& world) {
    HouseHealDogTutorialStep step{{world.dudero, world.actions, world.statistics}};
    return world.Play(step);
}

EPathProcessResult PlayGotoMap(HouseWorld& world) {
    HouseGotoMapTutorialStep step{{world.dudero, world.contexts.command()}, {world.statistics}};
    return world.Play(step);
}

EPathProcessResult PlayGoToFirstHouse(HouseWorld& world) {
    HouseGoToFirstHouseTutorialStep step{{world.structures, world.actions, world.dudero},
                                         {world.structures, world.game}};
    return world.Play(step);
}

// Sets the counts outright instead of adding to them, so a call fixes exactly what is carried. The
// dog's step wants two of each: 1 plank with 2 cloths, or 2 with 1, makes it step back.
void CarryHealing(HouseWorld& world, int planks, int cloths) {
    world.inventory.counts["Resource.Plank"] = planks;
    world.inventory.counts["Resource.Cloth"] = cloths;
}

// One row of the table below: arrange prepares a new world, then play builds the step in it and
// returns its result, which must equal expected. The step is built after arrange, so whatever
// arrange did is there when the step enters.
struct EdgeCase {
    const char* name;
    std::function<void(HouseWorld&)> arrange;
    std::function<EPathProcessResult(HouseWorld&)> play;
    EPathProcessResult expected;
};

// Several rows come in pairs that differ in one condition, so the change of result between them
// can be put down to that condition. Keep the pairs together when adding or changing a row.
TEST(HouseSteps, TheChapterPassesStepsBackOrHoldsWhereItsWorldSays) {
    const std::vector<EdgeCase> cases{
        {"the shovel not made yet: to the shovel passes on the first frame",
         [](HouseWorld& world) { world.placeholder->RemovePlaceholder(); }, PlayGoToShovel,
         EPathProcessResult::Success},
        {"the shovel made, its pick-up not highlighted: to the shovel waits",
         [](HouseWorld& world) { world.Action(ShovelPickUp, *world.placeholder); }, PlayGoToShovel,
         EPathProcessResult::InProgress},
        {"the shovel made, its pick-up highlighted: the player is at the shovel",
         [](HouseWorld& world) { world.Action(ShovelPickUp, *world.placeholder).isHighlighted(true); }, PlayGoToShovel,
         EPathProcessResult::Success},
        {"the barricade dismantled: to the shovel passes",
         [](HouseWorld& world) {
             // This pick-up, not highlighted, would by itself make the step wait, as in the
             // earlier row; the dismantled barricade is what turns the result into a pass.
             world.Action(ShovelPickUp, *world.placeholder);
             world.Named(Barricade).AddOperate(UsedAndClosed);
         },
         PlayGoToShovel, EPathProcessResult::Success},
        {"the shovel lying, its pick-up not highlighted: the pick-up steps back", LayOutShovel, PlayPickUpShovel,
         EPathProcessResult::Failed},
        {"the barricade dismantled: the pick-up passes",
         [](HouseWorld& world) {
             // With the shovel laid out and nothing else the pick-up steps back, as the row before
             // shows, so the pass here comes from the barricade.
             LayOutShovel(world);
             world.Named(Barricade).AddOperate(UsedAndClosed);
         },
         PlayPickUpShovel, EPathProcessResult::Success},
        {"the barricade standing, its action off screen: to the barricade waits",
         [](HouseWorld& world) { world.Action(BarricadeAction, world.Named(Barricade)); }, PlayGoToFirstBarricade,
         EPathProcessResult::InProgress},
        {"the barricade dismantled: to the barricade passes",
         [](HouseWorld& world) {
             // Named makes the barricade on this call and returns the same entity on the next
             // line, so the action's target and the dismantled barricade are one structure.
             world.Action(BarricadeAction, world.Named(Barricade));
             world.Named(Barricade).AddOperate(UsedAndClosed);
         },
         PlayGoToFirstBarricade, EPathProcessResult::Success},
        {"one plank carried: to the dog steps back", [](HouseWorld& world) { CarryHealing(world, 1, 2); }, PlayGoToDog,
         EPathProcessResult::Failed},
        {"one cloth carried: to the dog steps back", [](HouseWorld& world) { CarryHealing(world, 2, 1); }, PlayGoToDog,
         EPathProcessResult::Failed},
        {"the dog healed already: to the dog passes with nothing carried",
         [](HouseWorld& world) { world.statistics.IncrementValue(DogHealing, 1.0); }, PlayGoToDog,
         EPathProcessResult::Success},
        {"the dialogue closed without the heal: the heal steps back",
         [](HouseWorld& world) {
             // The heal action is on screen here as in the next row; the inactive window alone
             // makes the step go back.
             world.Element(DialogueWindow, false);
             ShownAction(world, HouseHealDogTutorialStep::HealAction, world.Named("DogInnerDialog"));
         },
         PlayHealDog, EPathProcessResult::Failed},
        {"the dialogue open, the heal on screen: the heal waits",
         [](HouseWorld& world) {
             world.Element(DialogueWindow, true);
             ShownAction(world, HouseHealDogTutorialStep::HealAction, world.Named("DogInnerDialog"));
         },
         PlayHealDog, EPathProcessResult::InProgress},
        {"the dog not healed: to the map steps back",
         [](HouseWorld& world) { world.statistics.IncrementValue(BaseAfterHealDogComplete, 1.0); }, PlayGotoMap,
         EPathProcessResult::Failed},
        {"the dog healed and the Base's step after it left: to the map passes",
         [](HouseWorld& world) {
             // Both counts matter: with the second alone, as in the row above, the step goes back
             // for the dog.
             world.statistics.IncrementValue(DogHealing, 1.0);
             world.statistics.IncrementValue(BaseAfterHealDogComplete, 1.0);
         },
         PlayGotoMap, EPathProcessResult::Success},
        {"the table used and closed: to the house waits",
         [](HouseWorld& world) { world.Named(HouseGoToFirstHouseTutorialStep::Table).AddOperate(UsedAndClosed); },
         PlayGoToFirstHouse, EPathProcessResult::InProgress},
        {"the table used only: to the house passes",
         [](HouseWorld& world) {
             // Used without Closed passes, where the same table with both flags holds the step in
             // the row above.
             world.Named(HouseGoToFirstHouseTutorialStep::Table).AddOperate(EStructureOperate::Used);
         },
         PlayGoToFirstHouse, EPathProcessResult::Success},
        {"the player in the centre room: to the house passes",
         [](HouseWorld& world) { world.player->AddCoordinate(world.centre->id().Value, InstanceId::None(), 0); },
         PlayGoToFirstHouse, EPathProcessResult::Success},
    };
    // Each row gets its own world, so counts, operates and entities from one can't leak into the
    // next. The trace adds the row's name to a failure, and EXPECT lets the remaining rows run.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWorld world;
        c.arrange(world);
        EXPECT_EQ(c.play(world), c.expected);
    }
}

// Tries the reach around the dog from both sides: it stands at x = 10, so the player at x = 12 is
// 2.0 away and the step waits, while at x = 11.4 the distance is 1.4 and the step passes.
TEST(HouseSteps, TheDogIsReachedWithinOneAndAHalfAndItsActionIconsShowOnEntering) {
    HouseWorld world;
    // Enough to heal with. One plank or one cloth fewer makes this step go back, which would mask
    // the distance checks.
    CarryHealing(world, 2, 2);
    ActionsEntity& heal = world.Action(DogHealAction, world.Named("DogSpot", HouseWorld::DogAt));
    // The action was made on a structure, but the dog is a game entity, so the target is replaced
    // with the dog's id.
    heal.ReplaceActionTarget(world.dog->id().Value);
    // Hidden first, so that a visible icon after Enter is the step's doing.
    heal.isVisibleActionIcon(false);
    HouseGoToDogTutorialStep step{{world.game, world.actions, world.dudero, world.navigator},
                                  {world.statistics, world.inventory}};

    world.MovePlayer(HouseWorld::DogAt + Vector3{2.0f, 0.0f, 0.0f});
    step.Enter();
    EXPECT_TRUE(heal.isVisibleActionIcon());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.MovePlayer(HouseWorld::DogAt + Vector3{1.4f, 0.0f, 0.0f});
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

// Takes one action through three states within a single entry: not highlighted steps back,
// highlighted waits, signalled passes. The signal is added while the highlight is still on, so it
// has to win over the waiting.
TEST(HouseSteps, TheDoorWaitsWhileItsActionIsHighlightedAndPassesOnceOpened) {
    HouseWorld world;
    ActionsEntity& door = world.Action(DoorAction, world.Named("HouseOne.GroundFloor.Entrance"));
    HouseGoToFirstHouseOpenDoorTutorialStep step{{world.actions, world.dudero}};

    step.Enter();
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    door.isHighlighted(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    door.AddSignal(1.0);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

TEST(HouseSteps, TheWordsOfTheWayInLastOneSecondOfRealTime) {
    HouseWorld world;
    HouseShowNeedGetIntoHouseTutorialStep step{{world.game, world.time}};

    step.Enter();
    // The clock starts at 100 s and is moved by hand: at 100.9 the words still hold the step, and
    // the further 0.1 s completes the second, which is enough to pass.
    world.Seconds(0.9);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Seconds(0.1);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST(HouseSteps, TheMapButtonPassesOnceTheResultScreenShows) {
    HouseWorld world;
    world.statistics.IncrementValue(DogHealing, 1.0);
    // A selected button is not enough: while the result panel is inactive the step waits, and it
    // passes when the panel turns active.
    world.Element("Root.Hud.GotoMap.Button").isSelected(true);
    DuderoEntity& result = world.Element(HouseGotoMapPressTutorialStep::ResultPanel, false);
    HouseGotoMapPressTutorialStep step{{world.dudero, world.tutorialProvider}, {world.dudero, world.statistics}};

    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    result.isActive(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

// Picks out the deferred messages that carry cover-up data, which is how these tests tell a fade
// from other messages. The pointers are to entities of the world's context, so they must not be
// used after the world is gone.
std::vector<DeferredMessageEntity*> Fades(HouseWorld& world) {
    std::vector<DeferredMessageEntity*> fades;
    for (DeferredMessageEntity* message : world.Deferred().GetEntities())
        if (message->hasCoverUpActionData()) fades.push_back(message);
    return fades;
}

// A new world has no completion of quest four on record, so entering asks for a fade. Entering
// alone sends the player nowhere: the departure waits in the fade's callback.
TEST(HouseSteps, TheWayToTheBaseFadesToBlackAndLeavesForTheBaseWhileQuestFourIsOpen) {
    HouseWorld world;
    HouseGoToBaseTutorialStep step{{world.time}, {world.signals, world.statistics, world.Deferred()}};

    step.Enter();
    const std::vector<DeferredMessageEntity*> fades = Fades(world);
    // ASSERT and not EXPECT, because the next line takes the first element and an empty list has
    // none.
    ASSERT_EQ(fades.size(), 1u);
    const DeferredMessageEntity& fade = *fades.front();
    EXPECT_EQ(fade.coverUpActionData().TextKey, "");
    EXPECT_FALSE(fade.coverUpActionData().IsCloseWindow);
    EXPECT_FALSE(fade.coverUpActionData().OnlyBack);
    EXPECT_TRUE(fade.isSelfSufficient());
    EXPECT_EQ(fade.windowType().Value, Ui::WindowTypeKey::Of<Ui::BlackFadeWindow>());
    EXPECT_TRUE(world.wentTo.empty());

    // Called by hand in place of the window. It fires OnGotoLocation on the scene's bus, and the
    // subscription made in HouseWorld's constructor writes the location into wentTo.
    fade.coverUpActionData().Callback();
    EXPECT_EQ(world.wentTo, (std::vector<std::string>{"Location.Base"}));
}

TEST(HouseSteps, WithQuestFourCompletedTheWayToTheBaseIsAPlainSecond) {
    HouseWorld world;
    // One completion on record switches the step from the fade to a plain timer: at 0.5 s it still
    // waits, and at 1.1 s, past its second, it passes.
    world.statistics.IncrementValue(Quest4Complete, 1.0);
    HouseGoToBaseTutorialStep step{{world.time}, {world.signals, world.statistics, world.Deferred()}};

    step.Enter();
    EXPECT_TRUE(Fades(world).empty());
    world.Seconds(0.5);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Seconds(0.6);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    // Checked after Exit, so that neither the timer running out nor leaving the step may fire a
    // departure.
    EXPECT_TRUE(world.wentTo.empty());
}

// The message belongs to the context and outlives the step that added it, so its callback has to
// notice that the step is gone. The inner block ends the step by destruction alone, without Exit
// or Dispose, so the callback can't count on either having run.
TEST(HouseSteps, AFadeShownAfterTheSceneWentSendsNobody) {
    HouseWorld world;
    DeferredMessageEntity* fade = nullptr;
    {
        HouseGoToBaseTutorialStep step{{world.time}, {world.signals, world.statistics, world.Deferred()}};
        step.Enter();
        ASSERT_EQ(Fades(world).size(), 1u);
        // Kept past the block: it points to the world's entity, not to anything the step owns.
        fade = Fades(world).front();
    }
    fade->coverUpActionData().Callback();
    EXPECT_TRUE(world.wentTo.empty());
}

} // namespace
} // namespace Tests::TutorialHouse::HouseStepsTest
