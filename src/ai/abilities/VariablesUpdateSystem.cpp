/*
 * Walks the entities of the Variables group on each Execute and passes every dictionary entry to
 * Update, whose body is empty.
 */
#include "ai/abilities/VariablesUpdateSystem.h"

#include "ecs/AbilityState/AbilityStateContext.h"
#include "ecs/AbilityState/AbilityStateMatcher.h"

namespace Ecs::Abilities {

VariablesUpdateSystem::VariablesUpdateSystem(::Contexts& contexts)
    : _group(contexts.abilityState().GetGroup(AbilityStateMatcher::Variables())) {}

void VariablesUpdateSystem::Execute() {
    _group.GetEntities(_buffer);
    for (AbilityStateEntity* entity : _buffer) {
        for (const auto& [name, variable] : entity->variables().Dictionary.Entries()) Update(name, variable);
    }
    // Clearing keeps the vector's capacity for the next frame while leaving no entity pointers
    // behind.
    _buffer.clear();
}

void VariablesUpdateSystem::Update(const std::string&, const AbilityVariable&) {}

} // namespace Ecs::Abilities
