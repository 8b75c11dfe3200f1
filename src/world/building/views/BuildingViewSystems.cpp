/*
 * Carries entity changes over to what stands in the scene. Three reactive systems answer a change
 * of position, rotation or building state by updating the view, the linked structure or the visual
 * root. BuildingDestroySystem instead works through the pieces flagged as destroyed on each
 * Execute, so other code only has to set the flag. Taking a piece apart follows a fixed order:
 * placement octree, colliders and navigation graphs, view, remove commands, lists, then the
 * entity.
 */
#include "world/building/views/BuildingViewSystems.h"
#include "platform/core/Exception.h"

#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/Collider.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/OctreeExtensions.h"

#include <algorithm>
#include <exception>

namespace Ecs::Building {

namespace {

std::unique_ptr<Platform::Ecs::Collector<BuildingEntity>> PositionOrRotation(BuildingContext& building) {
    return building.CreateCollector(
        Platform::Ecs::Matcher().AnyOf({BuildingComponentsLookup::Position, BuildingComponentsLookup::Rotation}));
}

} // namespace

SynchronizeTransformSystem::SynchronizeTransformSystem(const SynchronizeTransformSystemNeeds& needs)
    : AReactiveSystem(PositionOrRotation(needs._building)), Keeps(needs) {}

// A change of either component wakes the system, but the view is moved only once both exist.
bool SynchronizeTransformSystem::Filter(BuildingEntity* entity) {
    return entity->hasBehaviour() && entity->hasPosition() && entity->hasRotation();
}

void SynchronizeTransformSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) BuildingExtensions::SynchronizeTransform(*piece);
}

SynchronizeStructureTransformSystem::SynchronizeStructureTransformSystem(
    const SynchronizeStructureTransformSystemNeeds& needs)
    : AReactiveSystem(PositionOrRotation(needs._building)), Keeps(needs) {}

bool SynchronizeStructureTransformSystem::Filter(BuildingEntity* entity) { return entity->hasStructureTarget(); }

void SynchronizeStructureTransformSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) {
        StructureEntity* structure = GetEntityWithId(_structure, piece->structureTarget().Id);
        // The link is an id, not a pointer, so the lookup may find nothing.
        if (structure == nullptr) continue;
        // Position and rotation are copied separately, so a piece with only one of them still
        // passes it on.
        if (piece->hasPosition()) structure->ReplacePosition(piece->position().Vector);
        if (piece->hasRotation()) structure->ReplaceRotation(piece->rotation().Angle);
    }
}

UpdateLocalPositionByStateSystem::UpdateLocalPositionByStateSystem(const UpdateLocalPositionByStateSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingState())), Keeps(needs) {}

bool UpdateLocalPositionByStateSystem::Filter(BuildingEntity* entity) {
    // A piece being destroyed keeps the offset it had.
    return entity->hasBuildingState() && entity->buildingState().Value != EBuildingState::Destroying &&
           entity->hasVisualRootTransform();
}

void UpdateLocalPositionByStateSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) {
        Platform::Engine::SceneObject* root = piece->visualRootTransform().Value.Get();
        if (root == nullptr) continue;
        const bool lifted = piece->buildingState().Value == EBuildingState::UnderConstruction;
        // The offset is set outright, not added, so repeated changes do not pile up, and leaving
        // construction puts the root back at zero.
        root->LocalPosition(lifted ? Platform::Vector3{0.0f, Lift, 0.0f} : Platform::Vector3{});
    }
}

BuildingDestroySystem::BuildingDestroySystem(const BuildingDestroySystemNeeds& needs)
    : Keeps(needs), _destroyed(needs._building.GetGroup(BuildingMatcher::Destroyed())) {
    _colliders.reserve(10);
}

// Widens the box beyond the piece, with a minimum for thin or empty bounds. A size of 2 by 3 by
// 0.2 becomes 6 by 6 by 3, and the result holds half of that, 3 by 3 by 1.5, around the given
// place. The centre of the bounds is not used.
Platform::Bounds BuildingDestroySystem::GraphBox(const Platform::Bounds& bounds, const Platform::Vector3& at) {
    const Platform::Vector3 size = bounds.Size();
    const Platform::Vector3 box{std::max(size.x, 1.0f) * 3.0f, std::max(size.y, 2.0f) * 2.0f,
                                std::max(size.z, 1.0f) * 3.0f};
    return {at, box * 0.5f};
}

void BuildingDestroySystem::Execute() {
    if (_destroyed.count() == 0) return;
    // Over a copy: taking a piece apart changes the group.
    for (BuildingEntity* piece : _destroyed.GetEntities(_buffer)) TakeApart(*piece);
    _buffer.clear();
}

void BuildingDestroySystem::TakeApart(BuildingEntity& piece) {
    // The buffer was filled before the loop, so the piece may have changed since, for example
    // through another piece's remove commands.
    if (!piece.isEnabled() || !piece.isDestroyed()) return;
    // A piece still placed is taken out first, so the placement octree never answers with it.
    if (_building.hasOctree() && _building.octree().Reference && _building.octree().Reference->Contains(&piece))
        OctreeExtensions::RemoveFromWorld(_building, piece);
    if (piece.hasBehaviour()) {
        if (Platform::Engine::ABehaviour* behaviour = piece.behaviour().Component.Get()) {
            Platform::Engine::SceneObject* view = &behaviour->Owner();
            if (piece.hasSnapshot()) {
                _colliders.clear();
                Platform::Physics::CollectColliders(*view, _colliders);
                // The view is destroyed only after the graph update, so its colliders are switched
                // off first to keep them out of it.
                for (Platform::Physics::ACollider* collider : _colliders) collider->enabled(false);
                _colliders.clear();
                if (Platform::Nav::NavigationService* service = _navigation.Service()) {
                    const Platform::Bounds bounds = piece.hasBounds() ? piece.bounds().Value : Platform::Bounds{};
                    // The place comes from the snapshot, since the piece's current position may
                    // have changed after it was applied.
                    service->UpdateGraphs(GraphBox(bounds, piece.snapshot().Value.Position));
                }
            }
            view->Destroy();
        }
    }
    // The commands run after the view is told to destroy itself but before the lists below are
    // emptied, so they can still read those.
    try {
        RunRemoveCommands(_commands, piece);
    } catch (const Platform::Exception&) {
        // Logged by the list; the piece is still taken apart so it is not tried again every tick.
    }
    if (piece.hasChildren()) piece.ReplaceChildren(std::vector<InstanceId>{});
    if (piece.hasRenderers()) piece.ReplaceRenderers(std::vector<RendererRef>{});
    if (piece.hasDynamicRenderers()) piece.ReplaceDynamicRenderers(std::vector<RendererRef>{});
    if (piece.hasPositions()) piece.ReplacePositions(std::vector<Platform::Vector3>{});
    // Comes last, because the steps above still read and replace the entity's components.
    piece.Destroy();
}

} // namespace Ecs::Building
