/*
 * Names a dead character's killer from the last damage applied to it: the attacker's alias if
 * there is one, else the ability's id.
 */
#include "creatures/death/DeathKillerNameProvider.h"

#include "ecs/Umpire/UmpireEntity.h"

namespace Ecs::Games {

bool DeathKillerNameProvider::TryGetKiller(UmpireEntity& dead, std::string& killer) {
    killer.clear();
    if (!dead.hasAppliedDamage() || !dead.appliedDamage().List || dead.appliedDamage().List->empty()) return false;
    const Umpire::DamageApplied& last = dead.appliedDamage().List->back();
    if (const UmpireEntity* attacker = GetEntityWithId(_umpire, last.Applicator);
        attacker != nullptr && attacker->hasAlias()) {
        killer = attacker->alias().Id;
        return true;
    }
    // Reached when the attacker is gone or has no alias; killer is still empty here.
    if (!last.Ability.HasValue()) return false;
    killer = last.Ability.Value();
    return true;
}

} // namespace Ecs::Games
