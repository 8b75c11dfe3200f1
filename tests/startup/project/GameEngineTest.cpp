// The engine's shutdown: the scenes' objects go while the services their behaviours use still exist.

#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Support::Startup::StartupEngine;

// Stops its running tween when its object goes, as interface behaviours do.
class TweeningView final : public Platform::Engine::ABehaviour {
public:
    TweeningView(Platform::Tween::TweenManager& tweens, std::optional<bool>& activeAtDestroy)
        : _tween(tweens.DelayedCall(60.0f, [] {})), _activeAtDestroy(activeAtDestroy) {}

    void OnDestroy() override {
        _activeAtDestroy = _tween.IsActive();
        _tween.Kill();
    }

private:
    Platform::Tween::TweenHandle _tween;
    std::optional<bool>& _activeAtDestroy;
};

TEST(GameEngineShutdown, ObjectsLeftInTheScenesGoWhileTheTweensStillRun) {
    std::optional<bool> activeAtDestroy;
    auto engine = std::make_unique<StartupEngine>();
    Platform::Engine::SceneObject& window = engine->host.AddScene("Gameplay").CreateObject("Window");
    window.CreateChild("Slot").AddBehaviour<TweeningView>(engine->tweens, activeAtDestroy);
    engine->loop.RunFrame();
    // A window still open when the game quits: its tween is alive when its object goes.
    engine.reset();
    ASSERT_TRUE(activeAtDestroy.has_value());
    EXPECT_TRUE(*activeAtDestroy);
}

} // namespace
