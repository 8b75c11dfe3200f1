/*
 * Ties a structure's entity to its animation in both directions. A state change picks and starts a
 * clip, and a signal sets that clip's time where the entry asks for it; the other way, clip events
 * are gathered in a component that a system hands to the resource state machine. The player links
 * and unlinks the event listener together with itself. OnStructureStateChanged has to have chosen
 * a clip before OnSignalChanged or Subscribe has anything to act on.
 */
#include "world/structures/signals/StructureAnimation.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/anim/AnimationState.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ecs::Structures {

void StructureAnimationListenerBehaviour::ExecuteEvent(std::string_view key) {
    if (_structure == nullptr || !_structure->isEnabled()) return;
    // Starts from the events already gathered, so a second one does not push out the first: a list
    // holding "a" becomes "a", "b".
    std::vector<std::string> list =
        _structure->hasAnimationExecuteEvent() ? _structure->animationExecuteEvent().List : std::vector<std::string>{};
    list.emplace_back(key);
    // A replacement, so the events of one frame reach the state machine as one list.
    _structure->ReplaceAnimationExecuteEvent(list);
}

bool StructureAnimationListenerBehaviour::OnAnimationEvent(std::string_view functionName, std::string_view parameter) {
    // The name has to match exactly; false reports that the event was not handled here.
    if (functionName != "ExecuteEvent") return false;
    ExecuteEvent(parameter);
    return true;
}

void StructureAnimationPlayerBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    // The listener is not a structure child itself, so this call is how it learns which structure
    // to gather events on.
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Link(entity);
    entity.ReplaceStructureState(EStructureState::Idle);
    entity.ReplaceAnimationStructureState(_type, EStructureAnimationType::None);
    StructureContextExtension::AddSignalListener(entity, *this);
    entity.ReplaceOnStructureStateChangedListener(this);
}

void StructureAnimationPlayerBehaviour::Unlink() {
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Unlink();
    if (_entity != nullptr && _entity->isEnabled()) {
        StructureContextExtension::RemoveSignalListener(*_entity, *this);
        // The entity holds a single state listener, and another behaviour may have taken the place
        // since Link; only this one's own registration is removed.
        if (_entity->hasOnStructureStateChangedListener() &&
            _entity->onStructureStateChangedListener().Reference == this) {
            _entity->RemoveOnStructureStateChangedListener();
        }
    }
    _entity = nullptr;
}

void StructureAnimationPlayerBehaviour::OnStructureStateChanged(StructureEntity& entity) {
    // Comes before every early return, so a state without a clip, or a player that is gone, still
    // ends the previous clip.
    ClearState();
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr || !entity.hasStructureState()) return;
    const EStructureState state = entity.structureState().State;
    for (std::size_t i = 0; i < _stateAnimations.size(); ++i) {
        const ResourceStateAnimation& entry = _stateAnimations[i];
        // The first entry for a state wins; a later duplicate is not reached.
        if (entry.State != state) continue;
        _state = player->Play(entry.Clip, 0.0f);
        if (_state == nullptr) return;
        _state->Time(0.0f);
        // Set only once Play has returned a state, so the index and _state are either both present
        // or both empty.
        _currentStateAnimation = i;
        // A scrubbed clip has to stand still between signals; left playing, it would run on from
        // the time the signal gave it.
        if (entry.IsNormalizedTime) _state->IsPlaying(false);
        return;
    }
}

void StructureAnimationPlayerBehaviour::OnSignalChanged(StructureEntity& entity) {
    if (!_currentStateAnimation || _state == nullptr || !entity.hasSignal()) return;
    if (!_stateAnimations[*_currentStateAnimation].IsNormalizedTime) return;
    // A signal of 0.25 shows the clip a quarter of the way through. The value is not clamped here.
    _state->NormalizedTime(static_cast<float>(entity.signal().Value));
}

bool StructureAnimationPlayerBehaviour::Subscribe(std::function<void()> callback) {
    // False tells the caller that the callback was not kept and will not run.
    if (_state == nullptr) return false;
    _state->AddEndListener(std::move(callback));
    return true;
}

// With nothing playing this changes nothing, so it can be called repeatedly.
void StructureAnimationPlayerBehaviour::ClearState() {
    if (_state != nullptr) _state->Stop();
    _state = nullptr;
    _currentStateAnimation.reset();
}

void StructureIkHandsBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.ReplaceIkHandTargets(_leftHandPoint, _rightHandPoint);
    entity.ReplaceIkActiveFists(_fists);
}

StructurePassAnimationExecuteEventToStateSystem::StructurePassAnimationExecuteEventToStateSystem(
    const StructurePassAnimationExecuteEventToStateSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::AnimationExecuteEvent())), Keeps(needs) {}

bool StructurePassAnimationExecuteEventToStateSystem::Filter(StructureEntity* entity) {
    return entity->hasAnimationExecuteEvent();
}

void StructurePassAnimationExecuteEventToStateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // A structure skipped here keeps its gathered events: this system removes nothing and
        // leaves consuming them to Process.
        if (!entity->hasAnimationStructureState() ||
            entity->animationStructureState().Current == EStructureAnimationType::None) {
            continue;
        }
        _fsm.Process(*entity);
    }
}

StructureNextAnimationStateSystem::StructureNextAnimationStateSystem(
    const StructureNextAnimationStateSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::NextAnimationStructureState())), Keeps(needs) {}

bool StructureNextAnimationStateSystem::Filter(StructureEntity* entity) {
    return entity->hasNextAnimationStructureState();
}

void StructureNextAnimationStateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // The requested state is passed by value, so the state machine may drop the component
        // during the call without losing it.
        _fsm.SetState(*entity, entity->nextAnimationStructureState().Value);
        // The state machine may have dropped it already.
        if (entity->hasNextAnimationStructureState()) entity->RemoveNextAnimationStructureState();
    }
}

} // namespace Ecs::Structures
