/*
 * Shows, hides and lays out the selection frame. Show switches the root on and passes the box to
 * SetSize, which moves the root in the world and the corners relative to it. Objects that are not
 * assigned are passed over.
 */
#include "world/building/ui/SelectBuildingBehaviour.h"

#include "platform/engine/DebugRecorders.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Color.h"

#include <algorithm>

namespace Ecs::Building::Ui {

namespace {

void Place(const SelectBuildingBehaviour::TransformRef& marker, const Platform::Vector3& local) {
    if (Platform::Engine::SceneObject* object = marker.Get()) object->LocalPosition(local);
}

} // namespace

void SelectBuildingBehaviour::Show(const Platform::Bounds& box) {
    if (Platform::Engine::SceneObject* frame = _frame.Get()) frame->SetActive(true);
    SetSize(box);
}

void SelectBuildingBehaviour::Hide() {
    if (Platform::Engine::SceneObject* frame = _frame.Get()) frame->SetActive(false);
}

void SelectBuildingBehaviour::SetSize(const Platform::Bounds& box) {
    const Platform::Vector3& e = box.extents;
    if (Platform::Engine::SceneObject* frame = _frame.Get()) {
        // The root goes to the bottom face: a centre at y 3 with a half height of 1.5 gives 1.5. A
        // negative half height counts as 0 and leaves the root at the centre.
        Platform::Engine::SetWorldPosition(*frame, {box.center.x, box.center.y - std::max(e.y, 0.0f), box.center.z});
    }
    // Half sizes of 2 and 1 with an indent of 0.25 put the corners at x 2.25 and z 1.25 either
    // side of the root.
    const float x = e.x + _indent;
    const float z = e.z + _indent;
    Place(_border, {-x, 0.0f, z});
    Place(_border1, {-x, 0.0f, -z});
    Place(_border2, {x, 0.0f, z});
    Place(_border3, {x, 0.0f, -z});
}

void SelectBuildingBehaviour::DrawGizmosSelected(Platform::Engine::IDebugDraw& draw) const {
    const Platform::Engine::SceneObject* frame = _frame.Get();
    if (frame == nullptr) return;
    draw.Cube(Platform::Engine::PoseOf(*frame).position, {2.0f, 2.0f, 2.0f}, Platform::Color{1.0f, 1.0f, 0.0f, 0.5f});
}

} // namespace Ecs::Building::Ui
