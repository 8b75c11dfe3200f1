#include "world/structures/signals/location/OptimalExitFinder.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/physics/Collider.h"

#include <limits>

namespace Ecs::Structures {

OptimalExitFinder::OptimalExitFinder(const OptimalExitFinderNeeds& needs) : Keeps(needs) { _exits.reserve(5); }

void OptimalExitFinder::OnLocationLoaded() {
    _exits.clear();
    for (StructureEntity* exit : GetEntitiesWithStructure(_structures, EStructureType::Exit)) {
        _exits.push_back({exit->hasName() ? exit->name().Value : std::string(),
                          exit->hasCollider() ? exit->collider().Component : Ecs::Games::ColliderRef{}});
    }
}

Platform::Vector3 OptimalExitFinder::FindOptimalExit(GameEntity& creature) {
    float best = std::numeric_limits<float>::max();
    Platform::Vector3 answer;
    SharedEntity* player = _shared.Context().playerEntity();
    const Plan::LocationId location =
        player != nullptr && player->hasCurrentLocation() ? player->currentLocation().Name : Plan::LocationId();
    const Platform::Vector3 start = creature.hasPosition() ? creature.position().Vector : Platform::Vector3{};
    const InstanceId room = creature.hasCoordinate() ? creature.coordinate().Current : InstanceId::None();
    for (const Exit& exit : _exits) {
        const LocationPath path =
            _locationPathfinder.GetPath(start, room, {exit.Name, location, Ecs::Shared::EAddressType::Structure});
        if (path.Cost < 0.0f || !(path.Cost < best)) continue;
        Platform::Physics::ACollider* collider = exit.Collider.Get();
        if (collider == nullptr) continue;
        best = path.Cost;
        answer = collider->WorldBounds().center;
    }
    return answer;
}

} // namespace Ecs::Structures
