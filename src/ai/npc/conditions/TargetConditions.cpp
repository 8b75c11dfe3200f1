/*
 * Tests what an agent perceives, can reach and can strike. The target comes from one of two
 * sources, the heaviest perceived creature or the vigilant target; ATargetCondition lets a flag
 * choose, the other conditions fix one. It is looked up afresh in each Test, and a null result
 * ends the test before any position is read.
 */
#include "ai/npc/conditions/TargetConditions.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "creatures/CreatureSight.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>

namespace Ecs::Fsm {

namespace {

using Games::GameContextExtensions;

// Without weapon parameters nothing is in range, however close the target stands.
bool InWeaponRange(const GameEntity& agent, const GameEntity& target) {
    return agent.hasWeaponParameters() && GameContextExtensions::IsInWeaponAttackRange(agent, target.position().Vector);
}

} // namespace

bool FoundTargetCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return MostWeightedTarget(Scene().Game(), agent) != nullptr;
}

bool HasFoundTargetIdCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    // Works on the ids in the agent's own lists and does not look the creature up, so an id whose
    // creature has left the scene still counts here. Hearing is consulted only when sight names no
    // one.
    const InstanceId seen = agent.hasVisionList()
                                ? GameContextExtensions::GetTargetIdWithMostWeight(agent.visionList().List)
                                : InstanceId::None();
    if (seen != InstanceId::None()) return true;
    return agent.hasHearingList() &&
           GameContextExtensions::GetTargetIdWithMostWeight(agent.hearingList().List) != InstanceId::None();
}

bool FoundNoiseSourceCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.hasHearingList() && GameContextExtensions::FindNoiseSourceWithMostWeight(Scene().Game(), agent);
}

bool InspectedNoiseSourceCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    if (!agent.hasHearingList() || !agent.hasInspectedNoiseSources()) return false;
    const GameEntity* source = GameContextExtensions::FindNoiseSourceWithMostWeight(Scene().Game(), agent);
    if (source == nullptr) return false;
    // Only the heaviest source is compared: if that is 7 and the list holds 3 and 5, the answer is
    // false, even if 3 is heard as well.
    const auto& inspected = agent.inspectedNoiseSources().List;
    return std::find(inspected.begin(), inspected.end(), source->id().Value) != inspected.end();
}

bool HasHostileOrVigilantTargetCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    if (agent.hasVigilantTarget()) return true;
    // The group spans the whole scene, so one hostile creature anywhere makes this true for every
    // agent, whatever its distance or team.
    return Scene().Game().GetGroup(GameMatcher::Hostile()).count() > 0;
}

GameEntity* ATargetCondition::TargetOf(const GameEntity& agent) const {
    GameContext& game = Scene().Game();
    // The flag is fixed at construction, so one condition object follows the same kind of target
    // for its whole life.
    return _useVigilantTarget ? VigilantTargetOf(game, agent) : MostWeightedTarget(game, agent);
}

bool PathToTargetReachableCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const GameEntity* target = TargetOf(agent);
    if (target == nullptr) return false;
    return Scene().Navigation().AreDestinationReachable(Scene().NavigationService(), agent.position().Vector,
                                                        target->position().Vector);
}

bool ReachableByRaycastCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const GameEntity* target = TargetOf(agent);
    return target != nullptr && GameContextExtensions::IsVisible(Scene().Sight(), agent, *target);
}

bool ReachableByRaycastAtProvidedHeightCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*,
                                                       GameEntity& agent) const {
    const GameEntity* target = TargetOf(agent);
    return target != nullptr &&
           GameContextExtensions::IsVisibleAtProvidedHeight(Scene().Sight(), agent, *target, _raycastHeight);
}

// The checks run from plain component reads to the sight line, so the line is tested only once the
// other enabled checks have passed. With every check off, a vigilant target that can be found is
// enough.
bool IsAttackPossibleCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    if (!agent.hasVigilantTarget()) return false;
    // An agent without the cooldown component, or with its value false, is ready to strike.
    if (_checks.Cooldown && agent.hasCooldownAttack() && agent.cooldownAttack().Value) return false;
    const GameEntity* target = VigilantTargetOf(Scene().Game(), agent);
    if (target == nullptr) return false;
    // With this check off, a dead target can still pass.
    if (_checks.TargetAlive && target->isDead()) return false;
    if (_checks.WeaponAttackRange && !InWeaponRange(agent, *target)) return false;
    if (_checks.VisibleByRaycast && !GameContextExtensions::IsVisible(Scene().Sight(), agent, *target)) return false;
    return true;
}

bool IsInWeaponAttackRangeCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const GameEntity* target = VigilantTargetOf(Scene().Game(), agent);
    return target != nullptr && InWeaponRange(agent, *target);
}

bool IsInFirearmAttackRangeCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const GameEntity* target = MostWeightedTarget(Scene().Game(), agent);
    if (target == nullptr) return false;
    // Without weapon parameters the range is 0, so any target not exactly at the agent's position
    // counts as beyond it.
    const float range = agent.hasWeaponParameters() ? agent.weaponParameters().AttackRange : 0.0f;
    const float distanceSqr = (target->position().Vector - agent.position().Vector).SqrMagnitude();
    // The multiplier scales the squared range, so the distance grows with its square root: range
    // 10 and multiplier 4 give 400, a limit of 20 units, not 40. A target exactly at 20 is not
    // beyond it.
    return distanceSqr > range * range * _rangeMultiplier;
}

bool IsTargetAliveCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const GameEntity* target = VigilantTargetOf(Scene().Game(), agent);
    // False stands for a dead target and for a missing one alike; an inverted condition cannot
    // tell them apart.
    return target != nullptr && !target->isDead();
}

bool IsTargetPlayerOrPetCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    GameContext& game = Scene().Game();
    const GameEntity* target = MostWeightedTarget(game, agent);
    if (target == nullptr) return false;
    if (target->isPlayer()) return true;
    const GameEntity* player = game.playerEntity();
    // Only a direct link counts: a follower of the player's pet has the pet as its senior and does
    // not match.
    return player != nullptr && target->hasSenior() && target->senior().Id == player->id().Value;
}

} // namespace Ecs::Fsm
