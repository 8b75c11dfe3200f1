/*
 * Moves the camera to a location when its house point on the world canvas is tapped. The collector
 * reacts to the clicked flag being added, Filter keeps house points only, and React clears the
 * flag after handling each one.
 */
#include "world/map/camera/HousePointClickSystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"
#include "world/map/camera/BuildingCameraModel.h"

namespace Ecs::Maps {

HousePointClickSystem::HousePointClickSystem(const HousePointClickSystemNeeds& needs, WorldCanvasContext& worldCanvas)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::Clicked(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool HousePointClickSystem::Filter(WorldCanvasEntity* entity) {
    // The type is checked for presence first, since elementType is read only where the component
    // exists.
    return entity->isClicked() && entity->hasElementType() &&
           entity->elementType().Value == WorldCanvas::EWorldCanvasUiType::HousePoint;
}

void HousePointClickSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* point : entities) {
        ToLocation(*point);
        // Cleared even when ToLocation gave up early; a flag left set could not be added again by
        // the next tap.
        point->isClicked(false);
    }
}

void HousePointClickSystem::ToLocation(WorldCanvasEntity& point) {
    if (!point.hasOwner()) return;
    const MapEntity* location = ::GetEntityWithId(_scene, point.owner().Id);
    if (location == nullptr || !location->hasPosition()) return;
    // Without the camera target there is nothing to move: the tap is only cleared.
    GameEntity* target = ::GetEntityWithName(_game, Building::Ui::BuildingCameraModel::Target);
    if (target == nullptr) return;
    target->ReplacePosition(location->position().Vector);
    // The refresh is forced because an idle camera would otherwise ignore the new target position;
    // it also ends a running glide, which would pull the target away again.
    _camera.Refresh(true);
}

} // namespace Ecs::Maps
