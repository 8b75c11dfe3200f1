/*
 * Turns templates and plain boxes into building entities and keeps the linked parts of a piece in
 * step: its state, its two verdicts, its view's transform and its place in the octree. A templated
 * piece gets its view first and its entity last, while a fixed piece is made complete and has no
 * view. Nothing is held between calls here; what lasts sits in the BuildingContext or on the
 * entity. The verdict writers replace one component as a whole, so those that judge only one half
 * must carry the other half over.
 */
#include "world/building/placement/BuildingExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "world/building/keys/BuildingPositionElement.h"
#include "world/building/keys/BuildingReferences.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/building/keys/EBuildingSource.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/views/BuildingPrefabBehaviour.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace Ecs::Building {

namespace {

Platform::Quaternion AboutVertical(float angle) { return Platform::Quaternion::AngleAxis(angle, {0.0f, 1.0f, 0.0f}); }

} // namespace

// Turns the forward axis and measures its heading on the horizontal plane, so tilt drops out.
// atan2 gives -180 to 180 and negatives are shifted up: a forward axis turned to (-1, 0, 0)
// measures -90 and returns 270.
float BuildingExtensions::VerticalAngle(const Platform::Quaternion& rotation) {
    const Platform::Vector3 forward = rotation * Platform::Vector3{0.0f, 0.0f, 1.0f};
    float angle = std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float>;
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

BuildingEntity& BuildingExtensions::Create(BuildingContext& context, const Platform::Di::ObjectTemplate& prefab,
                                           Platform::Engine::SceneObject& parent, const std::string& viewName,
                                           const Platform::Vector3& position, float angle) {
    // An empty template is refused before the child object is created, so there is nothing to
    // undo.
    if (!prefab) throw Platform::Exception("[BuildingExtensions] No template given for the view '" + viewName + "'");
    Platform::Engine::SceneObject& view = parent.CreateChild(viewName);
    IEcsBuilding* building = nullptr;
    // The child already hangs under parent here, so a throw from the template or from posing it
    // must destroy the child before the exception goes on, or a half-built view would stay in the
    // scene.
    try {
        prefab(view);
        Platform::Engine::SetWorldPosition(view, position);
        Platform::Engine::SetWorldRotation(view, AboutVertical(angle));
        // Looked up only after the template has run, since the child starts out bare and the
        // template is what fills it.
        building = view.GetBehaviour<IEcsBuilding>();
    } catch (...) {
        view.Destroy();
        throw;
    }
    if (building == nullptr) {
        view.Destroy();
        throw Platform::Exception("[BuildingExtensions] The template of '" + viewName + "' has no building behaviour",
                                  "Give the template's root a BuildingPrefabBehaviour.");
    }
    BuildingEntity& entity = *context.CreateEntity();
    // The id goes on before Build, so the behaviour that fills the entity can already read it.
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    building->Build(entity);
    // Set after Build and with Replace, so these starting values win over whatever Build may have
    // written.
    entity.ReplaceBuildingState(EBuildingState::UnderConstruction);
    entity.ReplaceFailingReason(EBuildingFailingReason::FailedDueNotCheckedYet,
                                EBuildingFailingReason::FailedDueNotCheckedYet, EGroundMask::Air);
    entity.isDisplaceable(true);
    return entity;
}

BuildingEntity& BuildingExtensions::CreateUnselectable(BuildingContext& context, const std::string& name,
                                                       const Platform::Bounds& box, EGroundMask ground) {
    BuildingEntity& entity = *context.CreateEntity();
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddPosition(box.center);
    entity.AddRotation(0.0f);
    entity.AddBounds(box);
    // An empty expression list rather than a null pointer, so a reader can follow the pointer.
    entity.AddBoundsMask(std::make_shared<std::vector<BoundsMaskExpressionNode>>());
    entity.AddName(name);
    entity.AddBuildingConstruction(EBuildingConstruction::Earth);
    entity.isUnselectable(true);
    entity.AddGroundMask(ground);
    entity.AddSurfaceOffset(FixedSurfaceOffset);
    // Skips the UnderConstruction stage that Create starts with; no failing reason is added
    // either, so code that reads one must test for it first.
    entity.AddBuildingState(EBuildingState::Complete);
    entity.AddBuildingSource(EBuildingSource::Complete);
    // Entered under its box as given (not moved by its position); the octree retains it like any piece.
    if (context.hasOctree() && context.octree().Reference) {
        // Both tests are needed before this: the component can exist while its pointer is empty.
        BuildingOctree& octree = *context.octree().Reference;
        octree.Add(&entity, box);
        octree.Retain(entity);
    }
    return entity;
}

BuildingEntity& BuildingExtensions::CreateEarth(BuildingContext& context) {
    // The second triple holds half sizes, so the top lies at -1.05 + 1 = -0.05 and
    // FixedSurfaceOffset brings a resting piece back to 0. Change the centre, the height or the
    // offset only together.
    return CreateUnselectable(context, EarthName, Platform::Bounds{{0.0f, -1.05f, 0.0f}, {50.0f, 1.0f, 50.0f}},
                              EGroundMask::Ground);
}

BuildingEntity* BuildingExtensions::GetFirstBuilding(BuildingContext& context, const BuildingId& id) {
    // Returns on the first pass; an id without pieces never enters the loop and falls through to
    // null.
    for (BuildingEntity* entity : GetEntitiesWithBuildingId(context, id)) return entity;
    return nullptr;
}

// Null has two causes: the piece has no behaviour, as with one from CreateUnselectable, or its
// behaviour reference no longer resolves. Callers treat both as having no view.
Platform::Engine::SceneObject* BuildingExtensions::ViewOf(BuildingEntity& entity) {
    if (!entity.hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* behaviour = entity.behaviour().Component.Get();
    return behaviour != nullptr ? &behaviour->Owner() : nullptr;
}

void BuildingExtensions::StorePosition(BuildingContext& context, const BuildingId& id,
                                       const Platform::Vector3& position, float angle) {
    if (!context.hasBuildingsPreviousPosition()) {
        Platform::InsertionOrderedMap<BuildingId, BuildingPositionElementRef> positions;
        positions.Insert(id, std::make_shared<BuildingPositionElement>(id, position, angle));
        context.SetBuildingsPreviousPosition(positions);
        return;
    }
    // Bound by reference, so the edits below reach the stored map and not a copy.
    auto& positions = context.buildingsPreviousPosition().Positions;
    // A key may be present with an empty pointer; that case falls through to Set, which gives it a
    // new element.
    if (BuildingPositionElementRef* found = positions.Find(id); found != nullptr && *found) {
        (*found)->Position = position;
        (*found)->Angle = angle;
        return;
    }
    positions.Set(id, std::make_shared<BuildingPositionElement>(id, position, angle));
}

void BuildingExtensions::ApplyNoCheck(BuildingContext& context, BuildingEntity& piece) {
    piece.ReplaceBuildingState(EBuildingState::Complete);
    piece.ReplaceBuildingSource(EBuildingSource::Complete);
    SetFailingReason(piece, EBuildingFailingReason::Success);
    // A piece without a position or rotation is recorded at the origin with angle 0.
    const Platform::Vector3 position = piece.hasPosition() ? piece.position().Vector : Platform::Vector3{};
    const float angle = piece.hasRotation() ? piece.rotation().Angle : 0.0f;
    piece.ReplaceSnapshot(BuildingSnapshot{position, angle});
    // Only the rotation is written; unlike SynchronizeTransform, this leaves the view's position
    // as it is.
    if (Platform::Engine::SceneObject* view = ViewOf(piece))
        Platform::Engine::SetWorldRotation(*view, AboutVertical(angle));
    // Comes last, so the piece enters the world with its state, verdicts and snapshot already
    // final.
    OctreeExtensions::AddToWorld(context, piece);
}

void BuildingExtensions::SetFailingReason(BuildingEntity& piece, EBuildingFailingReason reason) {
    piece.ReplaceFailingReason(reason, reason, EGroundMask::Air);
}

void BuildingExtensions::SetCollisionFailingReason(BuildingEntity& piece, EBuildingFailingReason reason,
                                                   EGroundMask mask) {
    // Read before the Replace below, which overwrites the whole component and would lose the
    // resource verdict.
    const EBuildingFailingReason resources =
        piece.hasFailingReason() ? piece.failingReason().Resources : EBuildingFailingReason::FailedDueNotCheckedYet;
    piece.ReplaceFailingReason(reason, resources, mask);
}

void BuildingExtensions::SetResourceFailingReason(BuildingEntity& piece, EBuildingFailingReason reason) {
    // Tested once, ahead of the Replace, for both values to be kept. A piece with collision
    // verdict Success and mask Ground keeps both, and only its resource verdict changes.
    const bool had = piece.hasFailingReason();
    const EBuildingFailingReason collisions =
        had ? piece.failingReason().Collisions : EBuildingFailingReason::FailedDueNotCheckedYet;
    const EGroundMask mask = had ? piece.failingReason().Mask : EGroundMask::Air;
    piece.ReplaceFailingReason(collisions, reason, mask);
}

BuildingEntity& BuildingExtensions::SynchronizeTransform(BuildingEntity& entity) {
    if (Platform::Engine::SceneObject* view = ViewOf(entity)) {
        // Each half is guarded on its own, so a piece with only one of the two components moves or
        // turns its view and leaves the rest alone.
        if (entity.hasPosition()) Platform::Engine::SetWorldPosition(*view, entity.position().Vector);
        if (entity.hasRotation()) Platform::Engine::SetWorldRotation(*view, AboutVertical(entity.rotation().Angle));
    }
    return entity;
}

} // namespace Ecs::Building
