/*
 * Drives two kinds of ground structure through the signal on their entity. Linking stores the
 * entity, and the enter and exit callbacks write signals to it while it is enabled; unlinking
 * clears it, so later callbacks leave the signal alone. The ring's signal rises and falls with the
 * player, while the trigger's stays at 1 and decides on load whether its object is active. The
 * system works apart from the callbacks and switches ring objects by their operate bits.
 */
#include "world/structures/signals/Tutorials.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <cmath>

namespace Ecs::Structures {

namespace {

bool Locked(const StructureEntity& entity) {
    // Operate values are bit flags, so the mask finds the bit even when others are set; a
    // structure without the component counts as unlocked.
    return entity.hasOperate() && (static_cast<std::int32_t>(entity.operate().Type) &
                                   static_cast<std::int32_t>(EStructureOperate::Locked)) != 0;
}

} // namespace

void TutorialRingBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.ReplaceSignal(0.0);
    StructureContextExtension::SetOperate(entity, false, EStructureOperate::None);
    if (Platform::Render::SpriteRenderer* renderer = _renderer.Get()) renderer->SpriteColor = _color.Evaluate(0.0f);
}

void TutorialRingBehaviour::OnEnter(GameEntity& creature) {
    if (creature.isPlayer()) Show(1.0, 1.0f);
}

void TutorialRingBehaviour::OnExit(GameEntity& creature) {
    if (creature.isPlayer()) Show(0.0, 0.0f);
}

void TutorialRingBehaviour::Show(double signal, float at) {
    // The signal needs a linked, enabled entity, but the colour below changes even without one.
    if (_entity != nullptr && _entity->isEnabled()) _entity->ReplaceSignal(signal);
    if (Platform::Render::SpriteRenderer* renderer = _renderer.Get()) renderer->SpriteColor = _color.Evaluate(at);
}

void TutorialRingBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void TutorialTriggerBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.isPersistent(true);
}

void TutorialTriggerBehaviour::OnEnter(GameEntity& /*creature*/) {
    if (_entity != nullptr && _entity->isEnabled()) _entity->ReplaceSignal(1.0);
}

void TutorialTriggerBehaviour::OnExit(GameEntity& /*creature*/) {
    // Leaving writes 1 as entering does, so the signal never falls back to 0 here.
    if (_entity != nullptr && _entity->isEnabled()) _entity->ReplaceSignal(1.0);
}

void TutorialTriggerBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void TutorialTriggerBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity == nullptr) return;
    // Must come before the signal is read: a value of 0 then leaves the object active, while 1
    // switches it off.
    PersistentExtensions::LoadStructure(*_entity, save);
    // Armed only with a signal that has not fired.
    const bool armed = _entity->hasSignal() && _entity->signal().Value != 1.0;
    Owner().SetActive(armed);
}

void TutorialTriggerBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

TutorialRingSystem::TutorialRingSystem(const TutorialRingSystemNeeds& needs)
    : Keeps(needs), _structures(needs._structures.GetGroup(StructureMatcher::Structure())) {}

void TutorialRingSystem::Execute() {
    for (StructureEntity* entity : _structures.GetEntities(_buffer)) {
        if (entity->structure().Type != EStructureType::TutorialRing || !entity->hasBehaviour()) continue;
        // A component of another class casts to null and is skipped.
        auto* ring = dynamic_cast<TutorialRingBehaviour*>(entity->behaviour().Component.Get());
        if (ring == nullptr) continue;
        const bool show = !Locked(*entity);
        if (ring->IsActive() != show) ring->SetActive(show);
    }
}

} // namespace Ecs::Structures
