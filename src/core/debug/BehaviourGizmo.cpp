#include "core/debug/BehaviourGizmo.h"

#include "platform/engine/SceneHost.h"

namespace Zelk::Helpers {

BehaviourGizmo::BehaviourGizmo() = default;

void BehaviourGizmo::OnEnable() {
    // Named when it first comes alive on its object, the earliest the object is reachable.
    if (_named) return;
    _named = true;
    Owner().Name(ObjectName);
}

void BehaviourGizmo::CreateGuiDrawer(Platform::Engine::SceneHost& host, Callback callback) {
    // The drawer lives on its own object in the host; the handle is not needed here.
    (void)CreateGuiAndGizmoDrawer(host, std::move(callback), nullptr);
}

void BehaviourGizmo::CreateGizmoDrawer(Platform::Engine::SceneHost& host, Callback callback) {
    // The drawer lives on its own object in the host; the handle is not needed here.
    (void)CreateGuiAndGizmoDrawer(host, nullptr, std::move(callback));
}

Platform::Engine::Ref<BehaviourGizmo> BehaviourGizmo::CreateGuiAndGizmoDrawer(Platform::Engine::SceneHost& host,
                                                                              Callback guiCallback,
                                                                              Callback gizmoCallback) {
    Platform::Engine::SceneObject& object = host.CreateObject(ObjectName);
    BehaviourGizmo& gizmo = object.AddBehaviour<BehaviourGizmo>();
    gizmo.DrawGui(std::move(guiCallback));
    gizmo.DrawGizmo(std::move(gizmoCallback));
    return object.GetBehaviourRef<BehaviourGizmo>();
}

} // namespace Zelk::Helpers
