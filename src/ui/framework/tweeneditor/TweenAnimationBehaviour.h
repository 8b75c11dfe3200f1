#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/tweeneditor/TweenAnimation.h"

#include <memory>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Zelk::TweenEditor {

// Plays an animation asset on the objects its scene links name. It owns at most one live sequence:
// each play builds a new one, with a fresh context, and kills the one before.
class TweenAnimationBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit TweenAnimationBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    // The scene's settings.
    std::shared_ptr<const TweenAnimation> _animation;
    bool _playOnEnabled = false;
    std::vector<TweenLink> _links;

    // The new sequence, which starts by itself; an empty handle when no animation is set.
    Platform::Tween::SequenceHandle Play();
    // Kills this behaviour's sequence where it is: animated values stay.
    void Stop();
    // Stops, then puts every reset step's target back to its start value at once.
    void Clear();

protected:
    void OnEnable() override;

private:
    Platform::Tween::TweenManager& _tweens;
};

} // namespace Zelk::TweenEditor
