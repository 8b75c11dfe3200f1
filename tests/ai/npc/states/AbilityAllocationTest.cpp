// The ability state's step of a running tree, frame after frame, allocates nothing.

#include "support/core/CountingScope.h"

#include "StatesWorld.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace NpcStatesTests {
namespace {

// Enter and one update run before counting starts, since setting up the tree may allocate. The ten
// updates after that must not.
TEST(UseAbilityStateAllocation, SteppingARunningTreeAllocatesNothingAfterTheFirstFrame) {
    StatesWorld world;
    GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 2.0f});
    auto settings = std::make_shared<UseAbilityStateSettings>();
    settings->Tree = "Ability.Wait";
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(settings);
    world.time.SetUnscaledDelta(0.05f);
    world.useAbility.Enter(brain, state, agent);
    world.useAbility.Update(brain, state, agent);
    // Counts from this line on, so anything that allocates during setup has to stay above it.
    const Support::Counting::Scope scope;
    for (int frame = 0; frame < 10; ++frame) world.useAbility.Update(brain, state, agent);
    EXPECT_EQ(scope.Count(), 0u);
    // Without this check a tree that had already finished could pass the count by doing nothing.
    EXPECT_TRUE(state.behaviourTree().Reference->IsRunning()) << "still waiting: every step ran the tree";
}

} // namespace
} // namespace NpcStatesTests
