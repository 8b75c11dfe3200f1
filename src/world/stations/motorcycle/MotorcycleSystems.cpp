/*
 * Marks motorcycle stations as built while the shared motorcycle flag is true, and places a
 * motorcycle when a location other than the base or the city loads. Two reactive systems cover
 * both orders of events: one starts from the flag and walks the stations that exist, the other
 * starts from a new station and reads the flag. Both end in SetMotorcycleBuilt. The spawn system
 * runs its work as a task, because the builder has to be awaited before the spot's rotation can be
 * copied.
 */
#include "world/stations/motorcycle/MotorcycleSystems.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/tasks/Task.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/plan/StructureBuilder.h"

#include <exception>
#include <string>

namespace Stations {

namespace {

constexpr const char* Tag = "[SpawnMotorcycleSystem]";

// Without a motorcycle entity the answer is false, the same as for a flag that is false.
bool Owned(SharedContext& shared) {
    const SharedEntity* motorcycle = shared.motorcycleEntity();
    return motorcycle != nullptr && motorcycle->motorcycle().Value;
}

bool IsMotorcycle(const StructureEntity& structure) {
    return structure.hasStationType() && structure.stationType().Type == EStationType::Motorcycle;
}

} // namespace

void SetMotorcycleBuilt(StructureEntity& station) {
    station.isBuilt(true);
    station.ReplaceStationLevel(1);
}

SetMotorcycleBuiltSystem::SetMotorcycleBuiltSystem(const SetMotorcycleBuiltSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Motorcycle())), Keeps(needs) {}

// A flag that is false is dropped here, so losing the motorcycle leaves built stations as they
// are.
bool SetMotorcycleBuiltSystem::Filter(SharedEntity* entity) {
    return entity->hasMotorcycle() && entity->motorcycle().Value;
}

// The collected entities serve only as the signal. The stations come from the group, which reaches
// those made before the flag was set.
void SetMotorcycleBuiltSystem::React(std::vector<SharedEntity*>&) {
    for (StructureEntity* station : _structures.GetGroup(StructureMatcher::StationType()).GetEntities()) {
        if (IsMotorcycle(*station)) SetMotorcycleBuilt(*station);
    }
}

MotorcycleCreatedSetLevelSystem::MotorcycleCreatedSetLevelSystem(const MotorcycleCreatedSetLevelSystemNeeds& needs,
                                                                 StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::StationType())), Keeps(needs) {}

// Skipping built stations keeps a level above 1 from being put back to 1 here.
bool MotorcycleCreatedSetLevelSystem::Filter(StructureEntity* entity) {
    return IsMotorcycle(*entity) && !entity->isBuilt();
}

void MotorcycleCreatedSetLevelSystem::React(std::vector<StructureEntity*>& entities) {
    // Stations dropped here are not lost: SetMotorcycleBuiltSystem finds them through the group
    // once the flag turns true.
    if (!Owned(_shared.Context())) return;
    for (StructureEntity* station : entities) SetMotorcycleBuilt(*station);
}

void SpawnMotorcycleSystem::OnLocationLoaded() {
    _spawn = Spawn();
    _spawn.Own(_lifetime.Token());
    _spawn.OnFailed([](std::exception_ptr error) {
        if (error)
            D::Error(Tag, "The motorcycle was not placed: " + Platform::Tasks::DescribeException(error));
        else
            D::Error(Tag, "The motorcycle was not placed");
    });
}

Platform::Tasks::Task<> SpawnMotorcycleSystem::Spawn() {
    SharedContext& shared = _shared.Context();
    if (!Owned(shared)) co_return;
    const Plan::LocationId location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(shared);
    if (location.Value() == Ecs::Databases::LocationName::Base ||
        location.Value() == Ecs::Databases::LocationName::City)
        co_return;
    StructureEntity* spot = GetEntityWithName(_structures, MotorcyclePositionName);
    if (spot == nullptr) co_return;
    // The id is kept across the wait below, because the spot pointer may no longer be valid after
    // it.
    const InstanceId spotId = spot->id().Value;
    const Platform::Vector3 position = spot->hasPosition() ? spot->position().Vector : Platform::Vector3{};
    StructureEntity* built = co_await _builder.Instantiate(spotId, MotorcycleStationId, MotorcycleStationId, position);
    // Looked up again: the spot may have gone while the motorcycle was made.
    spot = GetEntityWithId(_structures, spotId);
    // If only the spot is gone, the motorcycle stays placed, without the spot's rotation.
    if (built == nullptr || spot == nullptr) {
        D::Error(Tag, "The motorcycle or its spot is gone once made; its rotation is left");
        co_return;
    }
    if (spot->hasRotation()) built->ReplaceRotation(spot->rotation().Angle);
}

} // namespace Stations
