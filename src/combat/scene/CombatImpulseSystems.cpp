/*
 * Carries two kinds of combat entity over into other parts of the game: a damage hit becomes
 * attack momentum on a Game creature, and a camera impulse fires a shake. Both reactors destroy
 * the combat entity first and then look up their target by id, so a failed lookup loses the effect
 * but leaves no entity behind. The camera system fills the shared definitions in its constructor,
 * before its first reaction needs them.
 */
#include "combat/scene/CombatImpulseSystems.h"

#include "creatures/CreatureMath.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/tween/Rotation.h"

namespace Ecs::Combat {

ReceiveAttackMomentumCombatSystem::ReceiveAttackMomentumCombatSystem(
    const ReceiveAttackMomentumCombatSystemNeeds& needs)
    : AReactiveSystem(needs._combat.CreateCollector(CombatMatcher::Target())), Keeps(needs) {}

// The collector watches Target alone, so the other conditions are tested here; React reads the
// normal without asking again.
bool ReceiveAttackMomentumCombatSystem::Filter(CombatEntity* entity) {
    return entity->hasTarget() && entity->hasNormal() && entity->hasEffectType() &&
           entity->effectType().Value == ECombatEffectType::Damage;
}

void ReceiveAttackMomentumCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* entity : entities) {
        entity->isDestroyed(true);
        GameEntity* creature = ::GetEntityWithId(_game, entity->target().Id);
        if (creature == nullptr) continue;
        // The normal is reduced to a single yaw, so the creature gets a heading without any upward
        // or downward part.
        const float angle = Games::CreatureMath::YawOf(Platform::Tween::LookRotation(entity->normal().Vector));
        // Momentum is replaced and not summed: of two hits on one creature in the same batch, the
        // later one stands.
        creature->ReplaceAttackMomentum(angle, Power);
    }
}

ReceiveCameraImpulsePlayerEventCombatSystem::ReceiveCameraImpulsePlayerEventCombatSystem(
    const ReceiveCameraImpulsePlayerEventCombatSystemNeeds& needs)
    : AReactiveSystem(needs._combat.CreateCollector(CombatMatcher::EffectType())), Keeps(needs) {
    for (const ::Storekeeper::Weapons::ImpulseEntry& entry : _database.Impulses) {
        // An id that is already defined keeps its first amplitude and duration. This covers both a
        // repeated table entry and definitions left by an earlier system on the same camera
        // impulses.
        if (_impulses.Find(entry.Id.Value()) == nullptr)
            _impulses.Add(entry.Id.Value(), entry.Impulse.Amplitude, entry.Impulse.Duration);
    }
}

bool ReceiveCameraImpulsePlayerEventCombatSystem::Filter(CombatEntity* entity) {
    return entity->hasEffectType() && entity->effectType().Value == ECombatEffectType::CameraImpulse &&
           entity->hasImpulse();
}

void ReceiveCameraImpulsePlayerEventCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* entity : entities) {
        entity->isDestroyed(true);
        const ::Storekeeper::Weapons::ImpulseEntry* entry = _database.Find(entity->impulse().Id);
        if (entry == nullptr) continue;
        const Platform::Cameras::ImpulseDefinition* definition = _impulses.Find(entry->Id.Value());
        if (definition == nullptr) continue;
        const Platform::Vector3 position =
            entity->hasPosition() ? entity->position().Vector : Platform::Vector3::Zero();
        definition->CreateEvent(position, Platform::Vector3(0.0f, -1.0f, 0.0f));
    }
}

} // namespace Ecs::Combat
