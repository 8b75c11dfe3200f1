/*
 * Ties a location's scene object to its Map entity. Linking sets the entity's visibility from its
 * point type, registers this behaviour as listener, applies the visibility once and hands the
 * entity on to the children. Later changes arrive through the two callbacks, which pass them to
 * the location panel's marker and to the behaviour's own object.
 */
#include "world/map/markers/MapLocationBehaviour.h"

#include "ecs/Map/MapEntity.h"
#include "platform/engine/WorldPose.h"
#include "world/map/BuildingMapElement.h"

namespace Ecs::Maps {

void MapLocationBehaviour::Link(MapEntity& entity) {
    entity.isVisible(entity.hasMapPointType() && entity.mapPointType().Type == EMapPointType::Location);
    entity.ReplaceOnVisibleChangedListener(this);
    entity.ReplaceOnPositionChangedListener(this);
    // Another behaviour may have replaced this one as the entity's listener by then, so the
    // release removes a listener only while it still refers to this object.
    _linked.Watch(entity, [this](MapEntity& linked) {
        if (linked.hasOnVisibleChangedListener() && linked.onVisibleChangedListener().Reference == this) {
            linked.RemoveOnVisibleChangedListener();
        }
        if (linked.hasOnPositionChangedListener() && linked.onPositionChangedListener().Reference == this) {
            linked.RemoveOnPositionChangedListener();
        }
    });
    // The visibility was written before the listeners were attached, so it is applied by hand
    // here.
    OnVisibleChanged(entity);
    for (const auto& slot : _children) {
        if (AMapChildBehaviour* child = slot.Get()) child->Link(entity);
    }
}

void MapLocationBehaviour::OnVisibleChanged(MapEntity& entity) {
    if (entity.hasLocationPanel() && !entity.isVisible()) {
        if (BuildingMapElement* marker = entity.locationPanel().Reference.Get()) marker->Clear();
    }
    if (Owner().ActiveSelf() != entity.isVisible()) Owner().SetActive(entity.isVisible());
}

void MapLocationBehaviour::OnPositionChanged(MapEntity& entity) {
    // A removed position leaves everything where it is.
    if (!entity.hasPosition()) return;
    const Platform::Vector3 position = entity.position().Vector;
    if (entity.hasLocationPanel()) {
        if (BuildingMapElement* marker = entity.locationPanel().Reference.Get()) marker->SetPosition(position);
    }
    if (entity.hasActionIconPosition()) entity.ReplaceActionIconPosition(position);
    Platform::Engine::SetWorldPosition(Owner(), position);
}

} // namespace Ecs::Maps
