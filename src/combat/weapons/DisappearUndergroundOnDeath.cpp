/*
 * Plays the whole sinking as one tween sequence, which OnDeadChanged builds and Stop takes back.
 * OnDeadChanged and Unlink both go through Stop first, so an agent has at most one sequence
 * running. _startHeight has a meaning only while _moved is set.
 */
#include "combat/weapons/DisappearUndergroundOnDeath.h"

#include "creatures/keys/ERagdollState.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Ease.h"

namespace Ecs::Games::Weapons {

namespace DisappearUnderground {

// X and z come from the current pose, so a body that is pushed sideways while it sinks is not
// pulled back.
void SetHeight(Platform::Engine::SceneObject& object, float height) {
    Platform::Vector3 at = Platform::Engine::PoseOf(object).position;
    at.y = height;
    Platform::Engine::SetWorldPosition(object, at);
}

} // namespace DisappearUnderground

void DisappearUndergroundOnDeathGameBehaviour::Link(GameEntity& agent) {
    _agent = &agent;
    agent.ReplaceOnDeadChangedListener(BehaviourListener<IOnDeadChangedListener>(*this));
}

void DisappearUndergroundOnDeathGameBehaviour::Unlink() {
    Stop();
    // The entity holds one listener for this change, so it is removed only if it is still this
    // one; another behaviour may have replaced it.
    if (_agent != nullptr && _agent->isEnabled() && _agent->hasOnDeadChangedListener() &&
        _agent->onDeadChangedListener().Reference.Is(this)) {
        _agent->RemoveOnDeadChangedListener();
    }
    _agent.Reset();
}

void DisappearUndergroundOnDeathGameBehaviour::OnDeadChanged(GameEntity& agent) {
    // Must come before the height is read: a second death notice halfway down would otherwise take
    // the lowered height as the start.
    Stop();
    if (!agent.isDead()) return;
    _startHeight = Platform::Engine::PoseOf(Owner()).position.y;
    _moved = true;
    GameEntity* creature = &agent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> self = Owner().GetRef();
    _sequence = _tweens.Sequence();
    _sequence.AppendInterval(_pauseBeforeDisappear);
    _sequence.AppendCallback([creature] {
        if (creature->hasRagdoll() && creature->ragdoll().Value == ERagdollState::Enabled)
            creature->ReplaceRagdoll(ERagdollState::DisabledNoAnimator);
    });
    const float start = _startHeight;
    // With the default values, a body at height 2 waits for 3, then goes down to 1 over 4, slowly
    // at first because of InSine.
    _sequence.Append(_tweens
                         .To<float>([start] { return start; },
                                    [self](const float& height) {
                                        if (Platform::Engine::SceneObject* object = self.Get())
                                            DisappearUnderground::SetHeight(*object, height);
                                    },
                                    start - _depth, _duration)
                         .SetEase(Platform::Tween::EEase::InSine));
    _sequence.AppendCallback([this, creature] {
        _moved = false;
        creature->isHiddenForever(true);
        creature->isVisible(false);
    });
    _sequence.SetLink(self);
}

void DisappearUndergroundOnDeathGameBehaviour::Stop() {
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = {};
    if (_moved) DisappearUnderground::SetHeight(Owner(), _startHeight);
    _moved = false;
}

} // namespace Ecs::Games::Weapons
