#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/windows/animations/AnimationSteps.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Tarvesk::Windows {

// A panel view's open and close animation.
class IPanelViewAnimationBehaviour {
public:
    virtual ~IPanelViewAnimationBehaviour() = default;

    // Both play the animation and return its length in seconds; the callback (may be empty) runs
    // when it ends.
    virtual float Open(std::function<void()> onComplete) = 0;
    // Deactivates the behaviour's object when it ends, before the callback.
    virtual float Close(std::function<void()> onComplete) = 0;
    virtual void Reset() = 0;
};

// Builds one sequence from its open or close steps on every open and close, and plays it on
// unscaled time, so a panel shown while the game is paused still animates.
class PanelViewAnimationBehaviour : public Platform::Engine::ABehaviour, public IPanelViewAnimationBehaviour {
public:
    using Steps = std::vector<std::unique_ptr<AAnimationStep>>;

    explicit PanelViewAnimationBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}
    PanelViewAnimationBehaviour(Platform::Tween::TweenManager& tweens, Steps openSteps, bool backwardsOpenOnClose,
                                Steps closeSteps)
        : _tweens(tweens), _openSteps(std::move(openSteps)), _backwardsOpenOnClose(backwardsOpenOnClose),
          _closeSteps(std::move(closeSteps)) {}

    float Open(std::function<void()> onComplete) override;
    float Close(std::function<void()> onComplete) override;
    // Stops the running animation where it is; the steps' targets stay as they are.
    void Reset() override;

    const Steps& OpenSteps() const { return _openSteps; }
    const Steps& CloseSteps() const { return _closeSteps; }

private:
    // Kills this behaviour's running sequence first: one animation plays at a time.
    Platform::Tween::SequenceHandle Build(const Steps& steps);
    // Deactivates this behaviour's object, then calls back.
    std::function<void()> CloseCompletion(std::function<void()> onComplete);

    Platform::Tween::TweenManager& _tweens;
    Steps _openSteps;
    bool _backwardsOpenOnClose = false;
    Steps _closeSteps;
};

} // namespace Tarvesk::Windows
