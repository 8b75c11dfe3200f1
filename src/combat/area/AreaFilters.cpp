/*
 * Screens the creatures of a damage area: the owner and the dead are refused first, so no team
 * list can let them back in.
 */
#include "combat/area/AreaFilters.h"

#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"

#include <algorithm>

namespace Ecs::Combat {

bool AliveAndNotSomeAreaComponentsFilter::Accepts(CombatEntity& damage, GameEntity& creature) {
    if (creature.id().Value == damage.owner().Id || creature.isDead()) return false;
    if (!damage.hasHostileTeams()) return true;
    // Once teams are listed, a creature without one is refused.
    if (!creature.hasTeam()) return false;
    const auto& teams = damage.hostileTeams().List;
    return std::find(teams.begin(), teams.end(), creature.team().Value) != teams.end();
}

} // namespace Ecs::Combat
