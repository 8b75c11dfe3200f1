#pragma once

#include "ecs/Game/GameListeners.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"

namespace Ecs::Games::Weapons {

// A creature that sinks into the ground after death: a pause, its ragdoll off, down by the depth
// over the duration, then hidden for good. Coming back to life, or letting go of the creature,
// stops the sinking and puts the object back at its height, so a revived creature stays in sight
// and a pooled object never sinks under its next creature.
class DisappearUndergroundOnDeathGameBehaviour final : public AGameChildBehaviour, public IOnDeadChangedListener {
public:
    explicit DisappearUndergroundOnDeathGameBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}
    // Going with its object, it only stops: there is no height left to restore.
    ~DisappearUndergroundOnDeathGameBehaviour() override {
        if (_sequence.IsActive()) _sequence.Kill();
    }
    DisappearUndergroundOnDeathGameBehaviour(const DisappearUndergroundOnDeathGameBehaviour&) = delete;
    DisappearUndergroundOnDeathGameBehaviour& operator=(const DisappearUndergroundOnDeathGameBehaviour&) = delete;

    float _pauseBeforeDisappear = 3.0f;
    float _depth = 1.0f;
    float _duration = 4.0f;

    void Link(GameEntity& agent) override;
    void Unlink() override;
    void OnDeadChanged(GameEntity& agent) override;

    bool IsSinking() const { return _sequence.IsActive(); }

private:
    // Kills the sequence without its end and restores the height it started from.
    void Stop();

    Platform::Tween::TweenManager& _tweens;
    Platform::Ecs::EntityRef<GameEntity> _agent{"DisappearUndergroundOnDeathGameBehaviour",
                                                Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Tween::SequenceHandle _sequence;
    bool _moved = false;
    float _startHeight = 0.0f;
};

} // namespace Ecs::Games::Weapons
