// Running tweens allocate nothing per frame once warmed up.
#include "platform/tween/TweenManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/tween/AnimationCurve.h"

#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Platform::Tween::EEase;
using Platform::Tween::ELoopType;

TEST(TweenAllocation, FramesOfRunningTweensAndSequencesAllocateNothing) {
    Support::Engine::HeadlessEngine engine(1.0 / 60.0);
    Platform::Tween::TweenManager tweens(engine.time);
    engine.loop.Tweens(&tweens);

    std::vector<float> values(300, 0.0f);
    std::vector<Platform::Vector3> positions(100);
    int callbacks = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        float& value = values[i];
        tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f + 0.01f * i)
            .SetEase(static_cast<EEase>(1 + i % 35))
            .SetLoops(-1, static_cast<ELoopType>(i % 3))
            .OnUpdate([&callbacks] { ++callbacks; });
    }
    for (auto& position : positions) {
        auto sequence = tweens.Sequence();
        sequence
            .Append(tweens.To<Platform::Vector3>([&position] { return position; },
                                                 [&position](const Platform::Vector3& v) { position = v; },
                                                 Platform::Vector3{1.0f, 2.0f, 3.0f}, 0.3f))
            .AppendInterval(0.1f)
            .AppendCallback([&callbacks] { ++callbacks; })
            .Join(tweens.To<Platform::Vector3>([&position] { return position; },
                                               [&position](const Platform::Vector3& v) { position = v; },
                                               Platform::Vector3{}, 0.2f))
            .SetLoops(-1, ELoopType::Yoyo);
    }
    engine.loop.RunFrames(10); // warm up: the loop's own buffers, first renders

    Support::Counting::Scope counting;
    engine.loop.RunFrames(600);
    EXPECT_EQ(counting.Count(), 0u);
    EXPECT_GT(callbacks, 0);
    EXPECT_EQ(tweens.PlayingCount(), 400u);
}

class Icon final : public Platform::Engine::ABehaviour {
public:
    void Set(float value, const Platform::Color& colour) {
        shown = value;
        tint = colour;
    }
    float shown = 0.0f;
    Platform::Color tint;
};

// A bar that rolls its value anew on every change: each roll's setter holds the icon's handle and
// the colour, and the roll is linked to the icon. Once the manager has had as many at once, making
// and ending them allocates nothing.
TEST(TweenAllocation, TweensMadeAndEndedAgainWithHandlesInTheirCallbacksAllocateNothing) {
    Support::Engine::HeadlessEngine engine(1.0 / 60.0);
    Platform::Tween::TweenManager tweens(engine.time);
    engine.loop.Tweens(&tweens);
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Bar");
    Icon& icon = object.AddBehaviour<Icon>();
    const Platform::Engine::Ref<Icon> iconRef = object.GetBehaviourRefTo(icon);
    int ended = 0;
    const auto roll = [&](float to) {
        const Platform::Color colour{to, 0.5f, 0.25f, 1.0f};
        tweens
            .To<float>([] { return 0.0f; },
                       [iconRef, colour](const float& value) {
                           if (Icon* live = iconRef.Get()) live->Set(value, colour);
                       },
                       to, 0.2f)
            .From(icon.shown)
            .SetLink(iconRef)
            .OnComplete([&ended] { ++ended; });
    };
    // Four rolls every third frame, each 12 frames long: at most 16 run at once.
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 3 == 0) {
                for (int need = 0; need < 4; ++need) roll(static_cast<float>((frame + need) % 10) / 10.0f);
            }
            engine.loop.RunFrames(1);
        }
    };
    play(60);
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counting;
        play(120);
        allocations = counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    engine.loop.RunFrames(30);
    EXPECT_EQ(ended, 240) << "every roll ran to its end";
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

// The curves of a template's tracks (lines, fades, pops) are made, copied and edited whenever an
// element is built: up to AnimationCurve::InlineKeys keys, none of that allocates.
TEST(TweenAllocation, ShortCurvesAreMadeCopiedAndEditedWithoutAllocating) {
    using Platform::Tween::AnimationCurve;
    using Platform::Tween::Keyframe;
    const Keyframe pop[] = {{0.0f, 1.0f}, {0.1f, 1.3f}, {0.25f, 1.0f}, {1.0f, 1.0f}};
    float sum = 0.0f;
    Support::Counting::Scope counting;
    AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve track = line;
    track.SetKeys(pop, 4);
    AnimationCurve edited = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    edited.AddKey(0.5f, 2.0f);
    edited.AddKey(0.75f, 1.0f);
    edited.RemoveKey(1);
    line = track;
    AnimationCurve moved = std::move(track);
    sum += line.Evaluate(0.1f) + moved.Evaluate(0.2f) + edited.Evaluate(0.6f);
    EXPECT_EQ(counting.Count(), 0u);
    EXPECT_FLOAT_EQ(line.Evaluate(0.1f), 1.3f);
    EXPECT_GT(sum, 0.0f);
}

} // namespace
