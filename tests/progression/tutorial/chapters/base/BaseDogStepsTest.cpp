// The dog back home: the heal confirmed, the House's preset reset, the backpack crafted (or one
// found in the pockets), brought to the dog and put on its back, the dog led to follow from its
// pet panel, and the dog offer switched. The dog's back slot is the first cell of its spine
// container.

#include "DogWorld.h"
#include "HouseTripWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "progression/tutorial/chapters/base/BaseDogFollowTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseDogTutorialSteps.h"
#include "support/economy/AnsweringOfferController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseDogStepsTest {
namespace {

using namespace Ecs::Tutorial::Base;
namespace Blueprint = Ecs::Tutorial::Base::DogBackpackBlueprint;

// Failed is not final here: the same entered step is run again each frame, returns Failed twice,
// and passes as soon as the heal is recorded, without a new Enter. The arrow stays the step's
// responsibility until Exit.
TEST(BaseAfterHealDog, StepsBackOnEveryFrameUntilTheDogIsHealed) {
    HouseTripWorld world;
    world.Structure("Outdoor.Exit", {5.0f, 0.0f, 0.0f}, Ecs::Structures::EStructureType::Exit);
    BaseAfterHealDogTutorialStep step{world.statistics, world.structures, world.dudero};

    step.Enter();
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    world.DogHealed();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(world.ArrowOn());
}

TEST(BaseResetHouseTutorialPreset, TheHouseGoesBackToDefaultWithoutAResetTimer) {
    HouseTripWorld world;
    // Starts the House on another preset, so that "Default" afterwards is the step's doing and not
    // the starting state.
    world.house->AddNextPreset(std::string("Tutor"));
    BaseResetHouseTutorialPresetTutorialStep step{world.mapProvider};

    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_EQ(world.house->nextPreset().Name, "Default");
    EXPECT_FALSE(world.house->isStartReset());
}

// No blueprint element is created in this test, so the steps cannot pass by way of the UI. The
// record of the craft alone has to carry each of them, which lets a player who already crafted the
// backpack run through the whole sequence.
TEST(DogBackpackCraft, ACraftedBackpackPassesTheWholeCraftWithoutTheWindow) {
    DogWorld world;
    world.CraftedBackpack();
    BaseCraftDogBackpackOpenRecipesTutorialStep open{world.dudero, world.statistics};
    BaseChooseAllFilterDogBackpackTutorialStep filter{world.dudero, world.statistics};
    BaseSelectDogBackpackBlueprintTutorialStep select{world.dudero, world.statistics};
    BaseCraftDogBackpackTutorialStep craft{world.dudero, world.game, world.storekeeper, world.stacks, world.statistics};
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&open, &filter, &select, &craft})
        EXPECT_EQ(world.Play(*step), EPathProcessResult::Success) << step->Id();
}

// The three steps run in order on one world, and each relies on the UI state the previous ones
// left: first the window exists, then the backpack's entry exists, then it is visible, then
// selected.
TEST(DogBackpackCraft, TheWindowTheAllFilterAndTheBlueprintLeadToTheCraftButton) {
    DogWorld world;
    BaseCraftDogBackpackOpenRecipesTutorialStep open{world.dudero, world.statistics};
    BaseChooseAllFilterDogBackpackTutorialStep filter{world.dudero, world.statistics};
    BaseSelectDogBackpackBlueprintTutorialStep select{world.dudero, world.statistics};

    // Enter sets a path of two elements, the backpack's entry and the craft button, before either
    // the window or the entry exists.
    open.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{Blueprint::Backpack, Blueprint::CraftButton}));
    EXPECT_EQ(open.Execute(), EPathProcessResult::InProgress);
    world.Element(Blueprint::Window);
    EXPECT_EQ(open.Execute(), EPathProcessResult::Success);
    open.Exit();

    filter.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Blueprints.Panel.Root.Blueprints.Panel.Filter0"}));
    // The filter step has three outcomes for the entry: absent gives Failed, present but not
    // visible gives InProgress, and visible gives Success.
    EXPECT_EQ(filter.Execute(), EPathProcessResult::Failed);
    DuderoEntity& entry = world.Element(Blueprint::Backpack);
    EXPECT_EQ(filter.Execute(), EPathProcessResult::InProgress);
    entry.isVisible(true);
    EXPECT_EQ(filter.Execute(), EPathProcessResult::Success);
    filter.Exit();

    select.Enter();
    EXPECT_TRUE(entry.isPointAt());
    EXPECT_EQ(select.Execute(), EPathProcessResult::InProgress);
    entry.isSelected(true);
    EXPECT_EQ(select.Execute(), EPathProcessResult::Success);
    // The entry is still selected at this point, yet the step fails. Visibility is therefore
    // tested before selection, and a chosen blueprint that is no longer shown sends the player
    // back.
    entry.isVisible(false);
    EXPECT_EQ(select.Execute(), EPathProcessResult::Failed);
    select.Exit();
    EXPECT_FALSE(entry.isPointAt());
}

TEST(DogBackpackCraft, TheCraftPassesOnABackpackInThePocketsAndStepsBackWhenTheBlueprintIsLetGo) {
    DogWorld world;
    DuderoEntity& entry = world.Element(Blueprint::Backpack);
    // Visible and selected before Enter, which is the state the selecting step leaves. Without the
    // selection the first Execute would return Failed, as it does below once the entry is let go.
    entry.isVisible(true);
    entry.isSelected(true);
    BaseCraftDogBackpackTutorialStep craft{world.dudero, world.game, world.storekeeper, world.stacks, world.statistics};

    craft.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{Blueprint::CraftButton}));
    EXPECT_EQ(craft.Execute(), EPathProcessResult::InProgress);
    entry.isSelected(false);
    EXPECT_EQ(craft.Execute(), EPathProcessResult::Failed);
    // Found in the pockets however it came there, the blueprint chosen or not.
    world.stacks.holding.insert(DogWorld::PocketsId);
    // The blueprint is still not selected here, so the pockets must be checked before the
    // blueprint; the other order would return Failed for a player who already holds the backpack.
    EXPECT_EQ(craft.Execute(), EPathProcessResult::Success);
    craft.Exit();
}

TEST(BaseGoToDogAfterHouse, WithoutABackpackThePlayerGoesBackToCraftingIt) {
    DogWorld world;
    // Far outside the reach of 2.5: the dog stands at z 2.5, which leaves 47.5 between them, so
    // nearness cannot be what passes the step.
    world.MovePlayer({0.0f, 0.0f, 50.0f});
    BaseGoToDogAfterHouseTutorialStep step{{world.game, world.actions, world.dudero, world.navigator}, {world.pantry}};

    step.Enter();
    // The arrow is already on the dog after Enter, although the backpack is missing and the next
    // Execute fails.
    EXPECT_EQ(world.ArrowPosition(), DogWorld::DogAt);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    // One backpack in the pantry's counts turns Failed into InProgress. The pet panel then gives
    // Success while the player is still far away, so opening the panel completes the step and not
    // the distance.
    world.pantry.counts["Dog.Bag.Civil"] = 1;
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Element("Root.Pet.Panel");
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

// The three steps that put the backpack on the dog from the inventory.
struct BackpackOnDog {
    // Builds the three steps on the same world, so what one case sets up is seen by all of them.
    // The nested braces group the services the way the selecting step's constructor takes them.
    explicit BackpackOnDog(DogWorld& world)
        : open{world.dudero, world.inventoryPanel, world.game, world.storekeeper, world.navigator},
          select{{world.dudero, world.pantry, world.inventoryPanel, world.contextMenu, world.items},
                 {world.game, world.storekeeper, world.navigator}},
          use{world.dudero, world.contextMenu, world.game, world.storekeeper, world.navigator} {}
    // The pointers lead to this object's own members, so they are valid only as long as it lives.
    // The order is the one in which the player meets the steps, and expected results are listed in
    // it.
    std::vector<ITutorialStep*> All() { return {&open, &select, &use}; }

    BaseOpenInventoryWindowDogBackpackTutorialStep open;
    BaseSelectDogBackpackTutorialStep select;
    BaseUseDogBackpackTutorialStep use;
};

// The player stands 47.5 from the dog and the steps still pass, so a backpack already worn is
// checked before the distance. In the second world the Npc component is removed after the steps
// were built, which means they look the dog up when they run and not at construction.
TEST(BackpackOnTheDog, ABackpackOnTheDogPassesEachStepAtOnceAndNoDogFailsThem) {
    DogWorld world;
    BackpackOnDog steps{world};
    world.MovePlayer({0.0f, 0.0f, 50.0f});
    world.BackpackOnTheDog();
    for (ITutorialStep* step : steps.All()) EXPECT_EQ(world.Play(*step), EPathProcessResult::Success) << step->Id();

    DogWorld noDog;
    BackpackOnDog stepsWithoutDog{noDog};
    noDog.dog->RemoveNpc();
    for (ITutorialStep* step : stepsWithoutDog.All())
        EXPECT_EQ(noDog.Play(*step), EPathProcessResult::Failed) << step->Id();
}

TEST(BackpackOnTheDog, TheStepsHoldWithinTwoAndAHalfOfTheDogAndStepBackBeyond) {
    struct Case {
        float at;
        // One result per step in the order of All: open, select, use.
        std::vector<EPathProcessResult> expected;
    };
    // At z 0 the distance is 2.5 and counts as near; at z -0.01 it is 2.51 and all three steps
    // fail. On the edge, opening and selecting pass because the item menu is open on the backpack,
    // while using stays InProgress because the backpack is not on the dog yet.
    for (const Case& c :
         {Case{0.0f, {EPathProcessResult::Success, EPathProcessResult::Success, EPathProcessResult::InProgress}},
          Case{-0.01f, {EPathProcessResult::Failed, EPathProcessResult::Failed, EPathProcessResult::Failed}}}) {
        // A fresh world for each case, so that neither the open menu nor the player's position
        // carries over.
        DogWorld world;
        BackpackOnDog steps{world};
        // The dog stands 2.5 along z; the player at the origin is on the radius.
        world.MovePlayer({0.0f, 0.0f, c.at});
        world.OpenItemMenu("Dog.Bag.Civil");
        std::vector<EPathProcessResult> results;
        for (ITutorialStep* step : steps.All()) results.push_back(world.Play(*step));
        EXPECT_EQ(results, c.expected) << "player at z " << c.at;
    }
}

// Enter points at the use button without asking which item the menu shows. Execute does ask, and
// returns Failed for the grilled meat, so the player is not led to use the wrong item. Exit has to
// take the finger off even after a failure.
TEST(BackpackOnTheDog, TheUseButtonOfAnotherItemStepsBack) {
    DogWorld world;
    world.OpenItemMenu("Food.GrilledMeat");
    DuderoEntity& button = world.Element(CampfireWorld::ItemMenu + ".UseButton");
    BaseUseDogBackpackTutorialStep use{world.dudero, world.contextMenu, world.game, world.storekeeper, world.navigator};

    use.Enter();
    EXPECT_TRUE(button.isPointAt());
    EXPECT_EQ(use.Execute(), EPathProcessResult::Failed);
    use.Exit();
    EXPECT_FALSE(button.isPointAt());
}

// The step is returned as a temporary, so it is constructed directly in the caller's variable and
// needs no copy or move. The braces follow the constructor's groups of services.
BaseGoToDogAfterCraftBackpackDogTutorialStep GoToDog(DogWorld& world) {
    return BaseGoToDogAfterCraftBackpackDogTutorialStep{{world.game, world.actions, world.dudero, world.navigator},
                                                        world.npcProvider,
                                                        {world.storekeeper, world.factory}};
}

// Execute fills the dog's back slot itself and keeps to one backpack for each time the slot is
// empty: the first run creates one, the second finds it and creates none, and after a reset the
// third creates the second.
TEST(BaseGoToDogAfterCraftDogBackpack, ABareBackGetsANewBackpackOnEveryRunAndAFilledOneIsKept) {
    DogWorld world;
    world.MovePlayer({0.0f, 0.0f, 50.0f});
    BaseGoToDogAfterCraftBackpackDogTutorialStep step = GoToDog(world);

    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // Asserted and not just expected, because the following lines read the item in the slot and
    // make no sense for an empty one.
    ASSERT_FALSE(world.backSlot->IsEmpty());
    EXPECT_EQ(world.backSlot->Item().Target.Value(), "Dog.Bag.Civil");
    EXPECT_EQ(world.backSlot->Quantity(), 1);
    EXPECT_EQ(world.factory.creates, 1);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.factory.creates, 1);
    // Taken off again, the next run puts another one on.
    world.backSlot->Reset();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.factory.creates, 2);
    // Following completes the step even though the player has not come any nearer.
    world.Follows();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

// Covers three separate gaps: the record is missing, no creature bears the dog's name, or the
// named creature has no spine container. The first two are situations the step answers with
// Failed; the third is treated as an error and throws.
TEST(BaseGoToDogAfterCraftDogBackpack, WithoutTheDogOrItsRecordItStepsBackAndADogWithoutASpineThrows) {
    DogWorld noRecord;
    noRecord.record->Destroy();
    BaseGoToDogAfterCraftBackpackDogTutorialStep withoutRecord = GoToDog(noRecord);
    EXPECT_EQ(noRecord.Play(withoutRecord), EPathProcessResult::Failed);

    DogWorld nameless;
    nameless.dog->RemoveName();
    BaseGoToDogAfterCraftBackpackDogTutorialStep withoutDog = GoToDog(nameless);
    EXPECT_EQ(nameless.Play(withoutDog), EPathProcessResult::Failed);
    // The dog is looked for before a backpack is made, so a failed search leaves nothing created.
    EXPECT_EQ(nameless.factory.creates, 0);

    // A creature named "Dog" that has no spine container.
    DogWorld bare;
    // The world's own dog gives up its name so that the new creature is the one found as "Dog".
    bare.dog->RemoveName();
    bare.Creature("Dog", {1.0f, 0.0f, 0.0f});
    BaseGoToDogAfterCraftBackpackDogTutorialStep step = GoToDog(bare);
    step.Enter();
    // The exception comes from Execute, where the back slot is needed; Enter gets through without
    // it. Exit is still called, so the step is left as after a normal run.
    EXPECT_THROW(step.Execute(), Platform::Exception);
    step.Exit();
}

BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep WaitPetPanel(DogWorld& world) {
    return BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep{
        {world.dudero, world.actions}, world.npcProvider, {world.game, world.navigator, world.storekeeper}};
}

BaseUseTakeFoodDogTutorialStep TakeButton(DogWorld& world) {
    return BaseUseTakeFoodDogTutorialStep{
        {world.dudero, world.npcProvider, world.contextMenu, world.game, world.storekeeper}};
}

// The test gives the dog no backpack, panel or button, so following alone must pass all three
// steps, ahead of any check of those.
TEST(DogFollows, AFollowingDogPassesTheWalkThePetPanelAndTheTakeButtonAtOnce) {
    DogWorld world;
    world.Follows();
    BaseGoToDogAfterCraftBackpackDogTutorialStep go = GoToDog(world);
    BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep wait = WaitPetPanel(world);
    BaseUseTakeFoodDogTutorialStep take = TakeButton(world);
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&go, &wait, &take})
        EXPECT_EQ(world.Play(*step), EPathProcessResult::Success) << step->Id();
}

// The conditions are tried one after another on a single entered step. A bare back fails, a
// backpack with the player beside the dog waits, and at z -0.01, which is 2.51 away, it fails
// again. The panel then passes from that same spot, so an open panel outranks the distance.
TEST(DogFollows, ThePetPanelWaitsBesideTheDogAndStepsBackAwayFromItOrWithABareBack) {
    DogWorld world;
    BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep wait = WaitPetPanel(world);

    wait.Enter();
    EXPECT_EQ(wait.Execute(), EPathProcessResult::Failed);
    world.BackpackOnTheDog();
    EXPECT_EQ(wait.Execute(), EPathProcessResult::InProgress);
    world.MovePlayer({0.0f, 0.0f, -0.01f});
    EXPECT_EQ(wait.Execute(), EPathProcessResult::Failed);
    world.Element("Root.Pet.Panel");
    EXPECT_EQ(wait.Execute(), EPathProcessResult::Success);
    wait.Exit();
}

TEST(DogFollows, TheFingerIsOnTheTakeButtonExactlyWhileNoItemIsChosen) {
    DogWorld world;
    world.BackpackOnTheDog();
    BaseUseTakeFoodDogTutorialStep take = TakeButton(world);

    take.Enter();
    // Without the pet panel the step fails; with the panel but no take button it waits, so a
    // button that appears some frames later is not an error.
    EXPECT_EQ(take.Execute(), EPathProcessResult::Failed);
    world.Element("Root.Pet.Panel");
    EXPECT_EQ(take.Execute(), EPathProcessResult::InProgress);
    DuderoEntity& button = world.Element("Root.Pet.Panel.TakeButton");
    EXPECT_EQ(take.Execute(), EPathProcessResult::InProgress);
    // The button was created after Enter, so it is Execute that places the finger. Each frame
    // decides anew: showing an item takes the finger off, and it returns when the choice is gone.
    EXPECT_TRUE(button.isPointAt());
    world.Show("Food.RawMeat");
    EXPECT_EQ(take.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(button.isPointAt());
    world.Show("");
    EXPECT_EQ(take.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(button.isPointAt());
    world.Follows();
    EXPECT_EQ(take.Execute(), EPathProcessResult::Success);
    // The step passes with the finger still on the button, so Exit is what has to remove it.
    take.Exit();
    EXPECT_FALSE(button.isPointAt());
}

// The step does two things in one run: it clears the current flag on the original offer's entity
// and asks the controller to start the ordinary one. Comparing the whole list of started offers
// also rules out a second start or a start of the original.
TEST(ResetNecrodogOffer, TheOriginalOfferStopsBeingCurrentAndTheOrdinaryOneStarts) {
    HouseTripWorld world;
    OffersEntity& original = *world.contexts.offers().CreateEntity();
    original.AddOfferId(TradeImplementation::Assets::OfferId("NecrodogOriginal"));
    original.isCurrentOffer(true);
    ::Shared::OffersContextProvider offers{Platform::Di::byHand, world.contexts.offers()};
    Support::Economy::AnsweringOfferController controller;
    ResetNecrodogOfferTutorialStep step{offers, controller};

    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_FALSE(original.isCurrentOffer());
    EXPECT_EQ(controller.started, (std::vector<std::string>{"Necrodog"}));
}

} // namespace
} // namespace Tests::TutorialBase::BaseDogStepsTest
