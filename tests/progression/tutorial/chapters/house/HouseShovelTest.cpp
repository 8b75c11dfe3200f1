// The tutorial's shovel: made once per scene in place of its placeholder, whatever the number of
// entries, and left alone when the scene is gone before the builder finishes it.

#include "HouseWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/house/HouseShovelTutorialSteps.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/stations/keys/Ingredient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tests::TutorialHouse {
namespace {

using Ecs::Tutorial::House::HouseGoToShovelTutorialStep;
using Ecs::Tutorial::House::Shovel;

// The build is held, so the test can look at the step both before and after the shovel exists; a
// builder that finished at once would hide the first state.
TEST(HouseShovel, TheFirstEntryMakesTheShovelInPlaceOfItsPlaceholderAndTheNextOnlyAimsAtIt) {
    HouseWorld world;
    HouseGoToShovelTutorialStep step{{world.actions, world.dudero, world.builder, world.structures}};

    step.Enter();
    ASSERT_EQ(world.builder.requests.size(), 1u);
    // The reference points into the requests vector, so it is good only until another request is
    // added.
    const HeldBuilder::Request& request = world.builder.requests.front();
    EXPECT_EQ(request.parentId, world.centre->id().Value);
    EXPECT_EQ(request.name, HouseWorld::ShovelPlaceholderName);
    EXPECT_EQ(request.templateKey, "Spade");
    EXPECT_EQ(request.position, HouseWorld::ShovelAt);
    // Not made yet: nothing to walk to.
    EXPECT_FALSE(world.ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);

    // Finish resumes the build, which names the structure from the request, the placeholder's name
    // plus ".Spade", and then the step awaiting it, so the content is already in place when Finish
    // returns.
    world.builder.Finish();
    const StructureEntity* shovel = GetEntityWithName(world.structures, Shovel);
    ASSERT_NE(shovel, nullptr);
    ASSERT_TRUE(shovel->hasContent());
    ASSERT_EQ(shovel->content().List->size(), 1u);
    EXPECT_EQ(shovel->content().List->front().Item.Value(), "Tool.Spade");
    EXPECT_EQ(shovel->content().List->front().Quantity, 1);
    // The builder hands the shovel over as persistent, so a false here is the step's own doing
    // after the build.
    EXPECT_FALSE(shovel->isPersistent());
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), HouseWorld::ShovelAt);
    step.Exit();

    // The runner stepped back and enters again: the same shovel, the arrow back on it.
    Ecs::Duderos::DuderoContextExtensions::ResetArrow(world.dudero);
    step.Enter();
    EXPECT_EQ(world.builder.requests.size(), 1u);
    EXPECT_FALSE(world.builder.IsWaiting());
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), HouseWorld::ShovelAt);
    step.Exit();
    step.Dispose();
}

// Leaving and entering again must find the first request still pending. Its shovel gets its
// content although the entry that asked for it was left.
TEST(HouseShovel, AnEntryWhileTheShovelIsBeingMadeAsksForNoSecond) {
    HouseWorld world;
    HouseGoToShovelTutorialStep step{{world.actions, world.dudero, world.builder, world.structures}};

    step.Enter();
    step.Exit();
    step.Enter();
    EXPECT_EQ(world.builder.requests.size(), 1u);
    world.builder.Finish();
    EXPECT_TRUE(GetEntityWithName(world.structures, Shovel)->hasContent());
    step.Dispose();
}

TEST(HouseShovel, WithoutItsPlaceholderNoShovelIsMadeAndTheStepPasses) {
    HouseWorld world;
    // Only the placeholder component goes; the structure entity stays, so the step can't go by the
    // name alone.
    world.placeholder->RemovePlaceholder();
    HouseGoToShovelTutorialStep step{{world.actions, world.dudero, world.builder, world.structures}};

    EXPECT_EQ(world.Play(step), EPathProcessResult::Success);
    EXPECT_TRUE(world.builder.requests.empty());
    EXPECT_FALSE(world.ArrowOn());
}

TEST(HouseShovel, AShovelFinishedAfterTheSceneIsGoneIsLeftAlone) {
    HouseWorld world;
    // Held by pointer so that the step can be destroyed before the build it awaits is finished.
    auto step = std::make_unique<HouseGoToShovelTutorialStep>(Ecs::Tutorial::House::HouseGoToShovelTutorialStepNeeds{
        world.actions, world.dudero, world.builder, world.structures});
    step->Enter();
    // The scene's container lets the step go.
    step->Dispose();
    step.reset();

    // The builder's half still runs and makes a persistent structure. The step's half, which would
    // fill the content, clear the persistent mark and aim the arrow, must not run once the step is
    // destroyed.
    world.builder.Finish();
    const StructureEntity* shovel = GetEntityWithName(world.structures, Shovel);
    ASSERT_NE(shovel, nullptr);
    EXPECT_FALSE(shovel->hasContent());
    EXPECT_TRUE(shovel->isPersistent());
    EXPECT_FALSE(world.ArrowOn());
}

} // namespace
} // namespace Tests::TutorialHouse
