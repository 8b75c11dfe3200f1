/*
 * Shows or hides the first player point of the world canvas on each Execute, depending on the
 * scene's current location and its incident.
 */
#include "world/map/scene/HidePlayerPointSystem.h"

#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <string>

namespace Ecs::Maps {

void HidePlayerPointMutantAttackAtBaseSystem::Execute() {
    const auto& points = GetEntitiesWithElementType(_worldCanvas, WorldCanvas::EWorldCanvasUiType::PlayerPoint);
    if (points.Empty()) return;
    WorldCanvasEntity* point = *points.begin();
    // Stays true without a current location too, so a point hidden earlier comes back.
    bool visible = true;
    const MapEntity* current = _scene.currentLocationEntity();
    if (current != nullptr && current->hasLocation() &&
        current->location().Name == Plan::LocationId(std::string(BaseLocation))) {
        visible = !current->hasIncident();
    }
    point->isVisible(visible);
}

} // namespace Ecs::Maps
