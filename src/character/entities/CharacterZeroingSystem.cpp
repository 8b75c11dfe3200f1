#include "character/entities/CharacterZeroingSystem.h"

#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/core/Exception.h"

namespace Ecs::Umpire {

CharacterZeroingSystem::CharacterZeroingSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::BaseCharacter())) {}

void CharacterZeroingSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const auto& base = entity->baseCharacter().Reference;
        auto effective = entity->character().Reference;
        if (!base || !effective) throw Platform::Exception("An Umpire entity holds an empty character sheet");
        // The effective sheet stays the same object; its component is replaced to signal the change.
        base->Duplicate(*effective);
        entity->ReplaceCharacter(effective);
    }
}

} // namespace Ecs::Umpire
