// The frame step of interface behaviours: stepped once a frame only while active in the hierarchy,
// and never again once stopped or gone.

#include "platform/ui/FrameStep.h"

#include "platform/engine/SceneObject.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

// Steps while active and enabled, as the fading widgets do.
class Stepped final : public Platform::Engine::ABehaviour {
public:
    explicit Stepped(Platform::Engine::FrameLoop& loop) : _loop(loop) {}
    int steps = 0;

protected:
    void OnEnable() override {
        _step.Start(_loop, [this] { ++steps; });
    }
    void OnDisable() override { _step.Stop(); }

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
};

TEST(FrameStepTest, ABehaviourIsSteppedOnlyWhileActiveInTheHierarchy) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    Platform::Engine::SceneObject& parent = engine.host.CreateObject("Panel");
    auto& stepped = parent.CreateChild("Fade").AddBehaviour<Stepped>(engine.loop);
    engine.loop.RunFrames(2);
    EXPECT_EQ(stepped.steps, 2);
    parent.SetActive(false); // inactive through its parent
    engine.loop.RunFrames(2);
    EXPECT_EQ(stepped.steps, 2);
    parent.SetActive(true);
    engine.loop.RunFrame();
    EXPECT_EQ(stepped.steps, 3);
    stepped.Owner().Destroy();
    engine.loop.RunFrames(2); // freed at the first frame's end: a step would read freed memory
}

TEST(FrameStepTest, StartingAgainReplacesTheStepAndStopTwiceIsHarmless) {
    Support::Engine::HeadlessEngine engine;
    Platform::Ui::FrameStep step;
    int first = 0;
    int second = 0;
    step.Start(engine.loop, [&first] { ++first; });
    step.Start(engine.loop, [&second] { ++second; });
    EXPECT_TRUE(step.IsRunning());
    engine.loop.RunFrame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    step.Stop();
    step.Stop();
    EXPECT_FALSE(step.IsRunning());
    engine.loop.RunFrame();
    EXPECT_EQ(second, 1);
}

} // namespace
