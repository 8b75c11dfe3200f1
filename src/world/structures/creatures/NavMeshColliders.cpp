#include "world/structures/creatures/NavMeshColliders.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/Collider.h"
#include "services/logging/D.h"

namespace Ecs::Structures {

void NavMeshColliderStructureBehaviour::Link(StructureEntity& entity, StructureContext& /*context*/) {
    const Platform::Physics::ACollider* collider = _collider.Get();
    if (collider == nullptr) {
        D::Error("[NavMeshColliderStructureBehaviour]", "No collider is set on", Owner().Name());
        return;
    }
    entity.ReplaceUpdateNavmesh(collider->WorldBounds());
}

UpdateNavMeshCollidersSystem::UpdateNavMeshCollidersSystem(const UpdateNavMeshCollidersSystemNeeds& needs)
    : AReactiveSystem(needs._structure.CreateCollector(StructureMatcher::UpdateNavmesh())), Keeps(needs) {}

bool UpdateNavMeshCollidersSystem::Filter(StructureEntity* entity) { return entity->hasUpdateNavmesh(); }

void UpdateNavMeshCollidersSystem::Update(StructureEntity& entity) {
    if (Platform::Nav::NavigationService* service = _navigation.Service())
        service->UpdateGraphs(entity.updateNavmesh().Bounds);
}

void UpdateNavMeshCollidersSystem::OnLocationLoaded() {
    _isLocationLoaded = true;
    // Marks gathered so far are all updated here, so none is updated twice at the next tick.
    Clear();
    Platform::Ecs::Group<StructureEntity>& marked = _structure.GetGroup(StructureMatcher::UpdateNavmesh());
    for (StructureEntity* entity : marked.GetEntities(_buffer)) Update(*entity);
    _buffer.clear();
}

void UpdateNavMeshCollidersSystem::React(std::vector<StructureEntity*>& entities) {
    // What was marked before the end of loading is covered by OnLocationLoaded.
    if (!_isLocationLoaded) return;
    for (StructureEntity* entity : entities) Update(*entity);
}

void NavmeshGrapInitializer::OnPlanLoaded(PlanBehaviour& plan) {
    SharedEntity* player = _shared.Context().playerEntity();
    const std::string location =
        player != nullptr && player->hasCurrentLocation() ? player->currentLocation().Name.ToString() : std::string{};
    MapEntity* entity = location.empty() ? nullptr : GetEntityWithName(_map.Context(), location);
    if (entity == nullptr || !entity->hasPreset()) {
        D::Error("[NavmeshGrapInitializer]", "No map entity with a preset for the player's location '" + location +
                                                 "': no navigation graph is asked for");
        return;
    }
    // Until the graph keeper is written the plan holds none that takes the request, and the graph
    // stays the one read from the scene's walkable surfaces.
    if (auto* updater = dynamic_cast<INavmeshGraphUpdater*>(plan.NavmeshUpdater.Get()))
        updater->UpdateGraph(entity->preset().Name);
}

} // namespace Ecs::Structures
