/*
 * Gives a building piece its collision and resource verdicts whenever one of them stands at
 * unchecked. Both systems collect on the same FailingReason component, but each filters on its own
 * field, so resetting one verdict does not rerun the other. The collision side snaps the piece,
 * then tests the building area, the octree and the scene's colliders, and stops at the first
 * failure. The resource side hands the piece's id to the resources checker and stores the answer.
 */
#include "world/building/placement/BuildingValiditySystems.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"
#include "services/logging/D.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/placement/OctreeExtensions.h"

#include <span>

namespace Ecs::Building {

namespace {

// Walks up the parents starting with the object itself, so the root counts as being under itself.
// A null object gives false.
bool IsUnder(const Platform::Engine::SceneObject* object, const Platform::Engine::SceneObject* root) {
    for (; object != nullptr; object = object->Parent())
        if (object == root) return true;
    return false;
}

} // namespace

CheckCollisionBuildingSystem::CheckCollisionBuildingSystem(const CheckCollisionBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::FailingReason())), Keeps(needs),
      _colliders(InitialSlots, nullptr) {}

// Only an unchecked piece passes, so the verdict that Judge writes does not make the piece
// eligible again.
bool CheckCollisionBuildingSystem::Filter(BuildingEntity* entity) {
    return entity->hasFailingReason() &&
           entity->failingReason().Collisions == EBuildingFailingReason::FailedDueNotCheckedYet;
}

void CheckCollisionBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) Judge(*piece);
}

void CheckCollisionBuildingSystem::Judge(BuildingEntity& piece) {
    // Snapping comes first because the tests below must measure the piece where it will finally
    // stand.
    OctreeExtensions::TryRoundPosition(_building, piece);
    if (!_building.hasBuildingSettings()) {
        // The plan gives the area when it loads; before that nothing may stand.
        D::Error("[CheckCollisionBuildingSystem]", "No building settings yet: the building area is unknown for",
                 piece.ToString());
        BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDuePosition,
                                                      EGroundMask::Air);
        return;
    }
    const Platform::Vector2Int area = _building.buildingSettings().Area;
    // The box is centred on the origin and its second value is half the size, with one unit added
    // to the area on x and z. An area of 20 by 30 gives halves of 10.5, 5 and 15.5, so x runs from
    // -10.5 to 10.5 and y from -5 to 5.
    const Platform::Bounds allowed{
        {}, Platform::Vector3{static_cast<float>(area.x) + 1.0f, 10.0f, static_cast<float>(area.y) + 1.0f} * 0.5f};
    const Platform::Bounds box = OctreeExtensions::GetBounds(piece);
    // The boxes are axis-aligned, so when both extreme corners lie inside, the whole piece does.
    if (!allowed.Contains(box.Min()) || !allowed.Contains(box.Max())) {
        BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDuePosition,
                                                      EGroundMask::Air);
        return;
    }
    if (!OctreeExtensions::CheckCollision(OctreeExtensions::OctreeOf(_building), piece)) {
        // A placement failure also reports a ground mask, taken from the first mask of the piece's
        // first bounds entry. Air stays when the component, the array or that entry's mask list is
        // missing or empty, which is why each level is tested before front() is called.
        EGroundMask needed = EGroundMask::Air;
        if (piece.hasBoundsMask() && piece.boundsMask().Array && !piece.boundsMask().Array->empty() &&
            !piece.boundsMask().Array->front().Mask.empty())
            needed = piece.boundsMask().Array->front().Mask.front().Mask;
        BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDuePlacement, needed);
        return;
    }
    // The physics query runs only for a piece that has passed the area and octree tests.
    BuildingExtensions::SetCollisionFailingReason(
        piece, HitsScene(piece) ? EBuildingFailingReason::FailedDueCollision : EBuildingFailingReason::Success,
        EGroundMask::Air);
}

bool CheckCollisionBuildingSystem::HitsScene(BuildingEntity& piece) {
    const Platform::Bounds box = OctreeExtensions::GetBounds(piece);
    // Lifting and shrinking the box keeps surfaces that merely touch from counting as hits. A
    // piece with half height 1.5 standing on 0 is tested from 0.08 to 3.02: its centre moves to
    // 1.55 and its half height becomes 1.47. A side half of 1.0 becomes 0.98, leaving a gap of
    // 0.02 on each side.
    const Platform::Vector3 centre = box.center + Platform::Vector3{0.0f, Raise, 0.0f};
    const Platform::Vector3 half = box.extents * Shrink;
    Platform::Physics::QueryOptions options;
    options.layerMask = _layers.GetMask({SceneLayer});
    // Every overlapping collider is seen: the buffer grows while the query finds more than it holds,
    // so the piece's own colliders cannot crowd out another's.
    Platform::Physics::QueryCount count;
    // With 8 slots and 11 colliders found, the buffer grows to 11 and the query runs again. The
    // larger buffer is kept for later pieces.
    while (true) {
        count = _physics.OverlapBox(centre, half, Platform::Quaternion::Identity(), std::span(_colliders), options);
        if (count.found <= _colliders.size()) break;
        _colliders.resize(count.found, nullptr);
    }
    // Without a view there is nothing to exclude, so any collider in the result counts as a hit.
    const Platform::Engine::SceneObject* view =
        piece.hasBehaviour() && piece.behaviour().Component ? &piece.behaviour().Component->Owner() : nullptr;
    bool hit = false;
    for (std::size_t i = 0; i < count.written && !hit; ++i) {
        Platform::Physics::ACollider* collider = _colliders[i];
        if (collider == nullptr) continue;
        if (view == nullptr || !IsUnder(&collider->Owner(), view)) hit = true;
    }
    // The buffer outlives the call, so the written slots are cleared to keep no pointers to
    // colliders that may be destroyed later. This needs its own loop because the one above stops
    // at the first hit.
    for (std::size_t i = 0; i < count.written; ++i) _colliders[i] = nullptr;
    return hit;
}

CheckResourcesBuildingSystem::CheckResourcesBuildingSystem(const CheckResourcesBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::FailingReason())), Keeps(needs) {}

// The id is required here because React reads it without a test of its own.
bool CheckResourcesBuildingSystem::Filter(BuildingEntity* entity) {
    return entity->hasFailingReason() && entity->hasBuildingId() &&
           entity->failingReason().Resources == EBuildingFailingReason::FailedDueNotCheckedYet;
}

void CheckResourcesBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities)
        BuildingExtensions::SetResourceFailingReason(*piece, _resources.Check(piece->buildingId().Value));
}

} // namespace Ecs::Building
