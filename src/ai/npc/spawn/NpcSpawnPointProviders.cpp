/*
 * Finds the place where each ordered creature appears. A pass starts with the facade's Prepare,
 * which has the providers gather their free points, and then each order goes to the first provider
 * that accepts it. The default and unique providers hand out points from the lists built in that
 * step, so the lists are only as fresh as the last Prepare. The pet provider keeps no list of its
 * own and borrows the unique provider's search for an injured dog.
 */
#include "ai/npc/spawn/NpcSpawnPointProviders.h"

#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "core/collections/ListExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>

namespace Ecs::Npc {

using ::Ecs::Games::CreatureSpawn;
using ::Ecs::Games::GameContextExtensions;
using ::Ecs::Structures::EStructureType;
using ::Ecs::Structures::StructureContextExtension;
using ::Zelk::Extensions::ListExtensions::Shuffle;

namespace {

// The first starting position the player stands on (it is occupied while the player is there).
StructureEntity* FindOccupiedStartingPosition(StructureContext& structures) {
    for (StructureEntity* point : GetEntitiesWithStructure(structures, EStructureType::StartingPosition)) {
        if (point->isOccupied()) return point;
    }
    // Null means no starting position is occupied; callers turn it into the empty point.
    return nullptr;
}

} // namespace

// --- NpcSpawnPointFacade ---

NpcSpawnPointFacade::NpcSpawnPointFacade(const NpcSpawnPointFacadeNeeds& needs) : Keeps(needs) {
    std::stable_sort(
        _providers.begin(), _providers.end(),
        [](const INpcSpawnPointProvider* a, const INpcSpawnPointProvider* b) { return a->Order() < b->Order(); });
}

void NpcSpawnPointFacade::Prepare() {
    for (INpcSpawnPointProvider* provider : _providers) provider->Prepare();
}

NpcSpawnPoint NpcSpawnPointFacade::FindSpawnPoint(const CreatureSpawn& spawn) {
    // The sorted order matters where two providers accept the same order: a unique order for the
    // dog suits both the pet provider and the unique one, and the pet provider gets it because 500
    // comes before 1000.
    for (INpcSpawnPointProvider* provider : _providers) {
        if (provider->Accepts(spawn)) return provider->GetPoint(spawn);
    }
    return EmptySpawnPoint();
}

// --- NpcDefaultSpawnPointProvider ---

NpcDefaultSpawnPointProvider::NpcDefaultSpawnPointProvider(const NpcDefaultSpawnPointProviderNeeds& needs)
    : Keeps(needs) {
    _points.reserve(10);
    _groupPoints.reserve(10);
}

void NpcDefaultSpawnPointProvider::Prepare() {
    _points.clear();
    _groupPoints.clear();
    for (StructureEntity* point : GetEntitiesWithStructure(_structures, EStructureType::NpcPosition)) {
        // A point holding an Npc waits for that named character.
        if (point->hasNpc() || point->isOccupied() || point->isBlocked()) continue;
        // The camera test runs only for a point that has a position, does not carry the ignore
        // flag, and is looked at after the splash has begun to hide. A point without a position is
        // therefore kept, whatever the camera shows.
        if (!point->isIgnoreCameraFrustumVisibility() && !_canIgnoreCamera && point->hasPosition() &&
            GameContextExtensions::IsVisibleBoundsForCamera(_game, point->position().Vector, BoundsSize)) {
            continue;
        }
        (point->hasSpawnGroup() ? _groupPoints : _points).push_back(point);
    }
    // GetPoint takes the first match in each list, so this shuffle is what varies the chosen point
    // from pass to pass.
    Shuffle(_points, _random);
    Shuffle(_groupPoints, _random);
}

// An order whose group has no acceptable point left falls back to the ungrouped points. Points of
// another group are not offered to it, even when nothing else is free.
NpcSpawnPoint NpcDefaultSpawnPointProvider::GetPoint(const CreatureSpawn& spawn) {
    for (StructureEntity* point : _groupPoints) {
        if (point->spawnGroup().Value == spawn.Group && IsOwnerTeamAccepted(*point, spawn))
            return Take(*point, _groupPoints);
    }
    for (StructureEntity* point : _points) {
        if (IsOwnerTeamAccepted(*point, spawn)) return Take(*point, _points);
    }
    return EmptySpawnPoint();
}

NpcSpawnPoint NpcDefaultSpawnPointProvider::Take(StructureEntity& point, std::vector<StructureEntity*>& list) {
    // A spawner's point serves every order it is asked for and stays free.
    if (point.hasSpawnNpcList()) return {&point, StructureContextExtension::GetSpawnPoint(point, 1.0f, _random)};
    return StructureContextExtension::GetPointAndRemoveFromAvailable(point, list, _random);
}

bool NpcDefaultSpawnPointProvider::IsOwnerTeamAccepted(const StructureEntity& point, const CreatureSpawn& spawn) {
    if (!point.hasOwnerTeam()) return true;
    const auto flags = static_cast<std::uint32_t>(point.ownerTeam().Flags);
    // No flags set means no restriction, so this must come before the mask test, which would
    // refuse any order with a team bit.
    if (flags == 0) return true;
    const auto team = static_cast<std::uint32_t>(spawn.Team);
    // With point flags 5, a team value of 4 gives 5 & 4 = 4 and is accepted, while 2 gives 0 and
    // is refused. A team value of 0 passes on any point.
    return (flags & team) == team;
}

// The flag goes from true to false and is not set back here. Points gathered before the change
// stay in the lists until the next Prepare tests them against the camera.
void NpcDefaultSpawnPointProvider::OnSplashStateChanged(Ui::ESplashState state) {
    // Until the cover starts to lift nobody sees the location, so any free point will do.
    if (state == Ui::ESplashState::HideBegin) _canIgnoreCamera = false;
}

void NpcDefaultSpawnPointProvider::Dispose() {
    _points.clear();
    _groupPoints.clear();
}

// --- NpcUniqueSpawnPointProvider ---

NpcUniqueSpawnPointProvider::NpcUniqueSpawnPointProvider(const NpcUniqueSpawnPointProviderNeeds& needs)
    : Keeps(needs) {}

void NpcUniqueSpawnPointProvider::Prepare() {
    _points.clear();
    for (StructureEntity* point : GetEntitiesWithStructure(_structures, EStructureType::NpcPosition)) {
        // Testing hasNpc here is what lets FindUnique read point->npc() without a check. Blocked
        // points and points in view are kept, unlike in the default provider.
        if (point->hasNpc() && !point->isOccupied()) _points.push_back(point);
    }
}

NpcSpawnPoint NpcUniqueSpawnPointProvider::TakeFree(StructureEntity& point) {
    return StructureContextExtension::GetPointAndRemoveFromAvailable(point, _points, _random);
}

NpcSpawnPoint NpcUniqueSpawnPointProvider::FindUnique(const CreatureSpawn& spawn) {
    // Followers are settled before the record is looked up, so a follower without a record still
    // gets a place.
    if (spawn.IsFollower) {
        StructureEntity* start = FindOccupiedStartingPosition(_structures);
        if (start == nullptr) return EmptySpawnPoint();
        // A starting position with a spawn list is served without going through the free list, so
        // several followers can be placed around it.
        if (start->hasSpawnNpcList()) return {start, StructureContextExtension::GetSpawnPoint(*start, 1.0f, _random)};
        return TakeFree(*start);
    }

    const NpcEntity* record = GetEntityWithNpcId(_records.Context(), spawn.Id);
    if (record == nullptr) return EmptySpawnPoint();

    // The point named by the record is looked for among the free reserved points only, and the id
    // it is reserved for is not compared. If it is taken or missing, the search goes on below by
    // id.
    if (record->hasWhereabouts() && !record->whereabouts().Point.empty()) {
        const std::string& name = record->whereabouts().Point;
        for (StructureEntity* point : _points) {
            if (point->hasName() && point->name().Value == name) return TakeFree(*point);
        }
    }
    for (StructureEntity* point : _points) {
        if (point->npc().Id == spawn.Id) return TakeFree(*point);
    }
    return EmptySpawnPoint();
}

// --- NpcPetPointProvider ---

bool NpcPetPointProvider::Accepts(const CreatureSpawn& spawn) { return spawn.Id == NpcIdConstant::Dog(); }

// The state comes from the dog's record, not from the order, so the same order leads to a
// different place once the state changes.
NpcSpawnPoint NpcPetPointProvider::GetPoint(const CreatureSpawn& spawn) {
    const NpcEntity* record = GetEntityWithNpcId(_records.Context(), NpcIdConstant::Dog());
    if (record == nullptr || !record->hasNpcState()) return EmptySpawnPoint();

    switch (record->npcState().Value) {
    case ENpcState::Stay:
        // Returns on its first pass: the loop is a way to take one structure held by the dog, and
        // with none the empty point follows.
        for (StructureEntity* home : GetEntitiesWithNpc(_structures, NpcIdConstant::Dog())) {
            return {home, StructureContextExtension::GetSpawnPoint(*home, StayRadius, _random)};
        }
        return EmptySpawnPoint();
    case ENpcState::Follow:
        if (StructureEntity* start = FindOccupiedStartingPosition(_structures))
            return {start, StructureContextExtension::GetSpawnPoint(*start, FollowRadius, _random)};
        return EmptySpawnPoint();
    case ENpcState::Injured:
        // Searches the list filled by the unique provider's own Prepare, as Prepare does nothing
        // here. That provider must have been prepared in the same pass, which the facade sees to
        // when both are bound.
        return _unique.FindUnique(spawn);
    default:
        return EmptySpawnPoint();
    }
}

} // namespace Ecs::Npc
