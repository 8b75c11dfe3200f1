/*
 * Splits hand and fist animation into wishes and their application. Setters store wanted weights
 * and targets, and a per-frame loop in the base class calls Update, which carries them to the
 * rigs, constraints and goals. Link puts a reference to the behaviour on the entity, and
 * IkActivateSystem goes through that reference to switch the hand rig when ActiveIK comes or goes.
 */
#include "creatures/views/HandInverseKinematics.h"

#include "ecs/Game/GameMatcher.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"

#include <cmath>

namespace Ecs::Games::Behaviours {

namespace {

// Jumps straight to the wanted value, without easing. A weight of 0.995 stays when 1 is wanted,
// since the gap is under the 0.01 tolerance.
template <class T>
void TowardWanted(T* weighted, float wanted) {
    if (weighted != nullptr && std::fabs(weighted->Weight() - wanted) > RigWeightTolerance) weighted->Weight(wanted);
}

void Follow(Platform::Engine::SceneObject* goal, const Platform::Engine::SceneObject* target) {
    if (goal == nullptr || target == nullptr) return;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*target);
    Platform::Engine::SetWorldPosition(*goal, pose.position);
    Platform::Engine::SetWorldRotation(*goal, pose.rotation);
}

} // namespace

// _scheduler and _lifetime are declared before _frames, so both are ready when RunFrames is called
// here; keep that order.
AFrameChildBehaviour::AFrameChildBehaviour(Platform::Tasks::MainThreadScheduler& scheduler)
    : _scheduler(scheduler), _frames(RunFrames()) {}

Platform::Tasks::Task<> AFrameChildBehaviour::RunFrames() {
    for (;;) {
        // Waiting first keeps the pure virtual Update from being reached while the constructor is
        // still running. The loop has no exit of its own and relies on the token.
        co_await _scheduler.WaitForFrames(1, _lifetime.Token());
        Update();
    }
}

// Hands ------------------------------------------------------------------------------------------

void PlayerIKBehaviour::Link(GameEntity& entity) {
    entity.ReplaceIkHands(IKHandsBehaviourRef(Owner().GetBehaviourRefTo(*this)));
}

void PlayerIKBehaviour::SetRigHandsWeight(float weight) {
    Platform::Anim::Rig* rig = _rigHands.Get();
    if (rig == nullptr) return;
    _rigWeight = weight;
    rig->Weight(weight);
}

void PlayerIKBehaviour::SetIkHands(const TransformRef& leftHand, const TransformRef& rightHand) {
    _leftHandTarget = leftHand;
    _rightHandTarget = rightHand;
    // Whether a target exists is judged at this call, so a missing hand point leaves that arm to
    // the animation.
    _leftWeight = leftHand.Get() != nullptr ? 1.0f : 0.0f;
    _rightWeight = rightHand.Get() != nullptr ? 1.0f : 0.0f;
}

void PlayerIKBehaviour::Update() {
    Platform::Anim::Rig* rig = _rigHands.Get();
    TowardWanted(rig, _rigWeight);
    Follow(_leftHandPoint.Get(), _leftHandTarget.Get());
    Follow(_rightHandPoint.Get(), _rightHandTarget.Get());
    // The goals have already moved by now, so they are in place when the rig comes back on. The
    // arm weights wait until the rig's weight is above the tolerance.
    if (!IsActiveAndEnabled() || rig == nullptr || rig->Weight() <= RigWeightTolerance) return;
    TowardWanted(_leftConstraint.Get(), _leftWeight);
    TowardWanted(_rightConstraint.Get(), _rightWeight);
}

// Fists ------------------------------------------------------------------------------------------

void PlayerIKFistsBehaviour::Link(GameEntity& entity) {
    entity.ReplaceIkFists(IKFistsBehaviourRef(Owner().GetBehaviourRefTo(*this)));
}

void PlayerIKFistsBehaviour::SetActiveFists(EIKFists fists) {
    const auto bits = static_cast<std::int32_t>(fists);
    // The two bits are independent, so both fists can close at once.
    if (_leftFist.Get() != nullptr)
        _currentLeftWeight = (bits & static_cast<std::int32_t>(EIKFists::Left)) ? 1.0f : 0.0f;
    if (_rightFist.Get() != nullptr)
        _currentRightWeight = (bits & static_cast<std::int32_t>(EIKFists::Right)) ? 1.0f : 0.0f;
}

void PlayerIKFistsBehaviour::Update() {
    if (!IsActiveAndEnabled()) return;
    TowardWanted(_leftFist.Get(), _currentLeftWeight);
    TowardWanted(_rightFist.Get(), _currentRightWeight);
}

} // namespace Ecs::Games::Behaviours

namespace Ecs::Games {

// Listens to removal as well as addition; otherwise the rig would never be switched off.
IkActivateSystem::IkActivateSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::ActiveIK(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool IkActivateSystem::Filter(GameEntity* entity) { return entity->hasIkHands(); }

void IkActivateSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (IIKHandsBehaviour* hands = entity->ikHands().Component.Get())
            hands->SetRigHandsWeight(entity->isActiveIK() ? 1.0f : 0.0f);
    }
}

} // namespace Ecs::Games
