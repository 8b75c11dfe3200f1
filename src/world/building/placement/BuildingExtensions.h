#pragma once

// Making piece entities and the fixed pieces without a catalogue row, and small operations on
// pieces: their first of an id, a behaviour of their view, the remembered place of an id and the
// view following the entity.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/building/keys/EGroundMask.h"

#include <string>

namespace Ecs::Building {

class BuildingExtensions {
public:
    static constexpr const char* EarthName = "Earth";
    static constexpr float FixedSurfaceOffset = 0.05f;

    // A copy of the template under parent at position, turned by angle degrees about the vertical
    // axis, named viewName, and a new entity that the copy's IEcsBuilding fills; then the piece is
    // under construction with both verdicts unchecked and displaceable. A template whose copy has
    // no IEcsBuilding is refused before any entity is made: the copy is destroyed and this throws.
    static BuildingEntity& Create(BuildingContext& context, const Platform::Di::ObjectTemplate& prefab,
                                  Platform::Engine::SceneObject& parent, const std::string& viewName,
                                  const Platform::Vector3& position, float angle);

    // A piece with no view and no catalogue id, entered into the placement octree under its box as
    // given (not transformed). Without the octree it is made all the same.
    static BuildingEntity& CreateUnselectable(BuildingContext& context, const std::string& name,
                                              const Platform::Bounds& box, EGroundMask ground);
    // The ground "Earth": centre (0, -1.05, 0), size (100, 2, 100), Ground; its top is at -0.05, so
    // pieces dropped onto it with the surface offset rest at 0.
    static BuildingEntity& CreateEarth(BuildingContext& context);

    // The first piece the id's index gives, or null.
    static BuildingEntity* GetFirstBuilding(BuildingContext& context, const BuildingId& id);

    // The T on the piece's view object, else on the view's first child; null without either.
    template <typename T>
    static T* GetComponent(BuildingEntity& entity);

    // Remembers where a piece of the id was last put: an element already there is changed in place
    // (the component is not replaced), otherwise one is added.
    static void StorePosition(BuildingContext& context, const BuildingId& id, const Platform::Vector3& position,
                              float angle);

    // Moves the view to Position and turns it to Rotation about the vertical axis.
    static BuildingEntity& SynchronizeTransform(BuildingEntity& entity);

    // Places the piece without tests or costs: complete, paid, both verdicts Success, its place and
    // angle as its snapshot, the view turned, and into the world. No command runs, the navigation
    // is not updated and the view keeps its layers.
    static void ApplyNoCheck(BuildingContext& context, BuildingEntity& piece);

    // The verdict writers; each replaces FailingReason, which has both verdicts judged again where
    // unchecked. Both verdicts, mask Air:
    static void SetFailingReason(BuildingEntity& piece, EBuildingFailingReason reason);
    // The collision verdict and mask; the resource verdict kept (unchecked when the piece had none).
    static void SetCollisionFailingReason(BuildingEntity& piece, EBuildingFailingReason reason, EGroundMask mask);
    // The resource verdict; the collision verdict and mask kept (unchecked and Air when it had none).
    static void SetResourceFailingReason(BuildingEntity& piece, EBuildingFailingReason reason);

    // The angle in degrees about the vertical axis by which the rotation turns the forward axis.
    static float VerticalAngle(const Platform::Quaternion& rotation);

private:
    static Platform::Engine::SceneObject* ViewOf(BuildingEntity& entity);
};

template <typename T>
T* BuildingExtensions::GetComponent(BuildingEntity& entity) {
    Platform::Engine::SceneObject* view = ViewOf(entity);
    if (view == nullptr) return nullptr;
    if (T* found = view->GetBehaviour<T>()) return found;
    return view->ChildCount() > 0 ? view->Child(0).GetBehaviour<T>() : nullptr;
}

} // namespace Ecs::Building
