#pragma once

#include "platform/engine/BehaviourPasses.h"
#include "platform/engine/SceneObject.h"

#include <functional>

namespace Platform::Engine {
class SceneHost;
}

namespace Zelk::Helpers {

// Hands the engine's GUI events and gizmo pass to two callbacks, so plain objects can draw. The
// object belongs to the scene active at creation and goes away with it.
class BehaviourGizmo final : public Platform::Engine::ABehaviour,
                             public Platform::Engine::IGuiBehaviour,
                             public Platform::Engine::IGizmoBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ObjectName = "BehaviourGizmoInstance";

    BehaviourGizmo();
    ~BehaviourGizmo() override { Dispose(); }

    void DrawGizmo(Callback callback) { _gizmoCallback = std::move(callback); }
    void DrawGui(Callback callback) { _guiCallback = std::move(callback); }

    // What the engine calls: every GUI event, and the gizmo pass.
    void OnGui() override {
        if (_guiCallback) _guiCallback();
    }
    void OnDrawGizmos() override {
        if (_gizmoCallback) _gizmoCallback();
    }

    static void CreateGuiDrawer(Platform::Engine::SceneHost& host, Callback callback);
    static void CreateGizmoDrawer(Platform::Engine::SceneHost& host, Callback callback);
    static Platform::Engine::Ref<BehaviourGizmo> CreateGuiAndGizmoDrawer(Platform::Engine::SceneHost& host,
                                                                         Callback guiCallback, Callback gizmoCallback);

    // Forgets both callbacks; the object stays.
    void Dispose() {
        _gizmoCallback = nullptr;
        _guiCallback = nullptr;
    }

protected:
    void OnEnable() override;

private:
    Callback _gizmoCallback;
    Callback _guiCallback;
    bool _named = false;
};

} // namespace Zelk::Helpers
