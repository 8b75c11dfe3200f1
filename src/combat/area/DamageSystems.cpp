/*
 * Brings damage entities to the area dealer by two routes. New effects are picked up by two
 * reactive systems watching the same component: one copies the owner's lifesteal onto the hit, the
 * other deals it, so the lifesteal system has to run first for the value to be there. Damage over
 * time is polled each frame instead, with its start time and last dealt tick stored on the entity
 * itself.
 */
#include "combat/area/DamageSystems.h"

#include "combat/area/CombatPooledList.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <limits>

namespace Ecs::Combat {

namespace {

bool IsEffect(CombatEntity& entity, ECombatEffectType type) {
    return entity.hasEffectType() && entity.effectType().Value == type;
}

} // namespace

AddLifestealCombatSystem::AddLifestealCombatSystem(const AddLifestealCombatSystemNeeds& needs, CombatContext& combat)
    : AReactiveSystem(combat.CreateCollector(CombatMatcher::EffectType())), Keeps(needs) {}

bool AddLifestealCombatSystem::Filter(CombatEntity* entity) {
    return IsEffect(*entity, ECombatEffectType::Damage) && entity->hasPower();
}

// Owners are looked up by id among the Umpire entities; a hit without an owner or a sheet is
// passed over, not refused.
void AddLifestealCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* damage : entities) {
        if (!damage->hasOwner()) continue;
        const UmpireEntity* owner = GetEntityWithId(_umpire, damage->owner().Id);
        if (owner == nullptr || !owner->hasCharacter() || owner->character().Reference == nullptr) continue;
        damage->ReplaceLifesteal(owner->character().Reference->Lifesteal);
    }
}

ReceiveDamageEventCombatSystem::ReceiveDamageEventCombatSystem(const ReceiveDamageEventCombatSystemNeeds& needs,
                                                               CombatContext& combat)
    : AReactiveSystem(combat.CreateCollector(CombatMatcher::EffectType())), Keeps(needs) {}

bool ReceiveDamageEventCombatSystem::Filter(CombatEntity* entity) {
    return IsEffect(*entity, ECombatEffectType::Damage) && entity->hasArea() && entity->hasPower();
}

void ReceiveDamageEventCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* damage : entities) {
        // Marked before the deal, so the hit is already ended even if dealing throws.
        damage->isDestroyed(true);
        _dealer.DealDamage(*damage);
    }
}

DamageOverTimeSystem::DamageOverTimeSystem(const DamageOverTimeSystemNeeds& needs)
    : Keeps(needs), _group(needs._combat.GetGroup(CombatMatcher::DamageOverTime())) {}

std::int32_t DamageOverTimeSystem::TickIndex(double elapsed, float period) {
    if (!(period > 0.0f)) return 0;
    const double periods = std::trunc(elapsed / static_cast<double>(period));
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    constexpr double least = std::numeric_limits<std::int32_t>::min();
    // NaN compares false with both limits and would reach the cast, where a value outside the
    // integer range is undefined behaviour. In range, 7.9 seconds at a period of 2 gives 3.95, cut
    // to 3.
    if (std::isnan(periods)) return 0;
    if (periods >= most) return std::numeric_limits<std::int32_t>::max();
    if (periods <= least) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(periods);
}

void DamageOverTimeSystem::Execute() {
    // Ticks flag entities and add components, so the loop runs over a copy and not over the group
    // itself.
    CombatPooledList::Scope copy(CombatPooledList::Spawn());
    _group.GetEntities(copy.List());
    const double now = _time.RealtimeSinceStartup();
    for (CombatEntity* damage : copy.List()) {
        if (!damage->isDestroyed()) Tick(*damage, now);
    }
}

void DamageOverTimeSystem::Tick(CombatEntity& damage, double now) {
    // A missing timestamp marks the first run; index 0 records that this tick has been dealt.
    if (!damage.hasTimestamp()) {
        damage.AddTimestamp(now);
        damage.AddIndex(0);
        _dealer.DealDamage(damage);
        return;
    }
    const double elapsed = now - damage.timestamp().Value;
    const auto& overTime = damage.damageOverTime();
    // Strictly greater: with duration 3 and period 1, a frame at exactly 3.0 still deals tick 3,
    // while one at 3.1 ends the damage without dealing.
    if (elapsed > overTime.Duration) {
        damage.isDestroyed(true);
        return;
    }
    const std::int32_t index = TickIndex(elapsed, overTime.Period);
    if (damage.index().Value >= index) return;
    // Jumps straight to the current tick: from index 0, a frame at 2.5 seconds with period 1
    // stores 2 and deals once, and tick 1 is not made up later.
    damage.ReplaceIndex(index);
    _dealer.DealDamage(damage);
}

} // namespace Ecs::Combat
