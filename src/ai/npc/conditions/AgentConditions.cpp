/*
 * Answers yes-or-no questions about one creature for the transitions of its state machine. The
 * facts come from the components on its game entity, from its sheet in the Umpire context under
 * the same id, and from the clock, commands and other entities of the scene. Most answers are Test
 * bodies, whose result AInvertibleCondition::Check compares with the stored flag, so a false given
 * for a missing component turns into true when inverted. HealthCondition and WarinessCondition
 * override Check itself and carry no flag, so their result stands as returned.
 */
#include "ai/npc/conditions/AgentConditions.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "ai/npc/perception/WarinessExtensions.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <cstdint>

namespace Ecs::Fsm {

namespace {

// The agent's character sheet; null while the scene has no sheets or the agent has none.
UmpireEntity* SheetOf(const ConditionScene& scene, const GameEntity& agent) {
    // The context pointer is read on each call and not kept, so the lookup follows the shared
    // dependencies when they change.
    UmpireContext* umpire = scene.Dependencies().Umpire;
    return umpire != nullptr ? GetEntityWithId(*umpire, agent.id().Value) : nullptr;
}

} // namespace

bool AttackingCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isAttacks();
}

bool HostileCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isHostile();
}

bool VigilantCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isVigilant();
}

bool SleepingCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isSleeping();
}

bool HasStealthCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isStealth();
}

bool ReachedDestinationCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isDestinationReached();
}

bool AngryOrHostileCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    // Having the Angry component is enough here, whatever became of its target; AngryCondition is
    // the stricter test that also looks the target up.
    return agent.hasAngry() || agent.isHostile();
}

bool HasBehaviourCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.hasBehaviour();
}

bool HasCapturerCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.hasCapturer();
}

bool HasStartLongAnimationOnSpawnCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*,
                                                 GameEntity& agent) const {
    return agent.hasStartLongAnimationOnSpawn();
}

bool HasVigilantTargetCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.hasVigilantTarget();
}

bool HasWaypointCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.hasWaypoint();
}

bool WokeUpCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isWokeUp();
}

bool IsHiddenForeverCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.isHiddenForever();
}

bool ImmobilizedCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return Games::GameContextExtensions::IsImmobilized(agent, _immobilizedReason);
}

bool AnimationStatusCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    // The presence test comes first so that the status is read only from an agent that has the
    // component.
    return agent.hasAnimationState() && agent.animationState().Status == _status;
}

bool HasAnimationWeaponCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    if (!agent.hasAnimationWeapon()) return false;
    const Games::EWeaponAnimationType current = agent.animationWeapon().Current;
    return current != Games::EWeaponAnimationType::None && current != Games::EWeaponAnimationType::Fists;
}

bool HasOperateCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const auto wanted = static_cast<std::uint32_t>(_operate);
    // An agent without the component counts as holding no flags. With wanted 0b011, held 0b111
    // masks to 0b011 and passes, while held 0b001 masks to 0b001 and fails.
    const auto held = agent.hasOperate() ? static_cast<std::uint32_t>(agent.operate().Type) : 0u;
    return (held & wanted) == wanted;
}

bool HasCommandsCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return Handlers::CommandContextExtensions::HasAnyCommand(Scene().Command(), agent.id().Value);
}

bool AgentPauseCompleteCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    if (!agent.hasPause()) return true;
    // The comparison is strict: a pause begun at 10 for 2 seconds still waits at exactly 12 and is
    // complete just after. BeginAt has to come from the same clock as Now for the difference to
    // mean anything.
    return Scene().Now() - agent.pause().BeginAt > agent.pause().Duration;
}

bool DeadCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const UmpireEntity* sheet = SheetOf(Scene(), agent);
    return sheet != nullptr && sheet->isDead();
}

bool ExecutedCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const UmpireEntity* sheet = SheetOf(Scene(), agent);
    // The damage is looked at only once the sheet is dead, so an execution blow that left the
    // creature alive does not count.
    if (sheet == nullptr || !sheet->isDead() || !sheet->hasAppliedDamage()) return false;
    const auto& records = sheet->appliedDamage().List;
    // Only the last record decides, and back() needs the null and empty checks before it.
    return records != nullptr && !records->empty() && records->back().IsExecution;
}

bool AngryCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    if (!agent.hasAngry()) return false;
    // The target is kept as an id and looked up each time, so one that has left the context gives
    // null and counts as no anger. Its death is read from its game entity, not from a sheet as in
    // DeadCondition.
    const GameEntity* target = GetEntityWithId(Scene().Game(), agent.angry().Target);
    return target != nullptr && !target->isDead();
}

bool HealthCondition::Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const UmpireEntity* sheet = SheetOf(_scene, agent);
    // Without a sheet, health or character data the answer is false before any comparison, so even
    // a "less than" threshold does not hold for such an agent.
    if (sheet == nullptr || !sheet->hasHealth() || !sheet->hasCharacter() || !sheet->character().Reference)
        return false;
    const float maximum = sheet->character().Reference->HealthMaximum;
    // The threshold is a fraction, not a percentage: health 30 of a maximum of 120 gives 0.25.
    const float share = maximum > 0.0f ? sheet->health().Value / maximum : 0.0f;
    return FsmContextExtensions::Test(_condition, share, _healthClamped01Threshold);
}

bool WarinessCondition::Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return FsmContextExtensions::Test(_condition, Npc::WarinessExtensions::GetWarinessMaximum(agent), _threshold);
}

} // namespace Ecs::Fsm
