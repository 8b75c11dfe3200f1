/*
 * Copies the action settings made in the scene onto a structure entity, from which
 * ActionsContextExtensions later reads them to build and place that structure's actions.
 */
#include "world/structures/actions/ActionStructureBehaviour.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/plan/StructureTransforms.h"

namespace Ecs::Structures {

void ActionStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    entity.isIgnoreRotation(_isIgnoreRotation);
    entity.AddActionId(_actionId);
    entity.AddOffset(_offset);
    // A radius of 0 or less adds no component, and CreateAction then gives the action a radius of
    // 0.
    if (_radius > 0.0f) entity.AddRadius(_radius);
    entity.AddPointOfView(_pointOfView);
    // Without the flag no offset is added, so RecalculatePosition uses its own height of 2.5 and
    // not this field's default of 1.75.
    if (_hasIconPosition) entity.AddActionIconOffset(_iconPosition);
    // The point is set relative to the owner and stored in world space, using the owner's pose at
    // the moment of linking.
    if (_hasPointOfInterest) {
        entity.AddPointOfInterest(TransformPoint(LocalToWorld(Platform::Engine::PoseOf(Owner())), _pointOfInterest));
    }
    // Presence matters here, not just the value: RecalculatePosition skips the snap to the
    // walkable mesh for a structure that has this component.
    if (_actionRadius > 0.0f) entity.AddActionRadius(_actionRadius);
    if (_rotation > 0.0f) entity.AddRotationOffset(_rotation);
    entity.isVisibleActionIcon(_isVisibleActionIcon);
}

} // namespace Ecs::Structures
