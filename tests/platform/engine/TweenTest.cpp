// The frame loop's tween slot: the library itself is tested with it in tests/platform/tween.
#include "platform/engine/Tween.h"

#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingTweens final : public Platform::Engine::ITweenStepper {
public:
    explicit RecordingTweens(std::vector<std::string>& log) : _log(log) {}
    void Step() override { _log.push_back("Tweens"); }

private:
    std::vector<std::string>& _log;
};

class TickLogger final : public Platform::Engine::IFrameKernel {
public:
    explicit TickLogger(std::vector<std::string>& log) : _log(log) {}
    void FixedTick() override {}
    void Tick() override { _log.push_back("Tick"); }
    void LateTick() override {}
    void GuiRender() override {}

private:
    std::vector<std::string>& _log;
};

TEST(FrameLoopTweens, StepsOncePerFrameAfterTheUpdateHooksAndBeforeTheKernels) {
    Support::Engine::HeadlessEngine engine(0.25);
    std::vector<std::string> log;
    RecordingTweens tweens(log);
    TickLogger kernel(log);
    engine.loop.AddKernel(kernel);
    engine.loop.OnUpdate().Subscribe([&] { log.push_back("Update"); });
    engine.loop.Tweens(&tweens);

    engine.loop.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Tweens", "Tick", "Update", "Tweens", "Tick"}));

    log.clear();
    engine.loop.Tweens(nullptr);
    engine.loop.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Tick"}));
}

} // namespace
