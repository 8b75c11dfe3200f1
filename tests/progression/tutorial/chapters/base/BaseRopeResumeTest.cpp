// The rope after the backpack's craft: the step lifts its protection, and a saved game resumed
// before that step has the Base's initializer protect it again.

#include "progression/tutorial/initializers/InitializerWorld.h"

#include "progression/tutorial/chapters/base/BaseMissionTutorialSteps.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Tests::TutorialBase {
namespace {

using Tests::TutorialInitializers::InitializerWorld;

TEST(BaseRopeResume, ASaveResumedBeforeTheLiftHasTheRopeProtectedAgain) {
    struct Row {
        std::int32_t resumedAt;
        bool rope;
    };
    for (const Row row : {Row{3049, true}, Row{3050, false}, Row{3010, true}}) {
        InitializerWorld world;
        SharedEntity& chapter = world.Chapter(3040, "Location.Base");
        auto played = world.Base();
        played->Initialize();
        ASSERT_TRUE(world.Unbreakable("Resource.Rope"));
        Ecs::Tutorial::Base::BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep lift{world.items};
        lift.Enter();
        EXPECT_FALSE(world.Unbreakable("Resource.Rope"));
        played->Unload();

        // The game saved at the row's index and loaded again.
        chapter.ReplaceTutorial(row.resumedAt, row.resumedAt, "Step", false);
        auto resumed = world.Base();
        resumed->Initialize();
        EXPECT_EQ(world.Unbreakable("Resource.Rope"), row.rope) << row.resumedAt;
        resumed->Unload();
    }
}

} // namespace
} // namespace Tests::TutorialBase
