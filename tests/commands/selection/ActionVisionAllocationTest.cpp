// The choice of the highlighted action runs every frame: once warmed up it allocates nothing, also
// in frames where the flag moves.

#include "SelectionWorld.h"

#include "commands/selection/ActionVisionSystem.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace SelectionTest {
namespace {

TEST_F(SelectionWorld, AFrameOfTheChoiceAllocatesNothingAfterWarmUp) {
    GameEntity& player = Player();
    // A street of two hundred actions, some hidden, some without the Active flag.
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i % 20);
        const float z = static_cast<float>(i / 20);
        ActionsEntity& action = Offered({x, 0.0f, z}, Plan::EActionType::SearchShelf, i % 7 == 0 ? 4 : 0);
        if (i % 11 == 0) action.isActive(false);
        if (i % 5 == 0) action.AddActionRadius(1.0f + static_cast<float>(i % 3));
    }
    Ecs::Structures::ActionVisionSystem vision({game, actions, *database});
    auto walk = [&](int step) {
        player.ReplacePosition({static_cast<float>(step % 20), 0.0f, static_cast<float>(step % 10)});
        player.ReplaceRotation(static_cast<float>((step * 37) % 360));
        vision.Execute();
    };
    for (int step = 0; step < 400; ++step) walk(step);

    Support::Counting::Scope scope;
    ActionsEntity* before = actions.highlightedEntity();
    int moves = 0;
    for (int step = 0; step < 400; ++step) {
        walk(step);
        if (actions.highlightedEntity() != before) ++moves;
        before = actions.highlightedEntity();
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(moves, 10) << "the flag moved in the measured frames";
}

} // namespace
} // namespace SelectionTest
