#pragma once

#include "core/debug/BehaviourGizmo.h"
#include "core/debug/DebugInterfaces.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class IApplication;
class IDebugGui;
class IPreferences;
class ITime;
class SceneHost;
} // namespace Platform::Engine
namespace Behaviours {
class IInput;
}

namespace Zelk::Debugging {

struct DebugControllerNeeds {
    std::vector<IDebugPanel*> _panels;
    std::vector<IDebugUpdateable*> _updateable;
    std::vector<IDebugGizmo*> _gizmos;
    IFpsCounter& _fpsCounter;
    Platform::Engine::IPreferences& _preferences;
    const Platform::Engine::IApplication& _application;
    const Platform::Engine::ITime& _time;
    Platform::Engine::SceneHost& _host;
    Platform::Engine::IDebugGui& _gui;
    const Behaviours::IInput& _input;
};

// The developer overlay: a bar with the frame rate and version; under it, while not closed, the
// toolbar of chosen panels and the section that chooses them. One panel at a time is open and draws
// below. The chosen panels are kept in the preference store.
class DebugController final : public Platform::Di::ITickable,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<DebugControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    static constexpr const char* PanelsList = "Debug.PanelsList";
    static constexpr std::size_t BuilderCapacity = 30;

    explicit DebugController(const DebugControllerNeeds& needs);
    DebugController(const DebugController&) = delete;
    DebugController& operator=(const DebugController&) = delete;
    // The forwarding object may outlive the controller (a container dropped without Dispose), so
    // its callbacks into this controller go with it.
    ~DebugController() override;

    void Tick() override;
    void Dispose() override;

    void OnGui();
    void OnGizmo();
    void DrawToolbar();
    void DrawConfigurePanels();
    void OnOpenPressed(IDebugPanel& panel);
    void OnClosePressed();
    void LoadPanels(std::string_view listString);
    void SavePanels();

    const std::vector<IDebugPanel*>& ActivePanels() const { return _activePanels; }
    IDebugPanel* Current() const { return _current; }
    bool Closed() const { return _closed; }
    const Platform::Engine::Ref<Zelk::Helpers::BehaviourGizmo>& Forwarder() const { return _behaviourGizmo; }

private:
    std::string _version;
    std::string _builder;
    std::vector<IDebugPanel*> _activePanels;
    IDebugPanel* _current = nullptr;
    // The bar's button flips it; closed hides the toolbar and the configuration section.
    bool _closed = true;
    bool _configure = false;
    Platform::Engine::Ref<Zelk::Helpers::BehaviourGizmo> _behaviourGizmo;
};

} // namespace Zelk::Debugging
