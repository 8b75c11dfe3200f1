#include "character/entities/levels/IncreaseLevelSystem.h"

#include "ecs/Umpire/UmpireMatcher.h"
#include "services/logging/D.h"

namespace Ecs::Umpire {

IncreaseLevelSystem::IncreaseLevelSystem(const IncreaseLevelSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Experience())), Keeps(needs) {}

void IncreaseLevelSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const float maximum = entity->character().Reference->ExperienceMaximum;
        const float experience = entity->experience().Value;
        // A maximum of 0 or less would give a level every frame for no experience at all.
        if (maximum <= 0 || experience < maximum) continue;
        const GameEntity* body = entity->hasId() ? GetEntityWithId(_game, entity->id().Value) : nullptr;
        if (!body || !body->hasCharacter() || !entity->hasBaseCharacter()) {
            D::Error("[IncreaseLevelSystem]", "No creature with a character for the Umpire entity",
                     entity->hasId() ? entity->id().Value.ToString() : std::string("without an id"));
            continue;
        }
        const Character& base = *entity->baseCharacter().Reference;
        // The table's own row: shared and never edited in place, so no copy is needed.
        entity->ReplaceBaseCharacter(_characters.GetCharacterSafe(body->character().Name, base.Level));
        entity->ReplaceExperience(experience - maximum);
    }
}

} // namespace Ecs::Umpire
