// The screenshot button's file and resolution, and the depth material's swing frame by frame.

#include "debug/testscene/DepthMaterialTestBehaviour.h"
#include "debug/testscene/TakeScreenshot.h"
#include "debug/testscene/TestPrefabsInstaller.h"

#include "platform/engine/FrameLoop.h"
#include "platform/math/Vector4.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace TestSceneToolsTest {
namespace {

// Answers every integer draw with one value and keeps the range asked for.
class FixedRandom final : public Platform::IRandom {
public:
    explicit FixedRandom(int value) : _value(value) {}
    int Range(int min, int max) override {
        // The range is recorded but not applied to the answer, so a test checks the requested
        // bounds separately from the value it gets back.
        asked.emplace_back(min, max);
        return _value;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }

    std::vector<std::pair<int, int>> asked;

private:
    int _value;
};

TEST(TakeScreenshot, CapturesIntoANumberedFileAtItsSize) {
    Support::Engine::HeadlessEngine engine;
    Platform::Render::RecordingScreenCapture capture;
    FixedRandom random{4711};
    auto& button = engine.host.CreateObject("Screenshot").AddBehaviour<Tests::TakeScreenshot>(capture, random);
    // The first capture leaves size untouched, so the 1 in its file name and resolution is the
    // default.
    button.Screenshot();
    button.size = 3;
    button.Screenshot();

    // The two captures are read by index below, so a missing one has to stop the test here.
    ASSERT_EQ(capture.Captures().size(), 2u);
    EXPECT_EQ(capture.Captures()[0].file, "../Screenshot4711x1.png");
    EXPECT_EQ(capture.Captures()[0].superSize, 1);
    EXPECT_EQ(capture.Captures()[1].file, "../Screenshot4711x3.png");
    EXPECT_EQ(capture.Captures()[1].superSize, 3);
    // 1 to 999999 both included: the draw's upper end is exclusive.
    EXPECT_EQ(random.asked.front(), (std::pair<int, int>{1, 1000000}));
}

TEST(DepthMaterialTestBehaviour, SwingsTheScaleAroundItsEllipseWithTheFrameTime) {
    Support::Engine::HeadlessEngine engine{0.25};
    auto& swing = engine.host.CreateObject("Depth").AddBehaviour<DefaultNamespace::DepthMaterialTestBehaviour>(
        DefaultNamespace::DepthMaterialTestBehaviourNeeds{engine.loop});
    swing._material = std::make_shared<Platform::Render::Material>("Depth");
    swing._multiplier = 2.0f;
    for (int frame = 0; frame < 3; ++frame) (void)engine.loop.RunFrame();

    // The expected scale is worked out from the time the behaviour itself reached, so the test
    // need not know how far three frames carry it.
    const float value = swing._value;
    EXPECT_GT(value, 0.0f);
    const Platform::Vector4 scale = swing._material->GetVector("_Scale");
    // The angle in radians is the time multiplied by _multiplier, here 2. The half axes are 20 and
    // 7, so an angle of 0 would give x = 20 and y = 0.
    EXPECT_NEAR(scale.x, std::cos(value * 2.0f) * 20.0f, 1e-4f);
    EXPECT_NEAR(scale.y, std::sin(value * 2.0f) * 7.0f, 1e-4f);
    // The vector has four parts but the swing uses two; the others have to be written as zero.
    EXPECT_EQ(scale.z, 0.0f);
    EXPECT_EQ(scale.w, 0.0f);

    // Without a material only the time moves on.
    swing._material.reset();
    (void)engine.loop.RunFrame();
    // The frame without a material must neither fail on the empty pointer nor stop the time, so
    // the value has to pass the one read earlier.
    EXPECT_GT(swing._value, value);
}

} // namespace
} // namespace TestSceneToolsTest
