#pragma once

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// A behaviour that draws in the engine's GUI events (immediate-mode GUI).
class IGuiBehaviour {
public:
    virtual void OnGui() = 0;

protected:
    ~IGuiBehaviour() = default;
};

// A behaviour that draws in the engine's gizmo pass (debug shapes in the world).
class IGizmoBehaviour {
public:
    virtual void OnDrawGizmos() = 0;

protected:
    ~IGizmoBehaviour() = default;
};

// The engine's GUI event and gizmo pass of every frame, after the kernels' GUI render: each
// behaviour that is active and enabled and takes part is called, in the order it became so. The
// lists follow the host's activation changes, so a frame walks no scene. Each call is one frame call
// of the loop's: one behaviour's error is reported and the others, and the rest of the frame, still run.
class BehaviourPasses final : private IHierarchyListener {
public:
    BehaviourPasses(FrameLoop& loop, SceneHost& host);
    ~BehaviourPasses();
    BehaviourPasses(const BehaviourPasses&) = delete;
    BehaviourPasses& operator=(const BehaviourPasses&) = delete;

    // One GUI event, then the gizmo pass; what the frame loop runs at the frame's end.
    void Run();
    void GuiPass();
    void GizmoPass();

private:
    void OnBehaviourActivation(ABehaviour& behaviour, bool active) override;
    void OnHierarchyChanged(SceneObject&, SceneObject*) override {}

    template <typename T>
    struct Members {
        // Emptied slots of behaviours that went stay until the pass that walks them is over.
        std::vector<T*> items;
        bool dirty = false;
        bool walking = false;
    };
    template <typename T>
    static void Track(Members<T>& members, T* item, bool active);
    template <typename T, typename Call>
    void Walk(Members<T>& members, std::string_view call, Call body);

    FrameLoop& _loop;
    SceneHost& _host;
    Event<>::Token _token{};
    Members<IGuiBehaviour> _gui;
    Members<IGizmoBehaviour> _gizmos;
};

} // namespace Platform::Engine
