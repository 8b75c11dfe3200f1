/*
 * Places every map icon on the canvas when the camera has updated. CameraUpdate projects each
 * icon's anchor to canvas units, records whether it is off screen, then hides it, shows it or
 * holds it at the edge. The static helpers do the geometry from plain numbers and keep no state.
 */
#include "world/map/markers/MapIconRefreshPositionSystem.h"

#include "camera/CameraModel.h"
#include "ecs/Map/MapMatcher.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Maps {

namespace {

constexpr float RadiansToDegrees = 57.29578f;
constexpr float Moved = 0.01f;

// Runs for the icons on every camera update, so it calls SetActive only on a real change.
void SetActive(Platform::Engine::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

} // namespace

MapIconRefreshPositionSystem::MapIconRefreshPositionSystem(const MapIconRefreshPositionSystemNeeds& needs)
    : Keeps(needs), _icons(needs._map.GetGroup(MapMatcher::IconBehaviour())) {}

bool MapIconRefreshPositionSystem::IsVisibleRect(float x, float y, float w, float h, float canvasWidth,
                                                 float canvasHeight) {
    // (x, y) is the marker's centre. On a 1000 × 600 canvas a 40 × 40 marker shows for x between
    // -20 and 1020 and y between -20 and 550 (600 - 70 + 20), the ends left out.
    return -w / 2.0f < x && x < canvasWidth + w / 2.0f && -h / 2.0f < y && y < canvasHeight - TopBand + h / 2.0f;
}

float MapIconRefreshPositionSystem::Rotate(float x, float y, float clampedX, float clampedY) {
    // The vector runs from the true place to the held one. A place at (1100, 300) held at (1000,
    // 300) gives 180 - 90 = 90.
    return std::atan2(clampedY - y, clampedX - x) * RadiansToDegrees - 90.0f;
}

MapIconRefreshPositionSystem::EdgePlacement
MapIconRefreshPositionSystem::GetNonHideablePositionAndRotation(float x, float y, float canvasWidth,
                                                                float canvasHeight) {
    EdgePlacement placement;
    placement.Position.x = std::clamp(x, 0.0f, std::max(0.0f, canvasWidth));
    // std::clamp needs its upper bound to be no lower than the lower one; a canvas 50 high would
    // give -40 without the max.
    placement.Position.y = std::clamp(y, 0.0f, std::max(0.0f, canvasHeight - NonHideTopBand));
    // A marker that stayed put keeps angle 0; Rotate on two equal points would give -90.
    if (std::abs(placement.Position.x - x) > Moved || std::abs(placement.Position.y - y) > Moved) {
        placement.Angle = Rotate(x, y, placement.Position.x, placement.Position.y);
    }
    return placement;
}

void MapIconRefreshPositionSystem::CameraUpdate(const Platform::Rect& canvas) {
    const float width = canvas.width;
    const float height = canvas.height;
    for (MapEntity* entity : _icons.GetEntities(_buffer)) {
        // Placed only once it has its anchor point.
        if (!entity->hasIconBehaviour() || !entity->hasActionIconPosition()) continue;
        Platform::Engine::ABehaviour* view = entity->iconBehaviour().Component.Get();
        Platform::Ui::RectTransform* rect = entity->iconBehaviour().Transform.Get();
        if (view == nullptr) continue;
        const Platform::Vector3 viewport =
            _camera.GetScreenPositionAndVisibility(entity->actionIconPosition().Position).Position;
        const float x = width * viewport.x;
        const float y = height * viewport.y;
        // Without a rect the size is zero and the visibility test is on the bare point.
        const Platform::Rect size = rect != nullptr ? rect->GetRect() : Platform::Rect{};
        const bool visible = IsVisibleRect(x, y, size.width, size.height, width, height);
        // Written before the early exit below, so hidden icons carry the flag too.
        entity->isOutScreen(!visible);
        Platform::Engine::SceneObject& object = view->Owner();
        if (!entity->isNonHide() && !visible) {
            SetActive(object, false);
            continue;
        }
        // An on-screen icon whose entity is not Visible keeps its active state; nothing here
        // switches it off.
        if (entity->isVisible()) SetActive(object, true);
        Platform::Vector2 position{x, y};
        if (entity->isNonHide()) {
            const EdgePlacement edge = GetNonHideablePositionAndRotation(x, y, width, height);
            if (entity->isRotateIfOutScreen()) {
                // Set even when the angle is 0, which turns the icon upright again once it is back
                // inside.
                object.LocalRotation(Platform::Quaternion::AngleAxis(edge.Angle, {0.0f, 0.0f, 1.0f}));
            }
            position = edge.Position;
        }
        if (rect != nullptr) rect->AnchoredPosition(position);
    }
    _buffer.clear();
}

} // namespace Ecs::Maps
