// The sound task and the three conditions on the creature and its target.

#include "TaskWorld.h"

#include "ai/npc/trees/NpcTasks.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"

#include <gtest/gtest.h>

#include <string>

namespace TreeTasksTests {
namespace {

using Ecs::Npc::Ai::BehaviourTrees::IsDestinationReachedCondition;

// The condition guards a child that succeeds at once, so the tree's status mirrors the condition:
// Success when it lets the child run, Failure when it does not. The argument is the condition's
// JSON fields without braces.
std::string Gate(const std::string& condition) {
    return R"({"nodes": [{)" + condition + R"(, "children": [1]}, {"kind": "Success"}]})";
}

TEST(IsTargetInRadiusCondition, TheRadiusItselfCountsAsInside) {
    for (const float distance : {4.9f, 5.0f, 5.1f}) {
        TaskWorld world;
        // Both creatures stand at x = 1, so the distance is purely the z value. Measured from the
        // origin by mistake, a z of 5 would come out as about 5.1 and fall outside the radius.
        GameEntity& agent = world.Creature(1, {1.0f, 0.0f, 0.0f});
        GameEntity& prey = world.Creature(2, {1.0f, 0.0f, distance});
        BehaviourTree& tree =
            world.Run(Gate(R"("kind": "IsTargetInRadiusCondition", "Target": "Prey", "Radius": 5)"), agent);
        world.Set(tree, "Prey", prey);
        EXPECT_EQ(world.Step(tree), distance <= 5.0f ? Status::Success : Status::Failure) << distance;
    }
}

TEST(IsAttackedCondition, HoldsWhileAnAttackOnTheCreatureIsResolved) {
    for (const bool attacked : {false, true}) {
        TaskWorld world;
        GameEntity& agent = world.Creature(1, {});
        if (attacked) world.contexts.attack().CreateEntity()->AddTarget(agent.id().Value);
        // This attack on another id is there in both rounds. In the first round it is the only
        // one, which shows that the condition looks at the target and not merely at whether
        // attacks exist.
        world.contexts.attack().CreateEntity()->AddTarget(::InstanceId(77));
        BehaviourTree& tree = world.Run(Gate(R"("kind": "IsAttackedCondition")"), agent);
        EXPECT_EQ(world.Step(tree), attacked ? Status::Success : Status::Failure) << attacked;
    }
}

// The description leaves the flag out until a step has read it from a creature, so a tree that has
// not run shows no made-up value.
TEST(IsDestinationReachedCondition, ReadsTheFlagAndShowsItOnceItReadACreature) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    agent.isDestinationReached(true);
    BehaviourTree& tree = world.Run(Gate(R"("kind": "IsDestinationReachedCondition")"), agent);
    const auto* gate = dynamic_cast<IsDestinationReachedCondition*>(tree.GetNode(0));
    std::string before;
    gate->Description(before);
    EXPECT_EQ(before.find("IsDestinationReached"), std::string::npos);
    EXPECT_EQ(world.Step(tree), Status::Success);
    std::string after;
    gate->Description(after);
    EXPECT_NE(after.find("IsDestinationReached: True"), std::string::npos) << after;
}

TEST(PlaySoundTask, PlaysAtTheTargetsPositionOfTheMomentOrFailsWithoutASound) {
    TaskWorld world;
    GameEntity& agent = world.Creature(1, {});
    GameEntity& bell = world.Creature(2, {3.0f, 1.0f, 2.0f});
    BehaviourTree& tree = world.Run(
        R"({"nodes": [{"kind": "PlaySoundTask", "_soundId": "Sfx.Bell", "_usePosition": true, "_target": "Bell"}]})",
        agent);
    world.Set(tree, "Bell", bell);
    EXPECT_EQ(world.Step(tree), Status::Success);
    // Moving the bell after the sound was made must not move the sound: its entity keeps the
    // position of the moment it was played.
    bell.ReplacePosition({9.0f, 0.0f, 0.0f});
    ASSERT_EQ(world.scene.Sound->GetEntities().size(), 1u);
    const SoundEntity& played = *world.scene.Sound->GetEntities()[0];
    EXPECT_EQ(played.clip().Value.Value(), "Sfx.Bell");
    EXPECT_EQ(played.position().Vector, (Vector3{3.0f, 1.0f, 2.0f}));

    // With no sound id the task fails and adds no entity, so the count stays at the one sound from
    // before.
    BehaviourTree& silent = world.Run(R"({"nodes": [{"kind": "PlaySoundTask"}]})", agent);
    EXPECT_EQ(world.Step(silent), Status::Failure);
    EXPECT_EQ(world.scene.Sound->GetEntities().size(), 1u);
}

} // namespace
} // namespace TreeTasksTests
