#include "platform/engine/Tween.h"

#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Platform::Engine::EEase;
using Platform::Engine::TweenRunner;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : engine(0.25), tweens(engine.time) {
        engine.loop.OnUpdate().Subscribe([this] { tweens.Step(); });
    }

    Support::Engine::HeadlessEngine engine;
    TweenRunner tweens;
};

TEST_F(TweenTest, AValueMovesOverItsDurationWithTheEaseAndEndsExactlyAtItsTarget) {
    std::vector<float> values;
    int completed = 0;
    tweens.Value(
        0.0f, 10.0f, 1.0f, EEase::InQuad, [&](float v) { values.push_back(v); }, false, [&] { ++completed; });
    engine.loop.RunFrames(6);
    EXPECT_EQ(values, (std::vector<float>{0.625f, 2.5f, 5.625f, 10.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, ScaledTweensWaitWhileTimeIsStoppedButUnscaledOnesGoOn) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweens.Value(0.0f, 1.0f, 1.0f, EEase::Linear, [&](float v) { scaled = v; });
    tweens.Value(
        0.0f, 1.0f, 1.0f, EEase::Linear, [&](float v) { unscaled = v; }, true);
    engine.time.TimeScale(0.0f);
    engine.loop.RunFrames(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, ARotationTakesTheShorterWayAndStopsWhenItsObjectIsDestroyed) {
    auto& scene = engine.host.AddScene("Location");
    auto& camera = scene.CreateObject("Camera");
    // From yaw 0 to yaw 270 is a quarter turn backwards: halfway is yaw -45.
    const auto target = Platform::Quaternion::AngleAxis(270.0f, Platform::Vector3::Up());
    tweens.LocalRotation(camera, target, 1.0f, EEase::Linear);
    engine.loop.RunFrames(2);
    const auto expected = Platform::Quaternion::AngleAxis(-45.0f, Platform::Vector3::Up());
    const auto& rotation = camera.LocalRotation();
    const float dot = std::fabs(rotation.x * expected.x + rotation.y * expected.y + rotation.z * expected.z +
                                rotation.w * expected.w);
    EXPECT_NEAR(dot, 1.0f, 1e-5f);

    camera.Destroy();
    engine.loop.RunFrame();
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, AKilledTweenStopsWhereItIsWithoutCompleting) {
    float value = 0.0f;
    bool completed = false;
    const auto id = tweens.Value(
        0.0f, 1.0f, 1.0f, EEase::Linear, [&](float v) { value = v; }, false, [&] { completed = true; });
    engine.loop.RunFrame();
    EXPECT_TRUE(tweens.Kill(id));
    EXPECT_FALSE(tweens.Kill(id));
    engine.loop.RunFrames(5);
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(completed);
}

} // namespace
