/*
 * Reads the creatures' hearing and vision lists each frame and writes the outcome onto the player
 * entity as a stealth flag, a suspected flag and a list of ids. Each system looks the player up
 * afresh and does nothing without one. The suspicion and nearest-enemies systems walk the same
 * kind of group, while stealth looks at hostile creatures with a vision list.
 */
#include "creatures/stealth/PlayerAwarenessSystems.h"

#include "ai/npc/keys/LastKnown.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/GamePooledLists.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Ecs::Games {

namespace {

// The group asks for the two senses, not for their lists, so its users test hasHearingList and
// hasVisionList before reading either.
Platform::Ecs::Group<GameEntity>& Perceivers(GameContext& game) {
    return game.GetGroup(Platform::Ecs::Matcher().AllOf({GameComponentsLookup::Hearing, GameComponentsLookup::Vision}));
}

bool HasSignificantRecord(std::span<const LastKnown> list, ::InstanceId id, float significance) {
    return std::any_of(list.begin(), list.end(),
                       [&](const LastKnown& record) { return record.Id == id && record.Significance > significance; });
}

bool Knows(const GameEntity& agent, ::InstanceId id) {
    return (agent.hasHearingList() && GameContextExtensions::HasLastKnow(agent.hearingList().List, id)) ||
           (agent.hasVisionList() && GameContextExtensions::HasLastKnow(agent.visionList().List, id));
}

} // namespace

StealthCheckSystem::StealthCheckSystem(const StealthCheckSystemNeeds& needs)
    : Keeps(needs), _hostiles(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {GameComponentsLookup::Hostile, GameComponentsLookup::VisionList}))) {}

void StealthCheckSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    const ::InstanceId id = player->id().Value;
    bool seen = false;
    for (GameEntity* hostile : _hostiles) {
        // The group's matcher requires VisionList, so it is read here without a check.
        if (GameContextExtensions::HasLastKnow(hostile->visionList().List, id)) {
            seen = true;
            break;
        }
    }
    player->isStealth(player->isCrouch() && !seen);
}

PlayerSuspectedSystem::PlayerSuspectedSystem(const PlayerSuspectedSystemNeeds& needs)
    : Keeps(needs), _perceivers(Perceivers(needs._game)) {}

void PlayerSuspectedSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    const ::InstanceId id = player->id().Value;
    bool suspected = false;
    for (GameEntity* agent : _perceivers) {
        // Assigned anew for each agent, so the break below is what keeps a hit: without it, a
        // later agent with no such record would reset the result to false.
        suspected =
            (agent->hasHearingList() && HasSignificantRecord(agent->hearingList().List, id, SuspicionSignificance)) ||
            (agent->hasVisionList() && HasSignificantRecord(agent->visionList().List, id, SuspicionSignificance));
        if (suspected) break;
    }
    player->isSuspected(suspected);
}

PlayerNearestEnemiesSystem::PlayerNearestEnemiesSystem(const PlayerNearestEnemiesSystemNeeds& needs)
    : Keeps(needs), _perceivers(Perceivers(needs._game)) {}

void PlayerNearestEnemiesSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    // Both lists go back to their pools however this ends.
    GamePooledList::Scope agents(GameContextExtensions::GetEntitiesPooledList(_perceivers));
    InstanceIdPooledList::Scope ids(InstanceIdPooledList::Spawn());
    const ::InstanceId id = player->id().Value;
    for (GameEntity* agent : agents.List()) {
        if (Knows(*agent, id)) ids.List().push_back(agent->id().Value);
    }

    if (!player->hasNearestEnemies()) {
        // Made empty with the player; a body without one gets it now, when anybody knows of it.
        if (!ids.List().empty()) player->AddNearestEnemies(ids.List());
        return;
    }
    NearestEnemiesComponent& nearest = player->nearestEnemies();
    std::vector<::InstanceId>& current = nearest.List;
    // Equal sizes and every new id found mean the same set, as each agent adds its id once. Stored
    // 7, 9 against new 9, 7 is no change; against new 7, 8 the 8 is missing. Two empty lists also
    // count as the same.
    const bool same = current.size() == ids.List().size() &&
                      std::all_of(ids.List().begin(), ids.List().end(), [&](const ::InstanceId& known) {
                          return std::find(current.begin(), current.end(), known) != current.end();
                      });
    if (same) return;
    // Cleared only after the comparison, which needs the old contents. The ids are copied because
    // their own list goes back to its pool on return. When nobody knows of the player any more,
    // the component stays with an empty list.
    current.clear();
    current.insert(current.end(), ids.List().begin(), ids.List().end());
    // The same list object, announced, so that listeners are told.
    player->ReplaceComponent(GameComponentsLookup::NearestEnemies, &nearest);
}

} // namespace Ecs::Games
