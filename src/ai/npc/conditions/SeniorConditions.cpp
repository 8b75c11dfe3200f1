/*
 * Tests how an agent stands to the creature whose id it carries as its senior. The scene tests
 * turn that id into an entity through SeniorOf, while DeadSeniorCondition uses the same id in the
 * umpire context. Having no senior and having one that cannot be found are different states, and
 * SeniorDeadCondition keeps them apart.
 */
#include "ai/npc/conditions/SeniorConditions.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

namespace Ecs::Fsm {

namespace {

using Games::GameContextExtensions;

// Null covers both an agent without a senior and an id that matches no creature; a caller that
// must tell them apart asks hasSenior first.
GameEntity* SeniorOf(GameContext& game, const GameEntity& agent) {
    return agent.hasSenior() ? GetEntityWithId(game, agent.senior().Id) : nullptr;
}

// Either lists the other's team as hostile; a creature without teams is nobody's enemy.
bool AreEnemies(const GameEntity& a, const GameEntity& b) {
    // All four components are needed before the teams are compared: a creature with a team but no
    // hostile list is no enemy, even if the other lists that team.
    if (!a.hasTeam() || !a.hasHostileTeams() || !b.hasTeam() || !b.hasHostileTeams()) return false;
    return GameContextExtensions::IsHostileTo(a, b);
}

} // namespace

bool HasSeniorCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    return agent.hasSenior();
}

bool SeniorDeadCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    // Asked before the lookup, since an unresolved senior must give false below while no senior at
    // all gives true.
    if (!agent.hasSenior()) return true;
    const GameEntity* senior = SeniorOf(Scene().Game(), agent);
    return senior != nullptr && senior->isDead();
}

bool DeadSeniorCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    UmpireContext* umpire = Scene().Dependencies().Umpire;
    if (!agent.hasSenior() || umpire == nullptr) return false;
    // The sheet is found without the scene creature, so this can be true when SeniorDeadCondition
    // finds no body and answers false.
    const UmpireEntity* sheet = GetEntityWithId(*umpire, agent.senior().Id);
    return sheet != nullptr && sheet->isDead();
}

bool OutOfSubordinateFightRadiusCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const GameEntity* senior = SeniorOf(Scene().Game(), agent);
    if (senior == nullptr || !agent.hasSubordinateFightDistance()) return false;
    const float distance = agent.subordinateFightDistance().Value;
    // Squared lengths avoid a root, and the edge counts as outside: at distance 5, a follower
    // exactly 5 away gives 25 >= 25, true.
    return (senior->position().Vector - agent.position().Vector).SqrMagnitude() >= distance * distance;
}

bool SubordinateHasTargetToAttackCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*,
                                                 GameEntity& agent) const {
    GameContext& game = Scene().Game();
    const GameEntity* senior = SeniorOf(game, agent);
    if (senior == nullptr) return false;
    if (const GameEntity* target = VigilantTargetOf(game, agent)) {
        // A target that fails here does not settle the answer; the search for the senior's
        // attackers still follows.
        if (GameContextExtensions::IsValidTarget(*target) && AreEnemies(*target, *senior)) return true;
    }
    const InstanceId seniorId = senior->id().Value;
    // Candidates are only creatures with a vigilant target of their own. The scope is a named
    // local so that it outlives the loop reading its list.
    Games::GamePooledList::Scope watchers(
        GameContextExtensions::GetPooledEntities(game.GetGroup(GameMatcher::VigilantTarget())));
    for (const GameEntity* other : watchers.List()) {
        if (other == &agent || !GameContextExtensions::IsValidTarget(*other)) continue;
        if (other->hasAttackTarget() && other->attackTarget().Id == seniorId) return true;
    }
    return false;
}

} // namespace Ecs::Fsm
