/*
 * Runs the debug overlay from two sides: the tick hands the frame time to the updateables, while
 * the engine's GUI and gizmo passes arrive through a BehaviourGizmo object whose callbacks lead to
 * OnGui and OnGizmo. A GUI pass draws and reacts to presses at once, so it may change the active
 * panels, the open panel and the closed state midway. The active panels come from the preferences
 * at construction and are written back after a change.
 */
#include "core/debug/DebugController.h"

#include "platform/engine/Application.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cstdint>

namespace Zelk::Debugging {

DebugController::DebugController(const DebugControllerNeeds& needs) : Keeps(needs) {
    _builder.reserve(BuilderCapacity);
    // Both callbacks capture this, so Dispose must clear them before the controller goes away.
    _behaviourGizmo = Zelk::Helpers::BehaviourGizmo::CreateGuiAndGizmoDrawer(
        _host, [this] { OnGui(); }, [this] { OnGizmo(); });
    const std::string stored = _preferences.GetString(PanelsList, "");
    if (!stored.empty()) LoadPanels(stored);
    _version = _application.Version();
}

DebugController::~DebugController() { Dispose(); }

void DebugController::Dispose() {
    // The object can be gone already with its scene, hence the check on Get.
    if (Zelk::Helpers::BehaviourGizmo* gizmo = _behaviourGizmo.Get()) gizmo->Dispose();
    _behaviourGizmo = {};
}

void DebugController::Tick() {
    const float delta = _time.DeltaTime();
    for (IDebugUpdateable* updateable : _updateable) updateable->DebugUpdate(delta);
}

void DebugController::OnGui() {
    const int width = _input.ScreenWidth();
    // An 800 units wide virtual screen, scaled uniformly to the real width.
    _gui.Scale(static_cast<float>(width) / 800.0f);
    _gui.BeginHorizontal();
    _builder.clear();
    // The cast drops the fraction, so 59.9 shows as 59.
    _builder += std::to_string(static_cast<std::int64_t>(_fpsCounter.Fps()));
    _builder += "\xC2\xB0 ";
    _builder += _version;
    if (_gui.Button(_builder)) _closed = !_closed;
    _gui.EndHorizontal();
    if (!_closed) {
        _gui.BeginHorizontal();
        DrawToolbar();
        _gui.EndHorizontal();
        DrawConfigurePanels();
    }
    // Outside the closed check, so an open panel keeps drawing while the toolbar is hidden.
    if (_current != nullptr) _current->OnGui(_gui);
}

void DebugController::OnGizmo() {
    for (IDebugGizmo* gizmo : _gizmos) {
        if (gizmo->GizmoEnabled()) gizmo->OnGizmo();
    }
}

void DebugController::DrawToolbar() {
    for (std::size_t i = 0; i < _activePanels.size(); ++i) {
        IDebugPanel* panel = _activePanels[i];
        const std::string name = panel->Name();
        if (panel == _current) {
            // The open panel is a toggle passed in as on; getting false back means it was just
            // released.
            if (!_gui.Toggle(true, name)) OnClosePressed();
        } else if (_gui.Button(name)) {
            OnOpenPressed(*panel);
        }
    }
}

void DebugController::DrawConfigurePanels() {
    if (_gui.Button("Configure")) _configure = !_configure;
    if (!_configure) return;
    _gui.BeginVertical();
    bool changed = false;
    for (IDebugPanel* panel : _panels) {
        // Searched anew for each panel, because a push or erase for an earlier one invalidates old
        // iterators.
        const auto found = std::find(_activePanels.begin(), _activePanels.end(), panel);
        const bool active = found != _activePanels.end();
        const bool shown = _gui.Toggle(active, panel->Name());
        if (shown == active) continue;
        if (shown) {
            // Appended, so the toolbar follows the order of choosing until LoadPanels rebuilds it
            // in the order of _panels.
            _activePanels.push_back(panel);
        } else {
            _activePanels.erase(found);
        }
        changed = true;
    }
    if (changed) SavePanels();
    _gui.EndVertical();
}

void DebugController::OnOpenPressed(IDebugPanel& panel) {
    // The old panel closes before the new one opens, so two are never open together.
    if (_current != nullptr) _current->OnClose();
    panel.OnOpen();
    _current = &panel;
}

void DebugController::OnClosePressed() {
    if (_current != nullptr) {
        _current->OnClose();
        _current = nullptr;
    } else {
        _closed = !_closed;
    }
}

// Splits at commas and activates the panels whose names match exactly. Unknown names are ignored,
// and a name listed twice still adds its panel once, since the outer loop runs over _panels. Panel
// names must not contain a comma.
void DebugController::LoadPanels(std::string_view listString) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = listString.find(',', start);
        names.push_back(
            listString.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    for (IDebugPanel* panel : _panels) {
        const std::string name = panel->Name();
        if (std::find(names.begin(), names.end(), name) != names.end()) _activePanels.push_back(panel);
    }
}

void DebugController::SavePanels() {
    std::string joined;
    for (IDebugPanel* panel : _activePanels) joined += panel->Name() + ",";
    if (!joined.empty()) joined.pop_back();
    if (joined.empty()) return;
    _preferences.SetString(PanelsList, joined);
    // A failed write is logged by the store; the choice still holds for this run.
    static_cast<void>(_preferences.Save());
}

} // namespace Zelk::Debugging
