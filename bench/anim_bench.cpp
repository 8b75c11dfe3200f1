// 200 animation players, each with a base mixer of 3 clips, an additive layer and clip events,
// updated per frame: the cost per player and the allocations per frame (0 once warmed up), beside
// a plain array walk doing the same time, fade and blend arithmetic on bare floats.
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Shared by both benchmarks, so their items and per-player figures divide by the same number of
// players.
constexpr int PlayerCount = 200;
constexpr float FrameTime = 1.0f / 60.0f;

// Counts the clip events, as a footstep or weapon listener would.
class StepCounter final : public Platform::Engine::ABehaviour, public Platform::Anim::IAnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view, std::string_view) override {
        ++Count;
        return true;
    }
    std::int64_t Count = 0;
};

// The speed goes into the third component of the clip's motion vector and is 0 for clips that stay
// in place. The returned clip is const and shared, so all the players run on the same clip
// objects.
Platform::Anim::AnimationClipPtr Clip(const char* name, float length, float speed, std::vector<float> events) {
    Platform::Anim::AnimationClipData data{name, length, true, {}, {0.0f, 0.0f, speed}};
    for (const float time : events) data.events.push_back({time, "Foot", ""});
    return std::make_shared<const Platform::Anim::AnimationClip>(std::move(data));
}

struct World {
    // The loop is built from the time, the frame clock and the application, and the animation
    // clock from the loop. Members are built in the order they are declared, so those declarations
    // must keep that order.
    World()
        : application(Platform::Engine::ApplicationSettings{"1.0.0", false, {}, 60}), loop(time, frames, application),
          clock(loop) {
        const auto idle = Clip("Idle", 2.0f, 0.0f, {1.0f});
        const auto walk = Clip("Walk", 1.0f, 1.4f, {0.25f, 0.75f});
        const auto run = Clip("Run", 0.7f, 4.2f, {0.15f, 0.5f});
        const auto hit = Clip("Hit", 0.4f, 0.0f, {0.2f});
        // Each threshold equals its clip's speed, so the mixer's parameter reads as a speed: 1.4
        // is pure Walk and 4.2 pure Run.
        const auto move = std::make_shared<const Platform::Anim::LinearMixerTransition>(
            "Move", std::vector<Platform::Anim::MixerChild>{{idle, 0.0f}, {walk, 1.4f}, {run, 4.2f}});
        for (int i = 0; i < PlayerCount; ++i) {
            auto& object = host.CreateObject("Creature");
            auto& player = object.AddBehaviour<Platform::Anim::AnimationPlayer>(clock);
            // A borrowed pointer: the behaviour belongs to the object, so it is read only while
            // the host lives.
            counters.push_back(&object.AddBehaviour<StepCounter>());
            player.ApplyRootMotion(true);
            auto* state = player.Play(move, 0.0f);
            // Spreads the players over the blend range, from 0.3 for the first to about 3.78 for
            // the last. Players 0 to 62 lie between Idle and Walk, the rest between Walk and Run.
            state->Parameter(0.3f + 3.5f * static_cast<float>(i) / PlayerCount);
            // The callback holds this World's address, so a World must stay where it was built.
            state->OnEnd([this] { ++loops; });
            auto& layer = player.AddLayer();
            layer.IsAdditive(true);
            layer.Weight(0.5f);
            layer.Play(hit, 0.1f);
        }
    }

    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock frames{FrameTime};
    Platform::Engine::Application application;
    Platform::Engine::FrameLoop loop;
    Platform::Engine::SceneHost host;
    Platform::Anim::AnimationClock clock;
    std::vector<StepCounter*> counters;
    std::int64_t loops = 0;
};

void BM_AnimationPlayers(benchmark::State& state) {
    World world;
    for (int i = 0; i < 60; ++i) world.clock.Step(FrameTime, FrameTime); // warm up
    // Taken after the world is built and warmed up, so neither counts towards the frames.
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        world.clock.Step(FrameTime, FrameTime);
        ++frames;
    }
    // Read before the counters below are filled in, since adding those can allocate too.
    const std::size_t allocations = Support::Counting::allocations - before;
    state.SetItemsProcessed(frames * PlayerCount);
    // As an inverted rate this is elapsed time divided by player updates, given in seconds: 50 ns
    // per player shows as 50n.
    state.counters["ns_per_player"] = benchmark::Counter(static_cast<double>(frames * PlayerCount),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    std::int64_t events = 0;
    for (const StepCounter* counter : world.counters) events += counter->Count;
    benchmark::DoNotOptimize(events);
    benchmark::DoNotOptimize(world.loops);
}
BENCHMARK(BM_AnimationPlayers)->Unit(benchmark::kMicrosecond);

// The reference: the same per-frame arithmetic on plain arrays (four states' times and fades, a
// three-child blend, the root-motion sum and an event-window test), no objects or callbacks.
struct PlainPlayer {
    // Index 0 is the blended base and index 1 the layer's 0.4 long clip, here and in the weights.
    std::array<double, 2> normalized{};
    std::array<float, 2> weight{1.0f, 0.0f};
    std::array<float, 3> child{};
    float parameter = 0.0f;
    float rootMotion = 0.0f;
    std::int64_t events = 0;
};

void BM_PlainArrayWalk(benchmark::State& state) {
    std::vector<PlainPlayer> players(PlayerCount);
    const std::array<float, 3> thresholds{0.0f, 1.4f, 4.2f};
    const std::array<float, 3> lengths{2.0f, 1.0f, 0.7f};
    const std::array<float, 3> speeds{0.0f, 1.4f, 4.2f};
    for (int i = 0; i < PlayerCount; ++i) players[i].parameter = 0.3f + 3.5f * static_cast<float>(i) / PlayerCount;
    for (auto _ : state) {
        for (PlainPlayer& p : players) {
            // Finds the pair of thresholds around the parameter. Stopping at 2 keeps both indices
            // inside the arrays. For player 100 the parameter is 2.05, so upper is 2, t is 0.65 /
            // 2.8 = 0.232, and the weights are 0, 0.768 and 0.232. That gives a blended length of
            // about 0.93 and a speed of 2.05, the parameter itself.
            std::size_t upper = 1;
            while (upper < 2 && thresholds[upper] < p.parameter) ++upper;
            const float t = (p.parameter - thresholds[upper - 1]) / (thresholds[upper] - thresholds[upper - 1]);
            p.child = {0.0f, 0.0f, 0.0f};
            p.child[upper - 1] = 1.0f - t;
            p.child[upper] = t;
            float length = 0.0f;
            float speed = 0.0f;
            for (std::size_t c = 0; c < 3; ++c) {
                length += p.child[c] * lengths[c];
                speed += p.child[c] * speeds[c];
            }
            const double from = p.normalized[0];
            // The time is never wrapped; the event test below takes its fraction instead.
            p.normalized[0] += FrameTime / length;
            p.normalized[1] += FrameTime / 0.4f;
            p.weight[1] = std::min(p.weight[1] + FrameTime * 10.0f, 1.0f);
            p.rootMotion = speed * FrameTime * p.weight[0];
            const double frac = from - std::floor(from);
            // Counts one event per loop, in the frame that crosses 0.25. With a length of 0.93 a
            // frame advances about 0.018, so a fraction of 0.24 reaches 0.258 and counts, while
            // the next frame starts past 0.25 and does not.
            p.events += (frac < 0.25 && frac + FrameTime / length >= 0.25) ? 1 : 0;
        }
        // Makes the results count as used; otherwise the compiler could drop arithmetic that
        // nothing reads.
        benchmark::DoNotOptimize(players.data());
    }
    state.SetItemsProcessed(state.iterations() * PlayerCount);
    state.counters["ns_per_player"] = benchmark::Counter(static_cast<double>(state.iterations() * PlayerCount),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainArrayWalk)->Unit(benchmark::kMicrosecond);

} // namespace
