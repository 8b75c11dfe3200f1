/*
 * Steers the scene arrow during the defence, tallies kills on the attack and turns a loss by time
 * into a queued message. The arrow and the tally look up the current incident afresh on each run
 * and do nothing unless it is a mutant attack in the right condition. Kills come in through the
 * Dead component and end in a counter component on that incident. The loss by time starts from the
 * incident that received the result, which need not be the current one, and ends in the message
 * context.
 */
#include "progression/incidents/MutantAttackDefence.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"

#include <string>

namespace Ecs::Incidents {

namespace {

using Umpire::ETeam;

// An incident without a type is simply not an attack, so callers need no type check of their own.
bool IsAttack(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::MutantAttack;
}

// Either side lists the other's team among its enemies; a side without a team or without enemies
// lists nothing.
bool IsHostile(const GameEntity& creature, const GameEntity& player) {
    // One listing is enough: a creature that names the player's team is hostile even when the
    // player has no enemy list. The has-checks come first because the components are read right
    // after them.
    const bool towardsPlayer =
        creature.hasHostileTeams() && player.hasTeam() && creature.hostileTeams().IsHostileTo(player.team().Value);
    const bool fromPlayer =
        player.hasHostileTeams() && creature.hasTeam() && player.hostileTeams().IsHostileTo(creature.team().Value);
    return towardsPlayer || fromPlayer;
}

} // namespace

MutantAttackFindEnemySystem::MutantAttackFindEnemySystem(GameContext& game, DuderoContext& dudero,
                                                         ::Shared::IncidentContextProvider& incidents)
    : _game(game), _dudero(dudero), _incidents(incidents.Context()), _creatures(game.GetGroup(GameMatcher::Npc())) {}

// A Started attack does not count here; the state has to be InProgress, so a horde still on the
// march turns no arrow on.
bool MutantAttackFindEnemySystem::IsMutantAttackActive() const {
    IncidentEntity* current = _incidents.currentIncidentEntity();
    return current != nullptr && IsAttack(*current) && current->hasIncidentState() &&
           current->incidentState().Current == EIncidentState::InProgress;
}

// Stops at the first match. The player is skipped by address, dead creatures do not count, and an
// empty group gives false.
bool MutantAttackFindEnemySystem::IsEnemyPresent(const GameEntity& player) const {
    for (GameEntity* creature : _creatures)
        if (creature != &player && !creature->isDead() && IsHostile(*creature, player)) return true;
    return false;
}

void MutantAttackFindEnemySystem::Execute() {
    GameEntity* player = _game.playerEntity();
    DuderoEntity* arrow = _dudero.sceneArrowTargetEntity();
    // Without a player, an arrow target or a running attack the arrow keeps its last state;
    // nothing here switches it off.
    if (player == nullptr || arrow == nullptr || !IsMutantAttackActive()) return;
    const bool present = IsEnemyPresent(*player);
    // The flag stored in the target component is the memory of the last answer. If an enemy
    // appears, false becomes true and both components are replaced once; on the next frame true
    // equals true and the run ends here.
    if (present == arrow->sceneArrowTarget().IsEnabled) return;
    arrow->ReplaceSceneArrow(present, Platform::Vector3(0.0f, 0.0f, 0.0f));
    // This write carries the flag compared above; without it the replacement would repeat on every
    // frame.
    arrow->ReplaceSceneArrowTarget(present, std::string(), Shared::EAddressType::Enemy);
}

MutantAttackMutantsKilledSystem::MutantAttackMutantsKilledSystem(GameContext& game,
                                                                 ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Dead(), Platform::Ecs::GroupEvent::Added)),
      _incidents(incidents.Context()) {}

// React reads the creature's id unchecked, so the Npc test belongs here. Hostility is judged by
// the creature's own list alone, unlike the two-way test used for the arrow.
bool MutantAttackMutantsKilledSystem::Filter(GameEntity* entity) {
    return entity->isDead() && entity->hasNpc() && entity->hasHostileTeams() &&
           entity->hostileTeams().IsHostileTo(ETeam::Player);
}

void MutantAttackMutantsKilledSystem::React(std::vector<GameEntity*>& entities) {
    IncidentEntity* current = _incidents.currentIncidentEntity();
    // The counter component has to be on the attack already; until it is, deaths are not counted
    // and no counter is created.
    if (current == nullptr || !IsAttack(*current) || !current->hasMutantAttackEnemiesKilled()) return;
    // Works on a copy, so the whole batch lands in one replacement. With A at 2 and a batch of A,
    // A and B, the result is A at 4 and B at 1.
    auto killed = current->mutantAttackEnemiesKilled().Value;
    for (GameEntity* creature : entities) {
        const Npc::NpcId& id = creature->npc().Id;
        if (std::int32_t* count = killed.Find(id))
            ++*count;
        else
            killed.Insert(id, 1);
    }
    current->ReplaceMutantAttackEnemiesKilled(std::move(killed));
}

MutantAttackTimeFailSystem::MutantAttackTimeFailSystem(::Shared::IncidentContextProvider& incidents,
                                                       DeferredMessageContext& messages)
    : AReactiveSystem(
          incidents.Context().CreateCollector(IncidentMatcher::IncidentResultType(), Platform::Ecs::GroupEvent::Added)),
      _messages(messages) {}

// React reads the incident id without a check, so an attack without one is stopped here.
bool MutantAttackTimeFailSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentResultType() && entity->incidentResultType().Value == EIncidentResultType::Time &&
           IsAttack(*entity) && entity->hasIncidentId();
}

void MutantAttackTimeFailSystem::DropMutantAttackResult(DeferredMessageContext& messages) {
    DeferredMessageEntity* message = nullptr;
    // Takes the first match and leaves the loop before changing it, because removing the type
    // alters the set being walked.
    for (DeferredMessageEntity* candidate :
         ::GetEntitiesWithType(messages, DeferredMessage::EDeferredMessageType::MutantAttack)) {
        message = candidate;
        break;
    }
    if (message == nullptr) return;
    message->isComplete(true);
    message->isSingle(false);
    message->RemoveType();
}

void MutantAttackTimeFailSystem::React(std::vector<IncidentEntity*>& entities) {
    IncidentEntity& incident = *entities.front();
    // The old message goes first, since the lookup by type could otherwise pick the loss queued
    // next.
    DropMutantAttackResult(_messages);
    IncidentContextExtensions::EnqueueMutantAttack(_messages, incident.incidentId().Id, EMutantAttackState::Lose,
                                                   EMutantAttackFailedDue::Time);
}

} // namespace Ecs::Incidents
