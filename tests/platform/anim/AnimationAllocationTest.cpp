// Updating players with mixers, layers, events and end callbacks allocates nothing once warm.
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SequencePlayer.h"
#include "support/anim/AnimFakes.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationAllocationTest, FramesAfterWarmUpAllocateNothing) {
    Support::Anim::AnimWorld world(1.0 / 30.0);
    const auto table = Support::Anim::ClipTableBuilder()
                           .Clip("Idle", 1.0f, true)
                           .Event(0.5f, "Breathe")
                           .Clip("Walk", 0.9f, true)
                           .Event(0.2f, "FootL", "left")
                           .Event(0.6f, "FootR", "right")
                           .RootMotion(0.0f, 0.0f, 1.4f)
                           .Clip("Run", 0.7f, true)
                           .Event(0.1f, "FootL")
                           .RootMotion(0.0f, 0.0f, 4.0f)
                           .Clip("Hit", 0.4f, true)
                           .Mixer("Move", {{"Idle", 0.0f}, {"Walk", 1.4f}, {"Run", 4.0f}})
                           .Sequence("Loop", 100.0f, {}, {{50.0f, "Half"}})
                           .Build();
    int ends = 0;
    for (int i = 0; i < 20; ++i) {
        auto& player = world.Player();
        player.Owner().AddBehaviour<Support::Anim::EventLog>(std::set<std::string, std::less<>>{"never"});
        player.ApplyRootMotion(true);
        auto* move = player.Play(table->Mixer("Move"), 0.0f);
        move->Parameter(0.5f + 0.1f * static_cast<float>(i));
        move->OnEnd([&ends] { ++ends; });
        auto& additive = player.AddLayer();
        additive.IsAdditive(true);
        additive.Play(table->Clip("Hit"), 0.1f);
    }
    auto& animator = world.Object("Animated")
                         .AddBehaviour<Platform::Anim::Animator>(
                             world.clock, std::vector<Platform::Anim::AnimatorParameter>{{"Speed"}});
    auto& director = world.Object("Director").AddBehaviour<Platform::Anim::SequencePlayer>(world.clock);
    director.Asset(table->Sequence("Loop"));
    director.Play();
    world.engine.loop.RunFrames(60); // warm up: the unhandled events are logged once each
    {
        const Support::Counting::Scope scope;
        world.engine.loop.RunFrames(120);
        animator.SetFloat("Speed", 2.0f);
        EXPECT_EQ(scope.Count(), 0u);
    }
    EXPECT_GT(ends, 20);
}

} // namespace
