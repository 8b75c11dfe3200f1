/*
 * Carries a world point to a placed and turned object in steps that pass data on through the
 * element's components. Execute copies the owner's position into WorldPosition;
 * ApplyPositionSystem turns that into Position and the on-screen flag; UpdateRotatableObjectSystem
 * reads both, overwrites Position with the clamped point and writes Rotation; the two Ui systems
 * copy the results to the linked objects. The camera passes need that order, since a clamp ahead
 * of the projection would work on the previous update's values.
 */
#include "ui/hud/worldcanvas/WorldCanvasPositionSystems.h"

#include "camera/CameraModel.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Ecs::WorldCanvas {

namespace {

// Tells a missing owner, {false, null}, from one without a position, {true, null}. The pointer
// refers to the owner's own component, not to a copy, so it is meant for use at once.
template <class TEntity, class TContext>
SynchronizePositionSystem::Found PositionIn(TContext& context, const InstanceId& id) {
    const TEntity* owner = GetEntityWithId(context, id);
    if (owner == nullptr) return {};
    return {true, owner->hasPosition() ? &owner->position().Vector : nullptr};
}

// Behind the camera a coordinate may be infinite (on the camera's plane) or undefined (at the
// camera's own point); it is held far off screen, or at the centre, so nothing downstream sees a NaN.
float Finite(float value) {
    // Tested before the clamp, because std::clamp hands a NaN back unchanged.
    if (std::isnan(value)) return 0.5f;
    constexpr float Far = 1.0e4f;
    // Infinity becomes 10000 screens with its sign, which stays finite when multiplied by the
    // canvas size.
    return std::clamp(value, -Far, Far);
}

// The direction from the screen's centre to a projection behind the camera, whichever of its
// coordinates are infinite or undefined.
Platform::Vector2 FromCentre(const Platform::Vector3& viewport) {
    // A NaN axis gives no direction and counts as 0; with both NaN the result is (0, 0), which
    // Placement treats as straight behind.
    float dx = std::isnan(viewport.x) ? 0.0f : viewport.x - 0.5f;
    float dy = std::isnan(viewport.y) ? 0.0f : viewport.y - 0.5f;
    if (std::isinf(dx) || std::isinf(dy)) {
        // An infinite axis outweighs a finite one: (inf, 0.7) gives (1, 0). Left infinite, it
        // would make Placement's scale 0, and infinity times 0 is NaN.
        dx = std::isinf(dx) ? std::copysign(1.0f, dx) : 0.0f;
        dy = std::isinf(dy) ? std::copysign(1.0f, dy) : 0.0f;
    }
    return {dx, dy};
}

} // namespace

// ---- SynchronizePositionSystem

SynchronizePositionSystem::SynchronizePositionSystem(const SynchronizePositionSystemNeeds& needs,
                                                     WorldCanvasContext& worldCanvas)
    : Keeps(needs), _owned(worldCanvas.GetGroup(WorldCanvasMatcher::Owner())) {
    // Room set aside up front, not a limit: the vector grows when the group holds more.
    _buffer.reserve(PassCapacity);
}

SynchronizePositionSystem::Found SynchronizePositionSystem::OwnerPosition(const WorldCanvasEntity& element) const {
    const InstanceId& id = element.owner().Id;
    switch (element.context().Value) {
    case EEcsContext::Game:
        return PositionIn<GameEntity>(_game, id);
    case EEcsContext::Structure:
        return PositionIn<StructureEntity>(_structures, id);
    case EEcsContext::Actions:
        return PositionIn<ActionsEntity>(_actions, id);
    case EEcsContext::Map:
        return PositionIn<MapEntity>(_map, id);
    }
    // A context value without a case above ends here as "does not exist", so Execute hides the
    // element and removes its Owner.
    return {};
}

void SynchronizePositionSystem::Execute() {
    for (WorldCanvasEntity* element : _owned.GetEntities(_buffer)) {
        // An element that names no context is not followed (nor taken for orphaned).
        if (!element->hasOwner() || !element->hasContext()) continue;
        const Found owner = OwnerPosition(*element);
        if (!owner.exists) {
            element->isVisible(false);
            // Later frames no longer look this element up. The loop walks the copied list, so the
            // group may change under it.
            element->RemoveOwner();
            continue;
        }
        // Every frame, moved or not.
        if (owner.position != nullptr) element->ReplaceWorldPosition(*owner.position);
    }
    // Leaves no pointers to elements that may be destroyed before the next pass; clear() keeps the
    // capacity.
    _buffer.clear();
}

// ---- ApplyPositionSystem

ApplyPositionSystem::ApplyPositionSystem(const ApplyPositionSystemNeeds& needs, WorldCanvasContext& worldCanvas)
    : Keeps(needs), _elements(worldCanvas.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {WorldCanvasComponentsLookup::WorldPosition, WorldCanvasComponentsLookup::Visible}))) {
    _buffer.reserve(PassCapacity);
}

bool ApplyPositionSystem::IsOnScreen(const Platform::Vector3& viewport) {
    // Depth has to be tested as well, since a mirrored point behind the camera can land inside the
    // screen: (0.5, 0.5, -3) is not on screen.
    return viewport.z > 0.0f && Behaviours::CameraModel::IsVisible(viewport);
}

Platform::Vector3 ApplyPositionSystem::Placement(const Platform::Vector3& viewport, bool rotatable) {
    if (viewport.z > 0.0f) return viewport;
    if (!rotatable) return {Finite(viewport.x), Finite(viewport.y), viewport.z};
    // Behind the camera the projection comes out mirrored through the centre: mirrored back, and
    // pushed beyond the border along its direction, so that the arrow stands at the edge that
    // faces the point. A point straight behind is shown below.
    Platform::Vector2 direction = FromCentre(viewport);
    direction = {-direction.x, -direction.y};
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    if (reach == 0.0f) direction = {0.0f, -1.0f};
    // Stretches the longer axis to BehindReach and keeps the proportion: (0.7, 0.6, -5) gives
    // direction (-0.2, -0.1), reach 0.2, scale 50 and the result (-9.5, -4.5). With reach 0 the
    // divisor is 1 and the result (0.5, -9.5).
    const float scale = BehindReach / (reach == 0.0f ? 1.0f : reach);
    return {0.5f + direction.x * scale, 0.5f + direction.y * scale, viewport.z};
}

void ApplyPositionSystem::CameraUpdate(const Platform::Rect& canvas) {
    for (WorldCanvasEntity* element : _elements.GetEntities(_buffer)) {
        if (!element->hasWorldPosition() || !element->isVisible()) continue;
        Platform::Vector3 point = element->worldPosition().Vector;
        // Added in world space, before the projection, whereas the canvas offset below is added
        // after it and so does not depend on the camera.
        if (element->hasOffset()) point += element->offset().Vector;
        const Platform::Vector3 viewport = _camera.ToScreen(point);
        element->isOnScreen(IsOnScreen(viewport));
        const Platform::Vector3 placed = Placement(viewport, element->isRotatable());
        const Platform::Vector2 uiOffset = element->hasUiOffset() ? element->uiOffset().Vector : Platform::Vector2{};
        // Viewport fractions become canvas units: on a 1920 by 1080 canvas (0.25, 0.5) with a
        // canvas offset of (0, 20) gives (480, 560).
        element->ReplacePosition(
            Platform::Vector3{canvas.width * placed.x + uiOffset.x, canvas.height * placed.y + uiOffset.y, 0.0f});
    }
    _buffer.clear();
}

// ---- UpdateRotatableObjectSystem

UpdateRotatableObjectSystem::UpdateRotatableObjectSystem(WorldCanvasContext& worldCanvas)
    : _elements(worldCanvas.GetGroup(Platform::Ecs::Matcher().AllOf({WorldCanvasComponentsLookup::WorldPosition,
                                                                     WorldCanvasComponentsLookup::Visible,
                                                                     WorldCanvasComponentsLookup::Rotatable}))) {
    _buffer.reserve(PassCapacity);
}

float UpdateRotatableObjectSystem::Rotate(float x1, float y1, float x2, float y2) {
    // atan2 measures from the x axis, while an unturned arrow points up, hence the 90 degrees
    // less. From (2500, 500) to (1920, 500) atan2 gives 180, so the result is 90: a quarter turn
    // to the left.
    return std::atan2(y2 - y1, x2 - x1) * Degrees - 90.0f;
}

void UpdateRotatableObjectSystem::CameraUpdate(const Platform::Rect& canvas) {
    for (WorldCanvasEntity* element : _elements.GetEntities(_buffer)) {
        if (!element->isVisible() || !element->isRotatable()) continue;
        // Written for on-screen elements too, so an arrow that comes back into view loses its old
        // angle.
        float angle = 0.0f;
        if (!element->isOnScreen() && element->hasPosition()) {
            const Platform::Vector3& position = element->position().Vector;
            // Copied out before ReplacePosition below, because position refers to the component
            // being replaced.
            const float x = position.x;
            const float y = position.y;
            const float clampedX = std::clamp(x, 0.0f, canvas.width);
            // The max keeps the upper bound from falling below 0, which std::clamp does not allow.
            // A canvas 1080 high gives a range of 0 to 990.
            const float clampedY = std::clamp(y, 0.0f, std::max(0.0f, canvas.height - TopBand));
            if (std::abs(clampedX - x) > Tolerance || std::abs(clampedY - y) > Tolerance) {
                // The angle needs the unclamped point. (-18240, -4860) is clamped to (0, 0) and
                // gives about 14.9 - 90 = -75.1 degrees, pointing up and right into the screen.
                angle = Rotate(x, y, clampedX, clampedY);
            }
            element->ReplacePosition(Platform::Vector3{clampedX, clampedY, 0.0f});
        }
        element->ReplaceRotation(angle);
    }
    _buffer.clear();
}

// ---- SynchronizeUiPositionSystem

SynchronizeUiPositionSystem::SynchronizeUiPositionSystem(WorldCanvasContext& worldCanvas)
    : _elements(worldCanvas.GetGroup(WorldCanvasMatcher::Position())) {}

void SynchronizeUiPositionSystem::CameraUpdate(const Platform::Rect&) {
    // The group's own walk: placing a rectangle changes no component, and the position comes from
    // the group's rows.
    for (auto [element, position] :
         _elements.Each<Ecs::Views::PositionComponent>(WorldCanvasComponentsLookup::Position)) {
        // The group asks for Position alone, so hidden elements and those whose object has not
        // been linked yet are passed over here.
        if (!element->isVisible() || !element->hasIconBehaviour()) continue;
        if (Platform::Ui::RectTransform* rect = element->iconBehaviour().Transform.Get())
            rect->AnchoredPosition({position.Vector.x, position.Vector.y});
    }
}

// ---- SynchronizeUiRotationSystem

SynchronizeUiRotationSystem::SynchronizeUiRotationSystem(WorldCanvasContext& worldCanvas)
    : _elements(worldCanvas.GetGroup(WorldCanvasMatcher::Rotation())) {
    _buffer.reserve(PassCapacity);
}

void SynchronizeUiRotationSystem::CameraUpdate(const Platform::Rect&) {
    for (WorldCanvasEntity* element : _elements.GetEntities(_buffer)) {
        if (!element->isVisible() || !element->hasIconBehaviour() || !element->hasRotation()) continue;
        // The behaviour's own object when it has no rectangle.
        const auto& linked = element->iconBehaviour();
        Platform::Engine::SceneObject* object = nullptr;
        // The rectangle comes first, and with neither reference set the element is skipped.
        if (Platform::Ui::RectTransform* rect = linked.Transform.Get()) {
            object = &rect->Owner();
        } else if (Platform::Engine::ABehaviour* behaviour = linked.Component.Get()) {
            object = &behaviour->Owner();
        }
        if (object != nullptr) {
            // Sets the rotation instead of adding to it, so an angle of 0 brings the object
            // upright again.
            object->LocalRotation(Platform::Quaternion::AngleAxis(element->rotation().Angle, {0.0f, 0.0f, 1.0f}));
        }
    }
    _buffer.clear();
}

} // namespace Ecs::WorldCanvas
