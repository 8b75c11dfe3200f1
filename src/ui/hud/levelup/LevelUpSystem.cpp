/*
 * Watches the player's character for level changes: Filter lets through player entities with a
 * live sheet, so React can read Level unchecked, and React compares it with the level remembered
 * from the entity handled before.
 */
#include "ui/hud/levelup/LevelUpSystem.h"

#include "character/Character.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

namespace Ui::Hud {

LevelUpSystem::LevelUpSystem(const LevelUpSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())), Keeps(needs) {}

bool LevelUpSystem::Filter(UmpireEntity* entity) {
    return entity->isPlayer() && entity->hasCharacter() && entity->character().Reference != nullptr;
}

void LevelUpSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const std::int32_t previous = _lastLevel;
        const std::int32_t level = entity->character().Reference->Level;
        _lastLevel = level;
        // Starting from -1, a first level of 5 stays silent; going from 5 to 7 then sends 7.
        if (previous < 1 || previous == level) continue;
        for (ILevelUpListener* listener : _listeners) listener->OnLevelUp(level);
    }
}

} // namespace Ui::Hud
