/*
 * Moves and times the on-screen points of running trips, with one handler for the player's path
 * and one for a mutant attack, and a setter that shows or hides the points. The handlers receive a
 * position and a progress already worked out and write them to elements looked up by type in the
 * world canvas. The attack handler also moves a map entity and redraws the path's line from where
 * the attack now is.
 */
#include "world/map/paths/MapPointPositionUpdateHandlers.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/paths/MapPathRendererBehaviour.h"

#include <string>

namespace Ecs::Maps {

using WorldCanvas::EWorldCanvasUiType;

namespace {

// With a duration of 120 and a progress of 0.25 this gives 90; at progress 1 it gives 0.
float TimeLeft(std::int32_t duration, float progress) { return (1.0f - progress) * static_cast<float>(duration); }

} // namespace

void PlayerPointPositionUpdateHandler::UpdatePointPosition(MapEntity&, const Platform::Vector3& position,
                                                           std::int32_t duration, float progress) {
    for (WorldCanvasEntity* point : ::GetEntitiesWithElementType(_worldCanvas, EWorldCanvasUiType::PlayerPoint)) {
        point->ReplaceWorldPosition(position);
        point->ReplaceFloat(TimeLeft(duration, progress));
    }
}

void MutantAttackPositionUpdateHandler::UpdatePointPosition(MapEntity& path, const Platform::Vector3& position,
                                                            std::int32_t duration, float progress) {
    // The time left is written before the map point is looked up, so the early return below does
    // not stop the countdown.
    for (WorldCanvasEntity* point : ::GetEntitiesWithElementType(_worldCanvas, EWorldCanvasUiType::MutantAttackPoint)) {
        point->ReplaceFloat(TimeLeft(duration, progress));
    }
    // The attack is found by the location name in the path's departure, not by the path's own
    // name.
    const std::string& name = path.departure().Location.Value();
    MapEntity* attack = ::GetEntityWithName(_scene, name);
    if (attack == nullptr) {
        D::Error("[MutantAttackPositionUpdateHandler] No map point [" + name + "] to move along its path");
        return;
    }
    attack->ReplacePosition(position);
}

void MutantAttackPositionUpdateHandler::UpdatePathRenderer(MapEntity& path, const Platform::Vector3& position,
                                                           const Path& route) {
    // An empty route has no last point, and calling back() on it would be undefined.
    if (route.Points().empty()) return;
    // The new line runs from the current position to the route's last point and is filed under the
    // path's name.
    MapPathRendererBehaviour::Find(_scene).UpdatePath(path.name().Value,
                                                      _calculator.GetPath(position, route.Points().back()));
}

void MapPathSystemVisibilitySetter::ChangeVisible(MapEntity& path) {
    const EMapPointPathType type = path.mapPathType().Type;
    switch (type) {
    case EMapPointPathType::MutantAttack:
        if (WorldCanvasEntity* point = GetEntityByType(EWorldCanvasUiType::MutantAttackPoint))
            point->isVisible(!path.isComplete());
        return;
    case EMapPointPathType::Player:
        if (WorldCanvasEntity* point = GetEntityByType(EWorldCanvasUiType::PlayerPoint))
            point->ReplaceBoolean(!path.isComplete());
        return;
    }
    // Reached only by a type without a case above; a known type whose element is missing returns
    // quietly instead.
    throw Platform::Exception("Type '" + std::to_string(static_cast<int>(type)) + "' not found!");
}

WorldCanvasEntity* MapPathSystemVisibilitySetter::GetEntityByType(EWorldCanvasUiType type) {
    for (WorldCanvasEntity* element : ::GetEntitiesWithElementType(_worldCanvas, type)) return element;
    return nullptr;
}

} // namespace Ecs::Maps
