/*
 * Copies the authored placement of dialogue structures onto their entities when they are linked,
 * through small helpers that skip values the author left out. Two of the behaviours do more: a
 * state dialogue switches sets of scene objects, and a blocker answers a signal by unlocking its
 * entity and switching its own object off.
 */
#include "world/structures/creatures/Dialogues.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

#include <algorithm>

namespace Ecs::Structures {

namespace {

// The heading of the object, and the authored turn on top of it kept apart.
void HeadingAndOffset(StructureEntity& entity, const Platform::Engine::SceneObject& owner, float rotation) {
    entity.ReplaceRotation(WorldHeading(owner));
    entity.ReplaceRotationOffset(rotation);
}

void IconOffset(StructureEntity& entity, const DialoguePlacement& placement) {
    // Without an authored position the entity gets no icon offset at all, rather than one of zero.
    if (placement._hasIconPosition) entity.AddActionIconOffset(placement._iconPosition);
}

void PointOfInterest(StructureEntity& entity, const Platform::Engine::SceneObject& owner,
                     const DialoguePlacement& placement) {
    // The point is authored local to the object and turned into a world position once, at linking,
    // so it does not follow an object that moves later.
    if (!placement._hasPointOfInterest) return;
    entity.AddPointOfInterest(
        TransformPoint(LocalToWorld(Platform::Engine::PoseOf(owner)), placement._pointOfInterest));
}

void ActionRadius(StructureEntity& entity, const DialoguePlacement& placement) {
    // Zero or less means not authored: the component is left off.
    if (placement._actionRadius > 0.0f) entity.AddActionRadius(placement._actionRadius);
}

void PositiveRadius(StructureEntity& entity, const DialoguePlacement& placement) {
    // A radius of zero or less leaves whatever radius the entity already has.
    if (placement._radius > 0.0f) entity.ReplaceRadius(placement._radius);
}

} // namespace

void DialogueBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_placement._actionId);
    entity.AddOffset(_placement._position);
    HeadingAndOffset(entity, Owner(), _placement._rotation);
    entity.AddRadarIcon(_radarIcon);
    PositiveRadius(entity, _placement);
    entity.AddPointOfView(_placement._pointOfView);
    IconOffset(entity, _placement);
    PointOfInterest(entity, Owner(), _placement);
    ActionRadius(entity, _placement);
    entity.isVisibleActionIcon(true);
}

void DialogueBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void StateDialogueBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_placement._actionId);
    entity.AddOffset(_placement._position);
    HeadingAndOffset(entity, Owner(), _placement._rotation);
    PositiveRadius(entity, _placement);
    entity.AddPointOfView(_placement._pointOfView);
    IconOffset(entity, _placement);
    PointOfInterest(entity, Owner(), _placement);
    ActionRadius(entity, _placement);
    entity.isVisibleActionIcon(true);
}

void StateDialogueBehaviour::SetState(int state) {
    // Stored before the range check, so an index without a state is still remembered while the
    // objects stay as they were. With two states, 0 and 1 switch objects; -1 and 2 are only
    // logged.
    _state = state;
    if (state < 0 || static_cast<std::size_t>(state) >= _states.size()) {
        D::Log("[StateDialogueBehaviour]", "No state " + std::to_string(state) + " in " + Owner().Name());
        return;
    }
    const DialogueStateObjects& objects = _states[static_cast<std::size_t>(state)];
    // Nothing of the previous state is undone here, so each state has to name what it wants
    // switched off. Activation runs first: an object in both lists ends up inactive.
    for (const SceneObjectRef& reference : objects.Activate) {
        if (Platform::Engine::SceneObject* object = reference.Get()) object->SetActive(true);
    }
    for (const SceneObjectRef& reference : objects.Deactivate) {
        if (Platform::Engine::SceneObject* object = reference.Get()) object->SetActive(false);
    }
}

void StateDialogueBehaviour::Unlink() { UnlinkChildren(_children); }

void DialogBlockerBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_placement._actionId);
    entity.AddOffset(_placement._position);
    entity.isIgnoreRotation(_placement._ignoreRotation);
    // Here heading and authored turn are summed into one rotation, unlike HeadingAndOffset: a
    // heading of 90 and a turn of 30 give 120, not 90 with an offset of 30.
    if (!_placement._ignoreRotation) entity.ReplaceRotation(_placement._rotation + WorldHeading(Owner()));
    // A blocker is given a radius in every case, with negative values raised to 0; PositiveRadius
    // would skip them.
    entity.ReplaceRadius(std::max(_placement._radius, 0.0f));
    entity.AddPointOfView(_placement._pointOfView);
    IconOffset(entity, _placement);
    ActionRadius(entity, _placement);
    entity.isVisibleActionIcon(true);
}

void DialogBlockerBehaviour::OnSignal(double value, bool isActive) {
    // Comes before the active test, so the animation also follows signals that do not clear the
    // blocker.
    if (SignalAnimationBehaviour* animation = _animationBehaviour.Get()) animation->SetSignal(value, isActive);
    if (!isActive) return;
    // The entity may already be gone or disabled; the object is switched off below either way.
    if (_entity != nullptr && _entity->isEnabled()) {
        StructureContextExtension::SetOperate(*_entity, false, EStructureOperate::Blocked);
        // BarricadeBlockedPropagateSystem carries this flag to the targets as Blocked, so clearing
        // it is what frees them.
        _entity->isLocked(false);
    }
    Owner().SetActive(false);
}

void DialogBlockerBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void DialogBlockerBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void DialogBlockerBehaviour::Unlink() {
    _entity = nullptr;
    // The object goes off together with the link, so no blocker stays standing in the scene
    // without an entity behind it.
    Owner().SetActive(false);
    UnlinkChildren(_children);
}

void DummyBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_placement._actionId);
    entity.AddOffset(_placement._position);
    HeadingAndOffset(entity, Owner(), _placement._rotation);
    PositiveRadius(entity, _placement);
    entity.AddPointOfView(_placement._pointOfView);
    IconOffset(entity, _placement);
    PointOfInterest(entity, Owner(), _placement);
    ActionRadius(entity, _placement);
    // Both backlight values are added as authored, with no test for zero, unlike the radii above.
    entity.AddBacklightRadius(_placement._backlightRadius);
    entity.AddBacklightOffset(_placement._backlightOffset);
    entity.AddRadarIcon(_radarIconId);
    entity.isVisibleActionIcon(true);
}

// No entity reference is kept by this behaviour, so only the children have to be let go.
void DummyBehaviour::Unlink() { UnlinkChildren(_children); }

} // namespace Ecs::Structures
