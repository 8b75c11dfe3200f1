/*
 * Carries a gatherable resource through its life as a scene object: linking, gathering, saving and
 * unlinking. Linking writes the authored fields to the entity, shows the view and attaches the
 * listeners last; from then on visibility changes go to SetActive and structure states to the clip
 * player. SetActive is virtual, so pick-up, load and visibility changes all reach the hiding
 * variant's extra step. The entity reference is set early in the link and cleared at unlink.
 */
#include "world/structures/containers/ResourceBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/anim/AnimationState.h"
#include "platform/render/ParticleSystem.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

namespace Ecs::Structures {

// The first entry for the state wins. If its clip yields no animation state, no later entry is
// tried and everything stays cleared, so SetSignal and Subscribe do nothing until a later call
// finds a clip.
void ResourceAnimationStateBehaviour::SetStateAnimation(EStructureState state) {
    ClearState();
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    for (std::size_t i = 0; i < _resourceStateAnimations.size(); ++i) {
        const ResourceStateAnimation& entry = _resourceStateAnimations[i];
        if (entry.State != state) continue;
        _state = player->Play(entry.Clip, 0.0f);
        if (_state == nullptr) return;
        _state->Time(0.0f);
        _currentStateAnimation = i;
        // A normalized clip is held still at its start so that the signal can move it;
        // SetSignal(0.4) then puts it at 40% of its length.
        if (entry.IsNormalizedTime) _state->IsPlaying(false);
        return;
    }
}

void ResourceAnimationStateBehaviour::SetSignal(float value) {
    if (!_currentStateAnimation || _state == nullptr) return;
    if (_resourceStateAnimations[*_currentStateAnimation].IsNormalizedTime) _state->NormalizedTime(value);
}

bool ResourceAnimationStateBehaviour::Subscribe(std::function<void()> callback) {
    // The callback is not stored when nothing plays, so on false it will never run.
    if (_state == nullptr) return false;
    _state->AddEndListener(std::move(callback));
    return true;
}

void ResourceAnimationStateBehaviour::ClearState() {
    if (_state != nullptr) _state->Stop();
    _state = nullptr;
    _currentStateAnimation.reset();
}

// The flag only picks the side of the radar icon on which the resource name is added; exactly one
// of the two AddResourceName calls runs. A radius or action radius of 0 or less leaves its
// component off the entity.
void AResourceBehaviour::LinkFirstSteps(StructureEntity& entity, bool nameBeforeIcon) {
    entity.AddActionId(_placement._actionId);
    _entity = &entity;
    entity.isPersistent(true);
    entity.isIgnoreRotation(_ignoreRotation);
    StructureContextExtension::SetOperate(entity, false, EStructureOperate::Used);
    entity.AddStructureState(EStructureState::Idle);
    if (nameBeforeIcon) entity.AddResourceName(_resourceName);
    entity.AddRadarIcon(_radarIcon);
    if (!nameBeforeIcon) entity.AddResourceName(_resourceName);
    entity.AddOffset(_offset);
    if (_placement._radius > 0.0f) entity.AddRadius(_placement._radius);
    entity.AddPointOfView(_pointOfView);
    entity.isVisibleActionIcon(true);

    entity.AddCreateContainer(Storekeeper::EContainerType::Resource, 1);

    AEcsBehaviour::Link(entity);
    if (_placement._hasIconPosition) entity.AddActionIconOffset(_placement._iconPosition);
    if (_placement._hasPointOfInterest) {
        // The authored point is local to the owner and is converted once, at link: (0, 1, 0) on an
        // unturned, unscaled owner at (10, 0, 0) becomes (10, 1, 0).
        entity.AddPointOfInterest(
            TransformPoint(LocalToWorld(Platform::Engine::PoseOf(Owner())), _placement._pointOfInterest));
    }
    if (_placement._actionRadius > 0.0f) entity.AddActionRadius(_placement._actionRadius);
}

void AResourceBehaviour::LinkBacklight(StructureEntity& entity) {
    // The family is written directly, without ResourceFsm::SetState, so no state's Enter runs here
    // and linking does not raise the change flag.
    entity.AddAnimationStructureState(_resourceAnimationType, EStructureAnimationType::None);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
}

void AResourceBehaviour::LinkListeners(StructureEntity& entity) {
    if (_resourceAnimationBehaviour.Get() != nullptr) entity.ReplaceOnStructureStateChangedListener(this);
    // Visibility is seeded from the owner's own active flag, so the entity starts out agreeing
    // with the scene.
    entity.isVisible(Owner().ActiveSelf());
    entity.ReplaceOnVisibleChangedListener(this);
}

void AResourceBehaviour::Unlink() {
    // Only listeners that still point at this view are removed, since another view may have
    // replaced them; a disabled entity is left untouched.
    if (_entity != nullptr && _entity->isEnabled()) {
        if (_entity->hasOnStructureStateChangedListener() &&
            _entity->onStructureStateChangedListener().Reference == this) {
            _entity->RemoveOnStructureStateChangedListener();
        }
        if (_entity->hasOnVisibleChangedListener() && _entity->onVisibleChangedListener().Reference == this) {
            _entity->RemoveOnVisibleChangedListener();
        }
    }
    _entity = nullptr;
    UnlinkChildren(_children);
}

void AResourceBehaviour::OnPickUp() {
    if (_resourceAnimationBehaviour.Get() == nullptr) SetActive(false);
}

void AResourceBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void AResourceBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr) return;
    const Saves::StructureSave* record = PersistentExtensions::LoadStructure(*_entity, save);
    if (record == nullptr) return;
    // A gathered resource stays gone after a reload; the incident mark alone hides nothing.
    SetActive(record->Operate == EStructureOperate::None || record->Operate == EStructureOperate::Incident);
}

// The index is ignored because the shelf has one post. The pointer aims into _reserved, so it goes
// stale once that vector reallocates or loses the prop.
ShelfPostReserved* AResourceBehaviour::GetReservedByIndex(std::int32_t) {
    return _reserved.empty() ? nullptr : &_reserved.front();
}

void AResourceBehaviour::Reserve(std::int32_t, Platform::Engine::SceneObject& instance) {
    PlaceProp(Owner(), instance, _offset, _random);
}

void AResourceBehaviour::OnSignal(double value, bool) {
    if (ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get()) {
        animation->SetSignal(static_cast<float>(value));
    }
}

bool AResourceBehaviour::SubscribeToEnd(std::function<void()> callback) {
    ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get();
    return animation != nullptr && animation->Subscribe(std::move(callback));
}

void AResourceBehaviour::OnVisibleChanged(StructureEntity& entity) { SetActive(entity.isVisible()); }

void AResourceBehaviour::OnStructureStateChanged(StructureEntity& entity) {
    ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get();
    if (animation == nullptr || !entity.hasStructureState()) return;
    animation->SetStateAnimation(entity.structureState().State);
}

void AResourceBehaviour::SetActive(bool on) {
    // Either the whole owner is switched, or the two items trade places: switching off then hides
    // the unused item and shows the used one.
    if (_isHideObject) {
        Owner().SetActive(on);
        return;
    }
    if (Platform::Engine::SceneObject* unused = _unusedItem.Get()) unused->SetActive(on);
    if (Platform::Engine::SceneObject* used = _usedItem.Get()) used->SetActive(!on);
}

void AResourceBehaviour::Emit(EAnimationParticleType type) {
    for (const AnimationParticleSystemParameter& parameter : _particles) {
        if (parameter.Type != type) continue;
        if (Platform::Render::ParticleSystem* particles = parameter.ParticleSystem.Get()) {
            particles->Emit(parameter.Count);
        }
    }
}

// If this has not run, or there is no player, the listener reference stays empty and both Link and
// Unlink skip it.
void ResourceBehaviour::Awake() {
    if (Platform::Anim::AnimationPlayer* player = _animationPlayer.Get()) {
        auto& listener = player->Owner().AddBehaviour<StructureAnimationListenerBehaviour>();
        _animationListener = player->Owner().GetBehaviourRefTo<StructureAnimationListenerBehaviour>(listener);
    }
}

void ResourceBehaviour::Link(StructureEntity& entity) {
    LinkFirstSteps(entity, false);
    SetActive(true);
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Link(entity);
    LinkBacklight(entity);
    LinkListeners(entity);
}

void ResourceBehaviour::Unlink() {
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Unlink();
    AResourceBehaviour::Unlink();
}

void HidingObjectResourceBehaviour::Link(StructureEntity& entity) {
    LinkFirstSteps(entity, true);
    LinkBacklight(entity);
    SetActive(true);
    LinkListeners(entity);
}

void HidingObjectResourceBehaviour::SetActive(bool on) {
    AResourceBehaviour::SetActive(on);
    // The view is switched even without an entity, but the flag and bit are cleared only on an
    // enabled one. The objects in _hidden are not touched here.
    if (on || _entity == nullptr || !_entity->isEnabled()) return;
    _entity->isHidden(false);
    StructureContextExtension::SetOperate(*_entity, false, EStructureOperate::Hidden);
}

} // namespace Ecs::Structures
