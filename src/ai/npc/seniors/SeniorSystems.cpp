/*
 * Carries changes on a senior, leader or overlord over to the creatures tied to it, and changes of
 * a creature's own senior over to that creature. Each system wakes on one component and works from
 * the state found at that moment. Group members are stored as ids and looked up on each run, so
 * those that no longer exist are skipped. Two systems write the team: one when the Senior
 * component changes, the other when a senior dies or revives.
 */
#include "ai/npc/seniors/SeniorSystems.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcEntity.h"

namespace Ecs::Npc {

using Games::EGameOperate;
using Games::GameContextExtensions;
using Platform::Ecs::GroupEvent;

// Both events are collected, so the same call sets the bit on gaining a senior and clears it on
// losing one.
NpcChangeOperateToSeniorSystem::NpcChangeOperateToSeniorSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Senior(), GroupEvent::AddedOrRemoved)) {}

void NpcChangeOperateToSeniorSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        GameContextExtensions::SetOperate(*entity, EGameOperate::Follow, entity->hasSenior());
}

NpcChangeTeamToSeniorSystem::NpcChangeTeamToSeniorSystem(const NpcChangeTeamToSeniorSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Senior(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// Only the Senior component wakes this system; a senior that changes team later doesn't pass the
// new team on through here.
void NpcChangeTeamToSeniorSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (entity->hasNpc()) {
            const NpcEntity* record = ::GetEntityWithNpcId(_npc.Context(), entity->npc().Id);
            if (record != nullptr && record->hasPetStateDuringMutantAttack()) continue;
        } else if (!entity->hasSenior()) {
            // Neither a senior nor an NPC kind to take a team from.
            continue;
        }
        SetTeam(*entity, GetTeam(*entity));
    }
}

// Without a senior the agent must have an NPC kind, which React checks before calling. For
// example, a follower whose senior has no team gets the team of its own database row, while one
// without a kind keeps its present team, or the default value if it has none.
Umpire::ETeam NpcChangeTeamToSeniorSystem::GetTeam(GameEntity& agent) {
    if (agent.hasSenior()) {
        const GameEntity* senior = ::GetEntityWithId(_game, agent.senior().Id);
        if (senior != nullptr && senior->hasTeam()) return senior->team().Value;
        // The senior is gone or has no side: the follower is on its own again.
        if (!agent.hasNpc()) return agent.hasTeam() ? agent.team().Value : Umpire::ETeam{};
    }
    return _database.GetNpc(agent.npc().Id).Team;
}

void NpcChangeTeamToSeniorSystem::SetTeam(GameEntity& agent, Umpire::ETeam team) {
    // Looked up before anything is written, so a team without a row throws while the agent's team
    // and hostile list are still unchanged.
    const FriendshipData& friendship = _database.GetFriendship(team);
    agent.ReplaceTeam(friendship.Id);
    agent.ReplaceHostileTeams(std::vector<Umpire::ETeam>(friendship.Hostile.begin(), friendship.Hostile.end()));
}

SubordinatesUpdateStealthSystem::SubordinatesUpdateStealthSystem(const SubordinatesUpdateStealthSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Stealth(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

void SubordinatesUpdateStealthSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* leader : entities) {
        // A copy: a follower's own listeners may change the leader's list.
        const std::vector<::InstanceId> followers = leader->subordinates().List;
        for (const ::InstanceId& id : followers) {
            GameEntity* follower = ::GetEntityWithId(_game, id);
            if (follower == nullptr) continue;
            // Crouch is copied along with stealth, but a leader that only changes its crouch
            // doesn't wake this system.
            follower->isCrouch(leader->isCrouch());
            follower->isStealth(leader->isStealth());
        }
    }
}

MinionsGotoSystem::MinionsGotoSystem(const MinionsGotoSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::MinionsPosition())), Keeps(needs) {}

void MinionsGotoSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* overlord : entities) {
        // Target and list are copied first, so the loop doesn't depend on the overlord's
        // components staying as they are while destinations change.
        const Platform::Vector3 target = overlord->minionsPosition().Target;
        const std::vector<::InstanceId> minions = overlord->minions().List;
        for (const ::InstanceId& id : minions) {
            GameEntity* minion = ::GetEntityWithId(_game, id);
            // Of three minions, one dead and one with an attack target, only the third gets the
            // new destination; the others keep what they had.
            if (minion == nullptr || minion->isDead() || minion->hasAttackTarget()) continue;
            minion->ReplaceDestination(target);
        }
    }
}

SeniorDeadSetSubordinatesUnselectableSystem::SeniorDeadSetSubordinatesUnselectableSystem(
    const SeniorDeadSetSubordinatesUnselectableSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Dead(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

void SeniorDeadSetSubordinatesUnselectableSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* senior : entities) {
        const bool dead = senior->isDead();
        for (const InstanceId& id : senior->subordinates().List) {
            // A follower already gone, or one without a kind to take a team from, is left as it is.
            GameEntity* subordinate = ::GetEntityWithId(_game, id);
            if (subordinate == nullptr) continue;
            if (dead) {
                // Only the team is replaced; the follower's hostile list stays as it is, both here
                // and on revival.
                subordinate->ReplaceTeam(Umpire::ETeam::Unselectable);
                continue;
            }
            if (!subordinate->hasNpc()) continue;
            // FindNpc gives null for a kind without a row, and the follower then keeps its present
            // team.
            if (const NpcEntry* row = _database.FindNpc(subordinate->npc().Id)) subordinate->ReplaceTeam(row->Team);
        }
    }
}

} // namespace Ecs::Npc
