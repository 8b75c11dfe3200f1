// The dog house: built at level 1 once the dog is healed, the walk to it failing while it is not
// built, the duct tape given only to a player without one, and the level gained once per search
// accepted.

#include "WorkshopWorld.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/base/BaseScoutTutorialSteps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseScoutStepsTest {
namespace {

using namespace Ecs::Duderos::Tutorial::DogTutorial;
using Ecs::Duderos::Tutorial::Quest5::ScoutSelectFirstItemTutorialStep;

struct DogHouseWorld : WorkshopWorld {
    // Starts unbuilt and without a station level; tests that need it built set that themselves.
    StructureEntity& house = Station(DogHouse, "Base.Station.DogHouse", false);
};

// --- 20010 ---

TEST(BaseUnlockDog, ClearsTheArrowBlockEachFrameAndWaitsForTheHealedDog) {
    DogHouseWorld world;
    BaseUnlockDogTutorialStep step{{world.navigator, world.statistics}, world.sharedProvider};
    step.Enter();
    for (int frame = 0; frame < 2; ++frame) {
        // Set again on each pass, so a step that cleared the flag only on entry would fail here.
        world.shared.isDisableArrowDestinationAddress(true);
        EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
        EXPECT_FALSE(world.shared.isDisableArrowDestinationAddress()) << frame;
        EXPECT_FALSE(world.house.isBuilt());
        EXPECT_FALSE(world.house.hasStationLevel());
    }
    EXPECT_TRUE(world.UiPath().empty()) << "no guidance while it waits";
    world.HealDog();
    // One Execute both sees the healed dog and builds the house with its level; no later frame is
    // needed.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_TRUE(world.house.isBuilt());
    ASSERT_TRUE(world.house.hasStationLevel());
    EXPECT_EQ(world.house.stationLevel().Value, 1);
}

TEST(BaseUnlockDog, SetsLevelOneOverAHigherLevelAndWaitsWithoutADogHouse) {
    DogHouseWorld world;
    world.HealDog();
    // The level is assigned, not raised to a minimum: 3 becomes 1.
    world.house.ReplaceStationLevel(3);
    BaseUnlockDogTutorialStep step{{world.navigator, world.statistics}, world.sharedProvider};
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_EQ(world.house.stationLevel().Value, 1);

    WorkshopWorld bare;
    bare.HealDog();
    BaseUnlockDogTutorialStep none{{bare.navigator, bare.statistics}, bare.sharedProvider};
    // Without a dog house the step waits even though the dog is healed, unlike the walk of 20020,
    // which fails.
    EXPECT_EQ(bare.Play(none), EPathProcessResult::InProgress);
}

// --- 20020 ---

TEST(BaseGoToDog, FailsWhileTheDogHouseIsNotBuilt) {
    DogHouseWorld world;
    BaseGoToDogTutorialStep step{{world.dudero, world.navigator}};
    EXPECT_EQ(world.Play(step), EPathProcessResult::Failed);
    world.house.isBuilt(true);
    world.OpenWindow("Root.Chest", world.house);
    EXPECT_EQ(world.Play(step), EPathProcessResult::Success) << "the family's result once built";

    WorkshopWorld bare;
    BaseGoToDogTutorialStep none{{bare.dudero, bare.navigator}};
    // No dog house gives the same answer as one that is not built.
    EXPECT_EQ(bare.Play(none), EPathProcessResult::Failed);
}

// --- 20040 ---

TEST(ScoutSelectFirstItem, GivesOneDuctTapeOnlyToAPlayerWithoutAny) {
    for (const std::int32_t held : {0, 1, 3}) {
        SCOPED_TRACE(held);
        WorkshopWorld world;
        if (held > 0) world.pantry.counts["Resource.DuctTape"] = held;
        ScoutSelectFirstItemTutorialStep step{
            {world.dudero, world.pantry, world.inventoryPanel, world.contextMenu, world.items}};
        step.Enter();
        EXPECT_EQ(world.pantry.counts["Resource.DuctTape"], held == 0 ? 1 : held);
        // The count alone would not tell an addition from an overwritten value; the added list
        // shows one addition for 0 held and none for 1 or 3.
        EXPECT_EQ(world.pantry.added.size(), held == 0 ? 1u : 0u);
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{"Root.Scout"});
        step.Exit();
    }
}

// --- 20060 ---

struct AcceptWorld : DogHouseWorld {
    // The step member is built before this body runs, while the house is still unbuilt, so its
    // construction must not depend on the built flag or the level.
    AcceptWorld() {
        house.isBuilt(true);
        house.ReplaceStationLevel(1);
    }
    // Brings about the state in which Execute returns Success: the scout window open on the house
    // and its queue filled with 1.
    void Accepted() {
        OpenWindow("Root.Scout", house);
        Queue(house, 1);
    }
    BaseScoutAcceptBranchAndRopeTutorialStep step{{dudero, navigator}};
};

// The gain belongs to Exit and is used up by it: two successes and the first Exit take the level
// from 1 to 2, and the second Exit leaves it at 2.
TEST(BaseScoutAccept, TheDogHouseGainsOneLevelWhenLeftAfterASuccess) {
    AcceptWorld world;
    world.Accepted();
    world.step.Enter();
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Success);
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Success);
    EXPECT_EQ(world.house.stationLevel().Value, 1) << "not before the step is left";
    world.step.Exit();
    EXPECT_EQ(world.house.stationLevel().Value, 2) << "once, however many successes";
    world.step.Exit();
    EXPECT_EQ(world.house.stationLevel().Value, 2) << "a second leaving without an entry adds none";
}

TEST(BaseScoutAccept, ASuccessBeforeTheLastEntryOrAStepBackAddsNoLevel) {
    AcceptWorld world;
    world.Accepted();
    world.step.Enter();
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Success);
    // Entered again: the earlier success is forgotten; the window closed steps back.
    world.step.Enter();
    // The queue stays as it was, so closing the window is enough to turn the result to Failed.
    world.Find("Root.Scout")->isActive(false);
    EXPECT_EQ(world.step.Execute(), EPathProcessResult::Failed);
    world.step.Exit();
    // Still the level set by the world's constructor: neither the success before the second Enter
    // nor the failed Execute counted towards Exit.
    EXPECT_EQ(world.house.stationLevel().Value, 1);
}

} // namespace
} // namespace Tests::TutorialBase::BaseScoutStepsTest
