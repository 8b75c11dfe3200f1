// Updating players with mixers, layers, events and end callbacks allocates nothing once warm.
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SequencePlayer.h"
#include "support/anim/AnimFakes.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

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

// Kept end callbacks are shared with the states, not copied: handing two of them in turn to the
// states of a warm player, and clearing them, allocates nothing, however big their captures. The
// states take their events from their clip's or mixer's schedule, so a first play of a state with
// events adds no schedule of its own either.
TEST(AnimationAllocationTest, KeptEndCallbacksAndSchedulesAreShared) {
    Support::Anim::AnimWorld world(0.1);
    const auto table = Support::Anim::ClipTableBuilder()
                           .Clip("Punch", 0.5f, false)
                           .Event(0.25f, "Hit")
                           .Clip("Kick", 0.5f, false)
                           .Event(0.1f, "Swing")
                           .Event(0.4f, "Hit")
                           .Build();
    auto& player = world.Player();
    std::array<int, 2> ends{};
    // Captures too big for a callback's own room.
    const std::array<int*, 4> first{&ends[0], &ends[0], &ends[0], &ends[0]};
    const std::array<int*, 4> second{&ends[1], &ends[1], &ends[1], &ends[1]};
    auto kept =
        std::array{std::make_shared<const Platform::Anim::AnimationState::EndCallback>([first] { ++*first[0]; }),
                   std::make_shared<const Platform::Anim::AnimationState::EndCallback>([second] { ++*second[0]; })};
    const auto play = [&](const char* clip, int callback) {
        Platform::Anim::AnimationState* state = player.Play(table->Clip(clip), 0.0f);
        state->Time(0.0f);
        if (callback < 0) {
            state->OnEndKept(nullptr);
        } else {
            state->OnEndKept(kept[static_cast<std::size_t>(callback)]);
        }
        Support::Anim::Step(player, 0.1f, 6);
    };
    play("Punch", 0); // both states made
    play("Kick", 1);
    const int before = ends[0] + ends[1];
    {
        const Support::Counting::Scope scope;
        for (int i = 0; i < 10; ++i) {
            play("Punch", i % 2);
            play("Kick", (i + 1) % 2);
            play("Punch", -1);
        }
        EXPECT_EQ(scope.Count(), 0u);
    }
    EXPECT_EQ(ends[0] + ends[1], before + 20);
    EXPECT_EQ(ends[0], ends[1]);
    // The state holds its callback: the giver letting go of it leaves the state's intact.
    play("Kick", 0);
    const int kicks = ends[0];
    Platform::Anim::AnimationState* kick = player.Play(table->Clip("Kick"), 0.0f);
    kick->Time(0.0f);
    kept[0].reset();
    Support::Anim::Step(player, 0.1f, 6);
    EXPECT_EQ(ends[0], kicks + 1);
}

} // namespace
