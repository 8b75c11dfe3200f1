// Updating players with mixers, layers, events and end callbacks allocates nothing once warm.
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SequencePlayer.h"
#include "support/anim/AnimFakes.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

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

// A model reserves room for the states of the clips it will be asked for: their first plays, on
// any of its layers, allocate nothing. States made past the room, in blocks of their own, leave
// the earlier ones where they were, so the references the game keeps to them stay good.
TEST(AnimationAllocationTest, ReservedStatesAreMadeWithoutAllocating) {
    Support::Anim::AnimWorld world(0.1);
    Support::Anim::ClipTableBuilder builder;
    constexpr int clipCount = 24;
    for (int i = 0; i < clipCount; ++i) builder.Clip("Clip" + std::to_string(i), 0.5f, i % 2 == 0);
    const auto table = builder.Clip("Idle", 1.0f, true).Clip("Aim", 1.0f, true).Build();
    auto& player = world.Player();
    auto& upper = player.AddLayer();
    // The model is set up: a state on each of its layers, and room for the clips to come.
    player.Play(table->Clip("Idle"), 0.0f);
    upper.Play(table->Clip("Aim"), 0.0f);
    player.ReserveStates(6);
    std::vector<Platform::Anim::AnimationState*> made;
    made.reserve(clipCount);
    {
        const Support::Counting::Scope scope;
        for (int i = 0; i < 6; ++i) {
            Platform::Anim::AnimationLayer& layer = i % 3 == 0 ? upper : player.BaseLayer();
            made.push_back(layer.Play(table->Clip("Clip" + std::to_string(i)), 0.1f));
        }
        Support::Anim::Step(player, 0.1f, 3);
        EXPECT_EQ(scope.Count(), 0u);
    }
    for (int i = 6; i < clipCount; ++i) {
        made.push_back(player.Play(table->Clip("Clip" + std::to_string(i)), 0.0f));
        Support::Anim::Step(player, 0.1f, 1);
    }
    for (int i = 0; i < clipCount; ++i) {
        ASSERT_NE(made[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(made[static_cast<std::size_t>(i)]->Clip(), table->Clip("Clip" + std::to_string(i)));
        // Played again, a clip finds its own state.
        Platform::Anim::AnimationLayer& layer = i % 3 == 0 && i < 6 ? upper : player.BaseLayer();
        EXPECT_EQ(layer.GetOrCreateState(table->Clip("Clip" + std::to_string(i))), made[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(upper.StateCount(), 3u);
    EXPECT_EQ(player.BaseLayer().StateCount(), static_cast<std::size_t>(clipCount - 1));
    EXPECT_EQ(&upper.State(2), made[3]);
    EXPECT_EQ(player.BaseLayer().CurrentState(), made.back());
    EXPECT_EQ(made.back()->Weight(), 1.0f);
    EXPECT_EQ(made.front()->Weight(), 0.0f);
}

} // namespace
