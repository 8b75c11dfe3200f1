/*
 * Lowers hunger and thirst over time and deals damage for finished actions. The two timers share
 * one template: a need struct supplies its tick component, its rate and the drop, while Execute
 * walks the entities with that tick and compares the time passed with the rate. The drop goes
 * through the modification helpers instead of writing the value. The third system reacts to
 * command status changes, finds the command's owner among the Umpire entities and creates an
 * attack if the owner carries a certain buff.
 */
#include "character/needs/NeedsSystems.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Command/CommandMatcher.h"

#include <cstdint>
#include <limits>

namespace Ecs::Umpire {

struct HungerNeed {
    static constexpr int Tick = UmpireComponentsLookup::HungerTick;
    static std::int64_t Last(const UmpireEntity& e) { return e.hungerTick().Timestamp; }
    static float Rate(const Character& sheet) { return sheet.HungerRate; }
    // The tick restarts at now, not at last plus rate, so missed time is not caught up: with last
    // 100, rate 30 and now 200, one point is dropped and the next is due at 230.
    static void Drop(UmpireEntity& e, std::int64_t now) {
        UmpireContextExtension::ApplyHunger(e, -1);
        e.ReplaceHungerTick(now);
    }
};

struct ThirstNeed {
    static constexpr int Tick = UmpireComponentsLookup::ThirstTick;
    static std::int64_t Last(const UmpireEntity& e) { return e.thirstTick().Timestamp; }
    static float Rate(const Character& sheet) { return sheet.ThirstRate; }
    static void Drop(UmpireEntity& e, std::int64_t now) {
        UmpireContextExtension::ApplyThirst(e, -1);
        e.ReplaceThirstTick(now);
    }
};

namespace {

// The cause that damage messages and death records name: bleeding, no real item.
constexpr std::int32_t BleedingInstance = -1;

// now - last, saturated: a tick far in the future or past must not overflow into a wrong sign.
std::int64_t Elapsed(std::int64_t now, std::int64_t last) {
    std::int64_t elapsed = 0;
    if (!__builtin_sub_overflow(now, last, &elapsed)) return elapsed;
    // Subtracting a negative last can only overflow upwards and a non-negative one only downwards,
    // so the sign of last picks the limit.
    return last < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace

template <class TNeed>
NeedTimerSystem<TNeed>::NeedTimerSystem(UmpireContext& umpire, IClock& clock)
    : _group(umpire.GetGroup(
          Platform::Ecs::Matcher().AllOf({TNeed::Tick}).WithComponentNames(&UmpireComponentsLookup::componentNames()))),
      _clock(clock) {}

template <class TNeed>
void NeedTimerSystem<TNeed>::Execute() {
    const std::int64_t now = _clock.Timestamp();
    for (UmpireEntity* entity : _group.GetEntities(_buffer)) {
        if (entity->isDead() || !entity->hasCharacter()) continue;
        const auto elapsed = static_cast<float>(Elapsed(now, TNeed::Last(*entity)));
        // The rate is an interval in clock units, and reaching it exactly is enough: rate 30 drops
        // at 30 elapsed. A tick in the future gives a negative elapsed time, so a positive rate
        // keeps waiting.
        if (TNeed::Rate(*entity->character().Reference) > elapsed) continue;
        TNeed::Drop(*entity, now);
    }
    _buffer.clear();
}

// The template members are defined in this source file, so each need used elsewhere must be
// instantiated here.
template class NeedTimerSystem<HungerNeed>;
template class NeedTimerSystem<ThirstNeed>;

HealthLossPerActionSystem::HealthLossPerActionSystem(const HealthLossPerActionSystemNeeds& needs,
                                                     CommandContext& command)
    : AReactiveSystem(command.CreateCollector(CommandMatcher::StateStatus())), Keeps(needs) {}

// Any successful action except CompleteAction counts as a step.
bool HealthLossPerActionSystem::Filter(CommandEntity* entity) {
    return entity->hasAction() && entity->action().Type != ::Ecs::Humans::Enums::EHumanState::CompleteAction &&
           entity->hasStateStatus() && entity->stateStatus().Value == ::Ecs::Humans::Enums::EStateStatus::Success;
}

void HealthLossPerActionSystem::React(std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        if (!command->hasOwner()) continue;
        const InstanceId owner = command->owner().Id;
        UmpireEntity* character = GetEntityWithId(_umpire, owner);
        if (!character || !character->hasBuffs() || !character->hasCharacter()) continue;
        // One hit a step however many such buffs: they add up on the sheet instead.
        if (!character->buffs().Contains(_buffName)) continue;
        // The amount comes from the effective sheet at this moment, not from the buff.
        AttackEntity& attack = _attacks.DealTrueDamage(owner, character->character().Reference->HealthLossPerAction);
        attack.AddWeapon(BleedingInstance, _bleeding);
    }
}

} // namespace Ecs::Umpire
