/*
 * Checks how a clock drives its animation players from the frame loop and how the two part
 * company. Each player is created with a clock and advanced by it once a frame, by scaled or
 * unscaled time. The tests destroy players between and during passes, make one throw, and destroy
 * the clock before a player. Throughout, the remaining players must keep the right time and the
 * clock the right count.
 */
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/LogSink.h"
#include "support/anim/AnimFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Platform::Anim::AnimationClock;
using Platform::Anim::AnimationPlayer;
using Support::Anim::AnimWorld;
using Support::Anim::ClipTableBuilder;
using Support::Anim::EventLog;

class AnimationClockTest : public testing::Test {
protected:
    // The 0.1 is the length of a frame in seconds, so five frames reach the event at 0.5 s.
    AnimationClockTest() : world(0.1), table(ClipTableBuilder().Clip("Walk", 1.0f, true).Event(0.5f, "Foot").Build()) {}

    AnimWorld world;
    std::shared_ptr<const Platform::Anim::AnimationTable> table;
};

TEST_F(AnimationClockTest, PlayersAdvanceInTheFrameLoopByScaledOrUnscaledDelta) {
    AnimationPlayer& scaled = world.Player({table->Clip("Walk")});
    AnimationPlayer& unscaled = world.Player({table->Clip("Walk")});
    unscaled.UsesUnscaledTime(true);
    world.engine.time.TimeScale(0.5f);
    // Two frames give 0.2 s unscaled and, at a time scale of 0.5, 0.1 s scaled.
    world.engine.loop.RunFrames(2);
    EXPECT_NEAR(scaled.CurrentState()->Time(), 0.1f, 1e-6f);
    EXPECT_NEAR(unscaled.CurrentState()->Time(), 0.2f, 1e-6f);
    EXPECT_EQ(world.clock.PlayerCount(), 2u);
}

TEST_F(AnimationClockTest, ADestroyedPlayerLeavesTheClockAndOneDestroyedDuringThePassIsSkipped) {
    AnimationPlayer& first = world.Player({table->Clip("Walk")}, true, "First");
    AnimationPlayer& second = world.Player({table->Clip("Walk")}, true, "Second");
    // The handler refers to the second player, which is gone after the first call. That is fine
    // only because the clip stops at 0.7 s here, before the event can come round again.
    first.Owner().AddBehaviour<EventLog>().OnEvent = [&](std::string_view) { second.Owner().Destroy(); };
    world.engine.loop.RunFrames(5); // the event at 0.5 s destroys the second model
    EXPECT_EQ(world.clock.PlayerCount(), 1u);
    world.engine.loop.RunFrames(2);
    EXPECT_NEAR(first.CurrentState()->Time(), 0.7f, 1e-5f);
}

TEST_F(AnimationClockTest, AnErrorInOnePlayerIsReportedAndTheOthersStillUpdate) {
    // The frame after the throw has to run too, so strictness is switched off first.
    world.engine.loop.IsStrict(false);
    AnimationPlayer& failing = world.Player({table->Clip("Walk")}, true, "Failing");
    AnimationPlayer& healthy = world.Player({table->Clip("Walk")}, true, "Healthy");
    failing.Owner().AddBehaviour<EventLog>().OnEvent = [](std::string_view) { throw std::runtime_error("broken"); };
    Platform::LogCapture capture;
    // The fifth frame throws and the sixth shows that play goes on: one error in total, and 6 ×
    // 0.1 = 0.6 s for the healthy player.
    world.engine.loop.RunFrames(6);
    EXPECT_EQ(world.engine.loop.UnhandledErrorCount(), 1);
    EXPECT_NEAR(healthy.CurrentState()->Time(), 0.6f, 1e-5f);
}

TEST(AnimationClockLifetimeTest, TheClockMayGoBeforeItsPlayersAndPlayersBeforeTheClock) {
    Support::Engine::HeadlessEngine engine;
    auto table = ClipTableBuilder().Clip("Walk", 1.0f, true).Build();
    // Held by pointer so that the clock can be destroyed while the engine and a player live on.
    auto clock = std::make_unique<AnimationClock>(engine.loop);
    auto& early = engine.host.CreateObject("Early").AddBehaviour<AnimationPlayer>(*clock);
    auto& late = engine.host.CreateObject("Late").AddBehaviour<AnimationPlayer>(*clock);
    early.Owner().Destroy();
    engine.loop.RunFrame(); // frees the destroyed object at the frame's end
    EXPECT_EQ(clock->PlayerCount(), 1u);
    clock.reset();
    engine.loop.RunFrame(); // no pass left, and the surviving player no longer points at the clock
    // Playing and destroying must both still work for a player whose clock has gone.
    late.Play(table->Clip("Walk"), 0.0f);
    late.Owner().Destroy();
    engine.loop.RunFrame();
}

} // namespace
