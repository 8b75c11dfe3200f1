/*
 * Tests the world around an agent: its spawn structure, its character record, the arena,
 * incidents, quests and the player's location. Each test fetches its context from the scene's
 * dependencies when it runs. Structure, Npc, Shared and Quest go through Required, while a null
 * Incident or MapShared context simply answers false.
 */
#include "ai/npc/conditions/WorldConditions.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Fsm {

namespace {

// The structure the agent was spawned at, or null.
StructureEntity* SpawnPointOf(const ConditionScene& scene, const GameEntity& agent) {
    // Checked before the context is requested, so an agent without a spawn point never needs the
    // Structure context. RecordOf keeps the same order for Npc.
    if (!agent.hasSpawnPoint()) return nullptr;
    return GetEntityWithName(ConditionScene::Required(scene.Dependencies().Structure, "Structure"),
                             agent.spawnPoint().Value);
}

// The record of the agent's named character, or null.
NpcEntity* RecordOf(const ConditionScene& scene, const GameEntity& agent) {
    if (!agent.hasNpc()) return nullptr;
    return GetEntityWithNpcId(ConditionScene::Required(scene.Dependencies().Npc, "Npc"), agent.npc().Id);
}

} // namespace

bool SpawnPointSleepingCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const StructureEntity* spawnPoint = SpawnPointOf(Scene(), agent);
    return spawnPoint != nullptr && spawnPoint->isSleeping();
}

bool NotSleepingOrWokeUpCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const StructureEntity* spawnPoint = SpawnPointOf(Scene(), agent);
    // Not the opposite of SpawnPointSleepingCondition: when the structure sleeps but the agent has
    // woken up, both are true. An agent without a spawn point counts as awake.
    return spawnPoint == nullptr || !spawnPoint->isSleeping() || agent.isWokeUp();
}

bool PetStateDuringMutantAttackCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const NpcEntity* record = RecordOf(Scene(), agent);
    if (record == nullptr) return false;
    // A record that stores no state is read as Default, so a condition set to Default matches it.
    // An agent with no record matches no state, not even Default.
    const Npc::EPetStateDuringMutantAttack state = record->hasPetStateDuringMutantAttack()
                                                       ? record->petStateDuringMutantAttack().Value
                                                       : Npc::EPetStateDuringMutantAttack::Default;
    return state == _state;
}

bool ArenaCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    // With the flag on, an agent that has no hostile teams fails here, before the Shared context
    // is requested.
    if (_onlyHostileToPlayer && !(agent.hasHostileTeams() && agent.hostileTeams().IsHostileTo(Umpire::ETeam::Player)))
        return false;
    SharedContext& shared = ConditionScene::Required(Scene().Dependencies().Shared, "Shared");
    // An arena state that was never set counts as no battle.
    return shared.hasArenaState() && shared.arenaState().Value == Shared::EArenaState::Battle;
}

bool IncidentActiveCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const {
    IncidentContext* incidents = Scene().Dependencies().Incident;
    if (incidents == nullptr) return false;
    // Only incidents in progress are walked, and one of the wanted type is enough; those without a
    // type are passed over.
    for (const IncidentEntity* incident :
         GetEntitiesWithIncidentState(*incidents, Incidents::EIncidentState::InProgress)) {
        if (incident->hasIncidentType() && incident->incidentType().Type == _type) return true;
    }
    return false;
}

bool QuestActiveCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const {
    const QuestEntity* quest =
        GetEntityWithQuestId(ConditionScene::Required(Scene().Dependencies().Quest, "Quest"), _questId);
    // Both flags are read, so a quest that is still marked active after completion does not count.
    return quest != nullptr && quest->isActive() && !quest->isComplete();
}

bool QuestReadyToCompleteCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const {
    const QuestEntity* quest =
        GetEntityWithQuestId(ConditionScene::Required(Scene().Dependencies().Quest, "Quest"), _questId);
    // The active flag is not consulted here, so this can hold apart from QuestActiveCondition.
    return quest != nullptr && quest->isReadyToComplete();
}

bool CheckCurrentLocationCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const {
    MapContext* map = Scene().Dependencies().MapShared;
    if (map == nullptr) return false;
    SharedContext& shared = ConditionScene::Required(Scene().Dependencies().Shared, "Shared");
    // The agent plays no part: the player's location id serves as the name of a map entity, and
    // that entity's own location name is compared with the wanted one. A location with no map
    // entity gives false.
    const Plan::LocationId current = Shared::SharedContextExtensions::GetPlayerLocation(shared);
    const MapEntity* location = GetEntityWithName(*map, current.Value());
    return location != nullptr && location->hasLocation() && location->location().Name == _locationId;
}

bool IsNpcOnBaseCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    const NpcEntity* record = RecordOf(Scene(), agent);
    // Reads the whereabouts kept in the character's record, not the agent's position in the scene.
    // A missing record or one without whereabouts gives false.
    return record != nullptr && record->hasWhereabouts() &&
           record->whereabouts().Name == Plan::LocationId(std::string(BaseLocation));
}

} // namespace Ecs::Fsm
