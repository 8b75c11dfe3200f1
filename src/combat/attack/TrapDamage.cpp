/*
 * Makes traps hurt the creatures that enter them. CreateTrapTriggerSystem reacts to structures,
 * keeps the traps and adds the shared TrapDamageHandler to each one's listener list. When a
 * trigger reports an entry, the handler deals damage through AttackHelper, plays the sound and
 * updates the trap's state.
 */
#include "combat/attack/TrapDamage.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/logging/D.h"

#include <memory>

namespace Ecs::Combat {

void TrapDamageHandler::OnTrigger(StructureEntity& trap, GameEntity& creature, Structures::ETriggerState state) {
    if (state != Structures::ETriggerState::Enter) return;
    // The trap's structure id is also the key of its sheet in the umpire context.
    const UmpireEntity* sheet = GetEntityWithId(_umpire, trap.id().Value);
    if (sheet != nullptr && sheet->hasCharacter() && creature.hasId()) {
        _attacks.DealDamage(trap, creature.id().Value);
    } else {
        D::Warning("[TrapDamageHandler]", "The trap " +
                                              (trap.hasName() ? trap.name().Value : trap.id().Value.ToString()) +
                                              " has no character sheet and deals no damage");
    }
    // A trap without a position still sounds, at the default vector.
    const Platform::Vector3 position = trap.hasPosition() ? trap.position().Vector : Platform::Vector3{};
    Sound::SoundContextExtensions::Play(_sound.Context(), Sound::EActionSoundName::Destroy, Sound::ESoundType::Sound,
                                        position, 0.0f);
    // These two changes stand outside the damage branch, so a trap that could not deal damage
    // springs as well.
    trap.isActive(false);
    trap.ReplaceSignal(1.0);
}

CreateTrapTriggerSystem::CreateTrapTriggerSystem(const CreateTrapTriggerSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Structure())), Keeps(needs) {}

bool CreateTrapTriggerSystem::Filter(StructureEntity* entity) {
    // The component is tested before its type is read, because an entity may have lost it between
    // being collected and being filtered.
    return entity->hasStructure() && entity->structure().Type == Structures::EStructureType::Trap;
}

void CreateTrapTriggerSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        Structures::IOnStructureTriggerListener* listener = &_handler;
        // An existing list is kept, so listeners that others have put there stay in place.
        if (!entity->hasOnTriggerListeners()) {
            entity->AddOnTriggerListeners(std::make_shared<std::vector<Structures::IOnStructureTriggerListener*>>());
        }
        // This copies the shared pointer, not the vector: the push below lands in the list the
        // component already holds. The handler goes in as a plain pointer, so it must outlive the
        // traps that list it.
        auto listeners = entity->onTriggerListeners().Listeners;
        listeners->push_back(listener);
        entity->ReplaceOnTriggerListeners(listeners);
    }
}

} // namespace Ecs::Combat
