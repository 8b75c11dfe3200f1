/*
 * Collects entities that become dead, finds the attacks that target them through the entity index,
 * and queues a heal on each attack's applicator. The heal only enters the health queue here; the
 * health value itself changes when that queue is drained.
 */
#include "character/auras/VampiricSystem.h"

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Umpire {

VampiricSystem::VampiricSystem(const VampiricSystemNeeds& needs)
    : AReactiveSystem(
          needs._umpire.CreateCollector(Platform::Ecs::Matcher()
                                            .AllOf({UmpireComponentsLookup::Dead})
                                            .WithComponentNames(&UmpireComponentsLookup::componentNames()))),
      Keeps(needs) {}

void VampiricSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* dead : entities) {
        if (!dead->hasId()) continue;
        for (AttackEntity* attack : GetEntitiesWithTarget(_attack, dead->id().Value)) {
            if (!attack->hasApplicator()) continue;
            // The attacker is looked up by id because it may be gone while its attack still
            // exists; such an attack heals nobody.
            UmpireEntity* attacker = GetEntityWithId(_umpire, attack->applicator().Id);
            if (attacker == nullptr || !attacker->hasBuffedCharacter() || !attacker->buffedCharacter().Reference)
                continue;
            const BuffedCharacter& sheet = *attacker->buffedCharacter().Reference;
            // The grouping matters: the heal effect works on the result of the vampiric step.
            const float heal = (sheet.HealthMaximum.Value() + sheet.Vampiric) + sheet.HealEffect;
            UmpireContextExtension::ApplyHealth(*attacker, heal);
        }
    }
}

} // namespace Ecs::Umpire
