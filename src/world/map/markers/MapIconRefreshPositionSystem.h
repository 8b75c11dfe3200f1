#pragma once

// The placement of the map's markers on the screen after every camera update: a marker is shown
// while any part of it lies inside the canvas (except a band at the top); a marker that must not
// hide is held at the edge instead, turned towards its place when asked.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Vector2.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"

#include <vector>

namespace Behaviours {
class CameraModel;
}

namespace Ecs::Maps {

// What MapIconRefreshPositionSystem keeps.
struct MapIconRefreshPositionSystemNeeds {
    MapContext& _map;
    Behaviours::CameraModel& _camera;
};

class MapIconRefreshPositionSystem final : public WorldCanvas::ICameraUpdatedListener,
                                           private Platform::Di::Keeps<MapIconRefreshPositionSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<WorldCanvas::ICameraUpdatedListener>;

    // The band at the top of the canvas in which a marker counts as hidden, and the one a marker
    // held at the edge keeps clear of.
    static constexpr float TopBand = 70.0f;
    static constexpr float NonHideTopBand = 90.0f;

    struct EdgePlacement {
        Platform::Vector2 Position;
        float Angle = 0.0f;
    };

    explicit MapIconRefreshPositionSystem(const MapIconRefreshPositionSystemNeeds& needs);

    void CameraUpdate(const Platform::Rect& canvas) override;

    // A w × h marker at (x, y) on a W × H canvas shows some part of itself below the top band.
    static bool IsVisibleRect(float x, float y, float w, float h, float canvasWidth, float canvasHeight);
    // The point clamped into the canvas (below the top band), and the angle that turns the marker
    // towards its place when the clamp moved it.
    static EdgePlacement GetNonHideablePositionAndRotation(float x, float y, float canvasWidth, float canvasHeight);
    // Degrees, 0 pointing up.
    static float Rotate(float x, float y, float clampedX, float clampedY);

private:
    Platform::Ecs::Group<MapEntity>& _icons;
    std::vector<MapEntity*> _buffer;
};

} // namespace Ecs::Maps
