#pragma once

// A tap on a home point moves the map's camera to the point's location at once.

#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Building::Ui {
class BuildingCameraModel;
}

namespace Ecs::Maps {

// What HousePointClickSystem keeps.
struct HousePointClickSystemNeeds {
    MapContext& _scene;
    GameContext& _game;
    Building::Ui::BuildingCameraModel& _camera;
};

// For each tapped home point: the camera target "BuildingTarget" takes the position of the scene's
// Map entity the point belongs to (its Owner), the camera follows it at once (clamped to the map),
// and the tap is cleared. A point whose owner is gone, or a scene without the target, only clears
// the tap.
class HousePointClickSystem final : public Ecs::AReactiveSystem<WorldCanvasEntity>,
                                    private Platform::Di::Keeps<HousePointClickSystemNeeds> {
public:
    HousePointClickSystem(const HousePointClickSystemNeeds& needs, WorldCanvasContext& worldCanvas);

protected:
    bool Filter(WorldCanvasEntity* entity) override;
    void React(std::vector<WorldCanvasEntity*>& entities) override;

private:
    void ToLocation(WorldCanvasEntity& point);
};

} // namespace Ecs::Maps
