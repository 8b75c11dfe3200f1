/*
 * Carries a hit from the attack entity to the creature's health in two stages. DamageSystem only
 * puts a mark on the target; HasBeenDamagedSystem then wakes on that mark, finds the hits again
 * through the target index, subtracts their damage, records them and queues lifesteal for the
 * attacker. InterruptActionSystem wakes on the same mark and fails the player's running commands.
 * A hit's destroyed flag is the shared sign that it is used up, and the records left on the
 * creature are what the death statistics read later.
 */
#include "combat/reactions/DamageSystems.h"

#include "character/entities/UmpireContextExtension.h"
#include "combat/attack/IDamageCalculator.h"
#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "core/time/Clock.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/ecs/EntityIndex.h"

#include <cmath>
#include <memory>

namespace Ecs::Combat {

using Humans::Enums::EStateStatus;

DamageSystem::DamageSystem(const DamageSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Power())), Keeps(needs) {}

void DamageSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        UmpireEntity* target = GetEntityWithId(_umpire, attack->target().Id);
        if (target == nullptr || target->isDead()) {
            // The flag also keeps HasBeenDamagedSystem from applying the hit, since it skips
            // destroyed ones.
            attack->isDestroyed(true);
            continue;
        }
        // Several hits on one target share this single mark; Apply collects them all in one pass.
        target->isDamaged(true);
    }
}

HasBeenDamagedSystem::HasBeenDamagedSystem(const HasBeenDamagedSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Damaged())), Keeps(needs) {}

void HasBeenDamagedSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* creature : entities) Apply(*creature);
}

// Relies on records being appended in time order, so the scan can stop at the first recent one. At
// now = 10.0, records from 9.2, 9.7 and 9.9 lose only the first, as 0.8 exceeds the 0.5 window and
// 0.3 does not. The last record stays however old it is, which lets a later death still find who
// hit.
bool HasBeenDamagedSystem::Trim(std::vector<Umpire::DamageApplied>& records, float now) {
    if (records.size() < 2) return false;
    std::size_t old = 0;
    while (records.size() - old > 1 && now - records[old].AppliedAt > RecordsWindow) ++old;
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(old));
    return true;
}

void HasBeenDamagedSystem::Apply(UmpireEntity& creature) {
    // Taken off before the id check, so a creature without an id does not keep the mark, and a
    // later hit can set it anew.
    creature.isDamaged(false);
    if (!creature.hasId()) return;
    _hits.clear();
    for (AttackEntity* hit : GetEntitiesWithTarget(_attack, creature.id().Value)) _hits.push_back(hit);
    if (!creature.hasAppliedDamage() || !creature.appliedDamage().List) {
        creature.ReplaceAppliedDamage(std::make_shared<std::vector<Umpire::DamageApplied>>());
    }
    // The pointer is shared with the component, so records pushed below land in the creature's own
    // list.
    const std::shared_ptr<std::vector<Umpire::DamageApplied>> records = creature.appliedDamage().List;
    // A running copy that caps each hit by what the earlier ones left. With 30 health, hits of 20
    // and 25 deal 20 and 10; a third deals 0 and leaves no record.
    float health = creature.hasHealth() ? creature.health().Value : 0.0f;
    bool changed = false;
    for (AttackEntity* hit : _hits) {
        // Consumed already: a hit is applied once.
        if (hit->isDestroyed()) continue;
        if (!hit->isMissed() && !hit->isBlocked()) {
            float damage = _calculators.Evaluate(*hit);
            damage = std::min(damage, health);
            if (damage != 0.0f) {
                health -= damage;
                Umpire::UmpireContextExtension::ApplyHealth(creature, -damage);
                Umpire::DamageApplied record;
                // DamageSystem asks for an applicator, but the index returns every hit on this
                // target, so one without it can arrive here.
                record.Applicator = hit->hasApplicator() ? hit->applicator().Id : ::InstanceId();
                if (hit->hasWeapon()) record.Ability = Umpire::WeaponId(hit->weapon().Item.Target.Value());
                // A hit without a type is recorded as true damage.
                record.Type = hit->hasDamageType() ? hit->damageType().Value : Umpire::EDamageType::True;
                record.AppliedAt = _clock.Time();
                record.Damage = damage;
                record.IsCritical = hit->isCritical();
                record.IsExecution = hit->isExecution();
                records->push_back(std::move(record));
            }
            Lifesteal(*hit, damage);
            changed = changed || std::fabs(damage) > 0.01f;
        }
        hit->isDestroyed(true);
    }
    _hits.clear();
    const bool trimmed = Trim(*records, _clock.Time());
    // Puts the same edited list back, not a copy. It is skipped when the list holds fewer than two
    // records and no hit dealt more than 0.01.
    if (changed || trimmed) creature.ReplaceAppliedDamage(records);
}

// Heals nobody directly: it appends an amount to the list on the attacker's umpire entity, so
// several hits add several entries. A lifesteal of 0.2 on 10 damage adds 2. The damage is the
// capped one, so overkill gives nothing, and the weapon kind is that of the weapon active now.
void HasBeenDamagedSystem::Lifesteal(const AttackEntity& attack, float damage) {
    if (!attack.hasLifesteal() || attack.lifesteal().Amount == 0.0f || !attack.hasApplicator()) return;
    const ::InstanceId id = attack.applicator().Id;
    const GameEntity* attacker = GetEntityWithId(_game, id);
    if (attacker == nullptr || !attacker->hasWeaponActive()) return;
    const Shared::EWeaponType type = attacker->weaponActive().Type;
    if (type != Shared::EWeaponType::Melee && type != Shared::EWeaponType::Fists) return;
    UmpireEntity* healed = GetEntityWithId(_umpire, id);
    if (healed == nullptr) return;
    std::shared_ptr<std::vector<float>> list = healed->hasLifesteal() && healed->lifesteal().List
                                                   ? healed->lifesteal().List
                                                   : std::make_shared<std::vector<float>>();
    list->push_back(attack.lifesteal().Amount * damage);
    healed->ReplaceLifesteal(list);
}

InterruptActionSystem::InterruptActionSystem(const InterruptActionSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Damaged())), Keeps(needs) {}

void InterruptActionSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* player : entities) {
        if (!player->hasId()) continue;
        // Picked first: a failed command's listeners may end its batch.
        _broken.clear();
        for (CommandEntity* command : GetEntitiesWithOwner(_command, player->id().Value)) {
            if (command->hasStateStatus() && command->stateStatus().Value == EStateStatus::Running &&
                command->isInterruptible()) {
                _broken.push_back(command);
            }
        }
        for (CommandEntity* command : _broken) command->ReplaceStateStatus(EStateStatus::Failure);
        _broken.clear();
    }
}

} // namespace Ecs::Combat
