#pragma once

// Hand-wired: it drives the platform's tweening library, which no manifest binds.

#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace TweenTests {

// The headless engine with the tweening library on its frame loop; frames of a quarter second
// by default, so that times add up exactly.
class TweenFixture : public ::testing::Test {
protected:
    explicit TweenFixture(double frameStep = 0.25) : engine(frameStep), tweens(engine.time) {
        engine.loop.Tweens(&tweens);
    }

    // A float tween on value.
    Platform::Tween::TweenHandle FloatTo(float& value, float end, float duration) {
        return tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Platform::Tween::EEase::Linear);
    }

    // Runs frames until done() or max frames; returns the frames run.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            engine.loop.RunFrame();
            ++frames;
        }
        return frames;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens;
};

} // namespace TweenTests
