/*
 * Keeps creature visibility, follow commands and the pet's link to the player in step with game
 * state. Reactive systems answer an attached behaviour, a changed floor or a changed NPC state,
 * while the follow sensor polls its group on each run. An NPC state change passes through a filter
 * to one listener, which edits the link between player and companion or queues a spawn. When a
 * scene is about to unload, a separate controller works on the dog's stored record instead of its
 * creature.
 */
#include "ai/npc/sensors/NpcCompanionSystems.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "combat/keys/Umpire/ETeam.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ecs::Npc {

using Games::GameContextExtensions;

namespace {

// A missing list or id counts as not near, which leaves the decision to the floor check alone.
bool IsNearestEnemy(const GameEntity& player, const GameEntity& agent) {
    if (!player.hasNearestEnemies() || !agent.hasId()) return false;
    const std::vector<::InstanceId>& nearest = player.nearestEnemies().List;
    return std::find(nearest.begin(), nearest.end(), agent.id().Value) != nearest.end();
}

// The creature of the record in this location, the first when there are more; none when absent.
GameEntity* CompanionOf(GameContext& game, const NpcEntity& record) {
    // Callers rely on this check: a creature returned from here means the record has an NpcId, so
    // their warnings can read it without asking again.
    if (!record.hasNpcId()) return nullptr;
    const auto& found = GetEntitiesWithNpc(game, record.npcId().Id);
    return found.Empty() ? nullptr : *found.begin();
}

} // namespace

// Activation ----------------------------------------------------------------------------------------

NpcActivateEnemyOnStartSystem::NpcActivateEnemyOnStartSystem(const NpcActivateEnemyOnStartSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

// Creatures without a team are left out, as are the player's own side and those marked always
// visible; their visibility isn't touched here.
bool NpcActivateEnemyOnStartSystem::Filter(GameEntity* entity) {
    return entity->hasTeam() && entity->team().Value != Umpire::ETeam::Player && entity->hasBehaviour() &&
           !entity->isAlwaysVisible();
}

void NpcActivateEnemyOnStartSystem::React(std::vector<GameEntity*>& entities) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    for (GameEntity* creature : entities) {
        if (!creature->hasPosition()) continue;
        const bool hidden =
            !IsNearestEnemy(*player, *creature) && GameContextExtensions::IsDifferentFloor(*player, *creature);
        // Equality means the present state is the opposite of the wanted one: visible (true) with
        // hidden true switches it off, invisible (false) with hidden false switches it on.
        // Otherwise nothing is written.
        if (creature->isVisible() == hidden) creature->isVisible(!hidden);
    }
}

NpcActivateByFloorSystem::NpcActivateByFloorSystem(const NpcActivateByFloorSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Floor())), Keeps(needs) {}

// The collected entities serve only as a signal; the processor takes no argument and isn't told
// whose floor changed.
void NpcActivateByFloorSystem::React(std::vector<GameEntity*>&) { _processor.Process(); }

// Follow orders -------------------------------------------------------------------------------------

NpcFollowSystem::NpcFollowSystem(const NpcFollowSystemNeeds& needs)
    : Keeps(needs), _followers(needs._game.GetGroup(GameMatcher::NpcPursueTarget())) {}

void NpcFollowSystem::Execute() {
    _followers.GetEntities(_buffer);
    for (const GameEntity* follower : _buffer) {
        if (follower->isHostile() || !follower->hasId()) continue;
        // A command of any kind holds the order back, not just a follow, so repeated runs don't
        // pile up commands on one creature.
        if (Handlers::CommandContextExtensions::HasAnyCommand(_commands, follower->id().Value)) continue;
        const ::InstanceId target = follower->npcPursueTarget().Id;
        // The pursue order itself stays on the follower, so it is tried again on the next run.
        if (GetEntityWithId(_game, target) == nullptr) continue;
        CommandEntity& follow = Handlers::CommandContextExtensions::CreateCommand(_commands, follower->id().Value,
                                                                                  ::Plan::EActionType::Follow);
        follow.AddTarget(target);
    }
    _buffer.clear();
}

// Companion orders ----------------------------------------------------------------------------------

SubordinateNpcStateChangedSystem::SubordinateNpcStateChangedSystem(const SubordinateNpcStateChangedSystemNeeds& needs,
                                                                   NpcContextProvider& records)
    : AReactiveSystem(records.Context().CreateCollector(NpcMatcher::NpcState())), Keeps(needs) {}

bool SubordinateNpcStateChangedSystem::Filter(NpcEntity* entity) {
    // The component is checked before it is read, because a collected record may have lost it by
    // the time the filter runs.
    if (!entity->hasNpcState()) return false;
    const ENpcState state = entity->npcState().Value;
    return state == ENpcState::Follow || state == ENpcState::Stay;
}

void SubordinateNpcStateChangedSystem::React(std::vector<NpcEntity*>& entities) {
    for (NpcEntity* record : entities) {
        for (INpcStateChangedListener* listener : _listeners) {
            if (!listener->Accepts(*record)) continue;
            listener->Execute(*record);
            // Without this break, a record accepted by several listeners would be handled more
            // than once.
            break;
        }
    }
}

bool PetStayNpcStateChangedListener::Accepts(const NpcEntity& record) const {
    return record.hasNpcState() && record.npcState().Value == ENpcState::Stay;
}

void PetStayNpcStateChangedListener::Execute(NpcEntity& record) {
    GameEntity* companion = CompanionOf(_game, record);
    // No creature here, or one that follows nobody, leaves nothing to undo.
    if (companion == nullptr || !companion->hasSenior()) return;
    GameEntity* player = _game.playerEntity();
    // An order can arrive while the scene unloads and the player is already gone.
    if (player == nullptr) {
        D::Warning("[PetStayNpcStateChangedListener]", "no player to leave for", record.npcId().Id.Value());
        return;
    }
    // With no subordinate list on the player there is nothing to take the companion out of, so
    // only its own Senior link is dropped.
    if (!player->hasSubordinates()) {
        companion->RemoveSenior();
        return;
    }
    GameContextExtensions::RemoveSubordinate(*player, *companion);
}

bool PetFollowNpcStateChangedListener::Accepts(const NpcEntity& record) const {
    return record.hasNpcState() && record.npcState().Value == ENpcState::Follow;
}

void PetFollowNpcStateChangedListener::Execute(NpcEntity& record) {
    GameEntity* companion = CompanionOf(_game, record);
    if (companion == nullptr) {
        ::Ecs::Games::CreatureSpawn spawn = NpcContextExtensions::CreateSpawn(record);
        spawn.IsFollower = true;
        // The first queued creature creates the component. Later ones are appended to a copy that
        // replaces the whole list, so A, B becomes A, B, new and the change goes through the
        // context.
        if (!_game.hasLocationCreatures()) {
            _game.SetLocationCreatures({std::move(spawn)});
            return;
        }
        std::vector<::Ecs::Games::CreatureSpawn> list = _game.locationCreatures().List;
        list.push_back(std::move(spawn));
        _game.ReplaceLocationCreatures(list);
        return;
    }
    // Comes before the senior check so that a companion already following also has its pause
    // zeroed. The component stays, with both values at 0.
    if (companion->hasPause()) companion->ReplacePause(0.0f, 0.0f);
    // An existing senior is kept, whoever it is; the player takes over only a companion without
    // one.
    if (companion->hasSenior()) return;
    GameEntity* player = _game.playerEntity();
    // An order can arrive while the scene unloads and the player is already gone.
    if (player == nullptr) {
        D::Warning("[PetFollowNpcStateChangedListener]", "no player to follow for", record.npcId().Id.Value());
        return;
    }
    GameContextExtensions::SetAsSeniorFor(*player, *companion);
}

// The pet sent home ---------------------------------------------------------------------------------

void PetNpcGoToBaseOnExitController::OnSceneStateChanged(SceneEntity&, ::Zelk::Scenes::ESceneState state) {
    if (state != ::Zelk::Scenes::ESceneState::PrepareToUnload) return;
    NpcEntity* record = GetEntityWithNpcId(_records.Context(), NpcIdConstant::Dog());
    // Called before the null check, so the analytics receive a null pointer when the dog has no
    // record.
    _analytics.OnEvacuated(record);
    if (record == nullptr) return;
    const bool follows = record->hasNpcState() && record->npcState().Value == ENpcState::Follow;
    // A record without whereabouts counts as away from the base.
    const bool atBase = record->hasWhereabouts() && record->whereabouts().Name == ::Plan::LocationId(BaseLocation);
    // A following pet elsewhere with a PetLocation goes on to be sent home; one told to stay,
    // already at the base or lacking that component is left as it is.
    if (!follows || atBase || !record->hasPetLocation()) return;
    // The record is changed first, so both reports below see the pet after its return.
    NpcContextExtensions::ReturnPetNpcToBase(*record);
    _analytics.OnExit(*record);
    _analytics.OnBack(*record);
}

} // namespace Ecs::Npc
