/*
 * Runs barricades and other structures that block or hide their neighbours. The two factory
 * systems react to new structures, turn the scene objects listed by their views into entity ids,
 * and raise the Locked or Hidden flag on the source. The two propagate systems watch those flags
 * in both directions and copy the value onto the listed targets, so clearing a source's flag frees
 * its targets. The behaviours tie a source to its scene object, answer signals by switching
 * objects on or off, and let go of the entity in Unlink.
 */
#include "world/structures/creatures/Barricades.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/render/ParticleSystem.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>
#include <memory>

namespace Ecs::Structures {

namespace {

void SetActiveAll(const std::vector<SceneObjectRef>& objects, bool on) {
    for (const SceneObjectRef& reference : objects) {
        if (Platform::Engine::SceneObject* object = reference.Get()) object->SetActive(on);
    }
}

// The ids of the structures made for the objects; an object that never became a structure is left
// out.
std::shared_ptr<std::vector<InstanceId>> TargetsOf(StructureContext& context,
                                                   const std::vector<SceneObjectRef>& objects) {
    // The result is never null but may be empty, and an object listed twice gives its id twice.
    // Ids are kept rather than pointers, so a target destroyed later is simply not found when a
    // flag is copied.
    auto targets = std::make_shared<std::vector<InstanceId>>();
    for (const SceneObjectRef& reference : objects) {
        const Platform::Engine::SceneObject* object = reference.Get();
        if (object == nullptr) continue;
        // The lookup goes by the scene object's instance id, while the list keeps the structure
        // entity's own id, the one GetEntityWithId takes later.
        if (StructureEntity* structure = GetEntityWithInstanceId(context, object->InstanceId())) {
            targets->push_back(structure->id().Value);
        }
    }
    return targets;
}

// Taken as a copy: a target's listeners may replace the source's list.
std::vector<InstanceId> CopyOf(const std::shared_ptr<std::vector<InstanceId>>& list) {
    return list ? *list : std::vector<InstanceId>{};
}

bool IsKind(const StructureEntity* entity, EStructureType first, EStructureType second) {
    if (!entity->hasStructure()) return false;
    const EStructureType type = entity->structure().Type;
    return type == first || type == second;
}

// Gives the entity's behaviour as TBehaviour, or null when the entity has no structure or
// behaviour, when the component is gone, or when it is of another type; a dynamic_cast of null is
// null.
template <typename TBehaviour>
TBehaviour* ViewAs(const StructureEntity* entity) {
    if (!entity->hasStructure() || !entity->hasBehaviour()) return nullptr;
    return dynamic_cast<TBehaviour*>(entity->behaviour().Component.Get());
}

void LinkPlacement(StructureEntity& entity, const Platform::Engine::SceneObject& owner, const ActionId& actionId,
                   const Radar::RadarIconId& radarIcon, const Platform::Vector3& position, bool ignoreRotation,
                   float rotation, bool hasIconPosition, const Platform::Vector3& iconPosition, float actionRadius,
                   EPointOfView pointOfView, float radius) {
    entity.AddRadarIcon(radarIcon);
    entity.AddActionId(actionId);
    entity.AddOffset(position);
    entity.isIgnoreRotation(ignoreRotation);
    // The authored rotation is relative to the owner: 30 on an owner with heading 90 gives 120,
    // with no wrapping here. With ignoreRotation set, no rotation is written at all.
    if (!ignoreRotation) entity.ReplaceRotation(rotation + WorldHeading(owner));
    if (hasIconPosition) entity.AddActionIconOffset(iconPosition);
    // The two radii differ at zero: an action radius of 0 adds no component, while radius is
    // always written, with -2 becoming 0.
    if (actionRadius > 0.0f) entity.AddActionRadius(actionRadius);
    entity.AddPointOfView(pointOfView);
    entity.ReplaceRadius(std::max(radius, 0.0f));
}

} // namespace

void BarricadeBehaviour::EmitParticles(const std::vector<AnimationParticleSystemParameter>& particles,
                                       EAnimationParticleType type) {
    for (const AnimationParticleSystemParameter& parameter : particles) {
        if (parameter.Type != type) continue;
        if (Platform::Render::ParticleSystem* system = parameter.ParticleSystem.Get()) system->Emit(parameter.Count);
    }
}

void BarricadeBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.AddOperate(EStructureOperate::None);
    LinkPlacement(entity, Owner(), _actionId, _radarIcon, _position, _ignoreRotation, _rotation, _hasIconPosition,
                  _iconPosition, _actionRadius, _pointOfView, _radius);
    entity.isPersistent(true);
    entity.AddAnimationStructureState(_resourceAnimationType, EStructureAnimationType::None);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    entity.isVisibleActionIcon(true);
    SetActiveAll(_hideInBuild, false);
}

void BarricadeBehaviour::OnSignal(double value, bool isActive) {
    // The animation gets every signal, while the rest runs only when the active state flips:
    // inactive signals of 0.2 and then 0.5 both move the animation, but the second changes nothing
    // else.
    if (SignalAnimationBehaviour* animation = _animationBehaviour.Get()) animation->SetSignal(value, isActive);
    if (isActive == _isActive) return;
    _isActive = isActive;
    if (_entity != nullptr && _entity->isEnabled()) {
        // Locked and Used are set as opposites, so a signal that falls back to inactive takes Used
        // off and puts Locked on again.
        StructureContextExtension::SetOperate(*_entity, !isActive, EStructureOperate::Locked);
        StructureContextExtension::SetOperate(*_entity, isActive, EStructureOperate::Used);
    }
    Owner().SetActive(_needHide && !isActive);
    SetActiveAll(_hiddenObjectsAfterUsed, !isActive);
    SetActiveAll(_showObjectsAfterUsed, isActive);
}

void BarricadeBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void BarricadeBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void BarricadeBehaviour::Unlink() {
    _entity = nullptr;
    Owner().SetActive(false);
    UnlinkChildren(_children);
}

void HidingObjectsBarricadeBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    LinkPlacement(entity, Owner(), _actionId, _radarIcon, _position, _ignoreRotation, _rotation, _hasIconPosition,
                  _iconPosition, _actionRadius, _pointOfView, _radius);
    entity.isPersistent(true);
    entity.AddStructureState(EStructureState::Idle);
    entity.AddAnimationStructureState(_resourceAnimationType, EStructureAnimationType::None);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    entity.isVisibleActionIcon(true);
    // The listeners come last, so neither meets a half-linked entity.
    if (_resourceAnimationBehaviour.Get() != nullptr) entity.ReplaceOnStructureStateChangedListener(this);
    entity.ReplaceOnVisibleChangedListener(this);
}

void HidingObjectsBarricadeBehaviour::OnSignal(double value, bool isActive) {
    if (ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get()) {
        animation->SetSignal(static_cast<float>(value));
    }
    // This works one way: an active signal hides, and an inactive one brings nothing back.
    if (isActive) Hide();
}

// Hides the barricade and, by clearing its Hidden flag, reveals what it concealed: on a source
// entity that flag means its targets are still hidden, and BarricadeHiddenPropagateSystem copies
// the cleared value to them. An active signal, SetActive(false) and lost visibility all end here,
// so it may run more than once; a repeat sets the same values.
void HidingObjectsBarricadeBehaviour::Hide() {
    if (_entity != nullptr && _entity->isEnabled()) {
        _entity->isHidden(false);
        StructureContextExtension::SetOperate(*_entity, false, EStructureOperate::Hidden);
    }
    // With _needHide the whole object goes off; otherwise it stays and only the listed objects go.
    if (_needHide) {
        Owner().SetActive(false);
    } else {
        SetActiveAll(_hiddenObjectsAfterUsed, false);
    }
}

// Switching on is ignored, as nothing in this class undoes Hide.
void HidingObjectsBarricadeBehaviour::SetActive(bool on) {
    if (!on) Hide();
}

void HidingObjectsBarricadeBehaviour::OnVisibleChanged(StructureEntity& entity) {
    if (!entity.isVisible()) Hide();
}

void HidingObjectsBarricadeBehaviour::OnStructureStateChanged(StructureEntity& entity) {
    ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get();
    if (animation == nullptr || !entity.hasStructureState()) return;
    animation->SetStateAnimation(entity.structureState().State);
}

bool HidingObjectsBarricadeBehaviour::SubscribeToEnd(std::function<void()> callback) {
    ResourceAnimationStateBehaviour* animation = _resourceAnimationBehaviour.Get();
    return animation != nullptr && animation->Subscribe(std::move(callback));
}

void HidingObjectsBarricadeBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void HidingObjectsBarricadeBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void HidingObjectsBarricadeBehaviour::Unlink() {
    // A disabled entity is not touched. Each listener is removed only if it is still this object,
    // so a replacement set by someone else survives; _entity may be cleared only after these
    // checks.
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
    Owner().SetActive(false);
    UnlinkChildren(_children);
}

BarricadeFactorySystem::BarricadeFactorySystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Structure())), _context(context) {}

// The view decides, not the structure type: an entity passes when its behaviour implements
// IBlockBehaviour.
bool BarricadeFactorySystem::Filter(StructureEntity* entity) { return ViewAs<IBlockBehaviour>(entity) != nullptr; }

void BarricadeFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        const IBlockBehaviour* view = ViewAs<IBlockBehaviour>(entity);
        if (view == nullptr) continue;
        // Targets are resolved now, so an object whose structure is made later is not in this
        // list. The list goes on before the flag, so a reaction to Locked finds its targets in
        // place.
        entity->ReplaceBlockedTarget(TargetsOf(_context, view->Blocked()));
        entity->isLocked(true);
        StructureContextExtension::SetOperate(*entity, true, EStructureOperate::Locked);
    }
}

HiddenTargetsFactorySystem::HiddenTargetsFactorySystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Structure())), _context(context) {}

bool HiddenTargetsFactorySystem::Filter(StructureEntity* entity) { return ViewAs<IHiddenBehaviour>(entity) != nullptr; }

void HiddenTargetsFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        const IHiddenBehaviour* view = ViewAs<IHiddenBehaviour>(entity);
        if (view == nullptr) continue;
        entity->ReplaceHiddenTarget(TargetsOf(_context, view->Hidden()));
        entity->isHidden(true);
        StructureContextExtension::SetOperate(*entity, true, EStructureOperate::Hidden);
    }
}

BarricadeBlockedPropagateSystem::BarricadeBlockedPropagateSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Locked(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      _context(context) {}

// A structure of another kind, or one with no target list, is dropped; React reads blockedTarget()
// without a check and relies on this.
bool BarricadeBlockedPropagateSystem::Filter(StructureEntity* entity) {
    return IsKind(entity, EStructureType::Barricade, EStructureType::BlockerDialog) && entity->hasBlockedTarget();
}

void BarricadeBlockedPropagateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // Read once before the targets are touched, so all of them get the same value: with
        // targets 7 and 9, locking blocks both and unlocking frees both.
        const bool locked = entity->isLocked();
        for (InstanceId id : CopyOf(entity->blockedTarget().List)) {
            // A target destroyed since is passed over.
            if (StructureEntity* target = GetEntityWithId(_context, id)) target->isBlocked(locked);
        }
    }
}

BarricadeHiddenPropagateSystem::BarricadeHiddenPropagateSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Hidden(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      _context(context) {}

bool BarricadeHiddenPropagateSystem::Filter(StructureEntity* entity) {
    return IsKind(entity, EStructureType::Barricade, EStructureType::Resource) && entity->hasHiddenTarget();
}

void BarricadeHiddenPropagateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        const bool hidden = entity->isHidden();
        for (InstanceId id : CopyOf(entity->hiddenTarget().List)) {
            StructureEntity* target = GetEntityWithId(_context, id);
            if (target == nullptr) continue;
            // A target that is itself a Barricade or Resource with hidden targets passes the
            // change on, since this same system also collects a change of the target's Hidden
            // flag.
            target->isHidden(hidden);
            target->isBlocked(hidden);
            if (target->hasBehaviour()) {
                if (Platform::Engine::ABehaviour* view = target->behaviour().Component.Get()) {
                    Platform::Engine::SceneObject& object = view->Owner();
                    // Equal values mean the object disagrees with the flag: active while hidden,
                    // or inactive while shown. Only then is it switched, so SetActive is not
                    // called without a change.
                    if (object.ActiveSelf() == hidden) object.SetActive(!hidden);
                }
            }
            // The value is written back as it was: 0.5 stays 0.5, and only the replacement itself
            // is new to whatever watches Signal. It comes after the object has been switched.
            if (target->hasSignal()) target->ReplaceSignal(target->signal().Value);
        }
    }
}

} // namespace Ecs::Structures
