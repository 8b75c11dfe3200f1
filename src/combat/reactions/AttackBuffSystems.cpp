/*
 * Applies character stats to attacks as they gain a target: power is scaled, and attacks are
 * marked critical, missed or blocked, or the attacker is scared. Critical hits and blocks come at
 * fixed intervals through the shared Process counter, evasion comes from a random roll, and fear
 * is held back by a timer. Stats and counters live on umpire entities, while speech and fright go
 * to the game entity with the same id. A creature without the needed sheet is skipped.
 */
#include "combat/reactions/AttackBuffSystems.h"

#include "character/Character.h"
#include "combat/reactions/SheetValues.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"

namespace Ecs::Combat {

void SpeakBuff(GameContext& game, ::InstanceId creature, const std::string& key) {
    GameEntity* body = GetEntityWithId(game, creature);
    // The buff itself does not depend on the speech, so a creature without a body in the game
    // context just stays silent.
    if (body == nullptr) return;
    Games::GameContextExtensions::Speak(*body, Games::EMessageType::Info, key, false, BuffSpeechDuration);
}

AAttackCounterSystem::AAttackCounterSystem(const AAttackCounterSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

// Returns true on every byCount-th call for this entity and key: with 3, calls 1 and 2 give false,
// call 3 true, and call 6 true again.
bool AAttackCounterSystem::Process(UmpireEntity& entity, const std::string& key, std::int32_t byCount, bool speak) {
    // Zero means the stat is off. Leaving here keeps the counter untouched and keeps a zero out of
    // the remainder below.
    if (byCount == 0) return false;
    // Counted in place and announced with the same component, so a hit allocates nothing once the
    // key exists; the count wraps as the stored 32-bit count does.
    if (!entity.hasCounters()) entity.AddCounters({});
    Umpire::CountersComponent& counters = entity.counters();
    std::int64_t count = 1;
    if (std::int32_t* stored = counters.Dictionary.Find(key)) {
        *stored = static_cast<std::int32_t>(static_cast<std::uint32_t>(*stored) + 1u);
        count = *stored;
    } else {
        counters.Dictionary.Set(key, 1);
    }
    entity.ReplaceComponent(UmpireComponentsLookup::Counters, &counters);
    // Wide arithmetic: a wrapped counter and a count of -1 must not overflow the remainder.
    if (count % static_cast<std::int64_t>(byCount) != 0) return false;
    // Speech is optional: an entity without an id says nothing, yet the call still returns true
    // and the buff applies.
    if (speak && entity.hasId()) {
        // The member string is refilled instead of building a new one, so its storage is reused
        // from one speech to the next.
        _speech.assign("Buff.");
        _speech += key;
        SpeakBuff(_game, entity.id().Value, _speech);
    }
    return true;
}

ApplyDamageTakenMultiplierOnAttackSystem::ApplyDamageTakenMultiplierOnAttackSystem(
    const ApplyDamageTakenMultiplierOnAttackSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

void ApplyDamageTakenMultiplierOnAttackSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        if (!attack->hasPower()) continue;
        const Umpire::Character* sheet = SheetOf(GetEntityWithId(_umpire, attack->target().Id));
        if (sheet == nullptr) continue;
        const float multiplier = sheet->DamageTakenMultiplier;
        // Only reductions pass: power 50 with a multiplier of 0.8 becomes 40, while 1.2 leaves it
        // at 50.
        if (multiplier > 1.0f) continue;
        attack->ReplacePower(attack->power().Amount * multiplier);
    }
}

CriticalDamageBuffSystem::CriticalDamageBuffSystem(const CriticalDamageBuffSystemNeeds& needs, AttackContext& attack,
                                                   GameContext& game)
    : AAttackCounterSystem({game}, attack), Keeps<CriticalDamageBuffSystemNeeds>(needs) {}

void CriticalDamageBuffSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        if (!attack->hasApplicator()) continue;
        UmpireEntity* attacker = GetEntityWithId(_umpire, attack->applicator().Id);
        const Umpire::Character* sheet = SheetOf(attacker);
        if (sheet == nullptr) continue;
        // The truncated stat is an interval, not an amount: 4 makes every fourth attack critical.
        // The count sits on the attacker, so it runs on when the attacker changes targets.
        if (Process(*attacker, Key, Truncate(sheet->CriticalDamage), true)) attack->isCritical(true);
    }
}

EvasionSystem::EvasionSystem(const EvasionSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

float EvasionSystem::Chance(const Umpire::Operation& evasion) {
    // Final scales the whole sum, so a Final of 0 rules evasion out. With Amount 0.1, Flat 0.1,
    // Multiply 1, Add 0.05, Sub 0.25 and Final 0.2, the bracket is 1.2 + 0.05 - 0.25 = 1 and the
    // chance 0.2.
    return evasion.Final * ((1.0f + evasion.Amount + evasion.Flat) * evasion.Multiply + evasion.Add - evasion.Sub);
}

void EvasionSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        const ::InstanceId id = attack->target().Id;
        const Umpire::BuffedCharacter* buffed = BuffedSheetOf(GetEntityWithId(_umpire, id));
        if (buffed == nullptr) continue;
        const float chance = Chance(buffed->Evasion);
        // A number is drawn for each target with a buffed sheet, even at a chance of 0, so the
        // random sequence does not depend on the stat.
        const float roll = _random.Value();
        // Written as a negated comparison so that a NaN chance counts as no evasion; an equal roll
        // does not evade either.
        if (!(chance > roll)) continue;
        attack->isMissed(true);
        SpeakBuff(_game, id, Speech);
    }
}

BlockBuffSystem::BlockBuffSystem(const BlockBuffSystemNeeds& needs, AttackContext& attack, GameContext& game)
    : AAttackCounterSystem({game}, attack), Keeps<BlockBuffSystemNeeds>(needs) {}

void BlockBuffSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        UmpireEntity* target = GetEntityWithId(_umpire, attack->target().Id);
        const Umpire::BuffedCharacter* buffed = BuffedSheetOf(target);
        if (buffed == nullptr) continue;
        // The count sits on the target, so hits from different attackers add up: with an interval
        // of 3, the third hit is blocked whoever deals it.
        if (Process(*target, Key, Truncate(buffed->Block.Value()), true)) attack->isBlocked(true);
    }
}

FearBuffSystem::FearBuffSystem(const FearBuffSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

void FearBuffSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        const ::InstanceId id = attack->target().Id;
        UmpireEntity* target = GetEntityWithId(_umpire, id);
        const Umpire::BuffedCharacter* buffed = BuffedSheetOf(target);
        if (buffed == nullptr) continue;
        // One stat is both the switch and the length of the cooldown: 0 turns the buff off, and 5
        // sets a timer of 5.
        const float fear = buffed->Fear.Value();
        if (fear == 0.0f || _timers.TimerIsActive(*target, Cooldown)) continue;
        // The fright goes to the attacker, not to the target that owns the stat. If the attacker
        // is gone, the cooldown still starts and the target still speaks.
        if (GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id)) attacker->isScared(true);
        // Setting the timer inside the loop lets it hold back a later attack on the same target
        // within the same batch.
        _timers.SetTimer(*target, Cooldown, fear);
        SpeakBuff(_game, id, Speech);
    }
}

} // namespace Ecs::Combat
