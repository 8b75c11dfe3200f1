// Running tweens allocate nothing per frame once warmed up.
#include "platform/tween/TweenManager.h"

#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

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

} // namespace
