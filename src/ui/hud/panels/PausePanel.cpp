/*
 * Pauses the game after a stretch without input on the play screen and resumes it at the next
 * input. Initialize starts the loading, which builds the hidden overlay when it finishes;
 * OnLocationLoaded arms the check, and Execute then compares the time of the last action with the
 * settings' limit in each call.
 */
#include "ui/hud/panels/PausePanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "services/settings/GameSettings.h"
#include "startup/PauseProvider.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Hud {

namespace {

constexpr const char* HudElementName = "Root.Hud";

} // namespace

void PausePanel::Initialize() { Loading().Own(_lifetime.Token()); }

Platform::Tasks::Task<> PausePanel::Loading() {
    co_await LoadPanel();
    // Without a root entity nothing is built.
    if (DuderoEntity* root = _dudero.uiMessagePanelRootEntity()) BuildHierarchy(_dudero, root);
}

DuderoEntity* PausePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    // Needs the loaded view, which is why Loading awaits LoadPanel first.
    PausePanelView& view = Detail::LoadedView<PausePanelView>(*this);
    DuderoEntity* element = CreateOwnElement(context, parent);
    view.BuildHierarchy(*element);
    element->isActive(parent->isActive());
    view.SetActive(false);
    return element;
}

void PausePanel::OnLocationLoaded() {
    _locationAreLoaded = true;
    _lastActionTimestamp = _time.RealtimeSinceStartup();
}

bool PausePanel::HasInput() const { return _input.TouchCount() > 0 || _input.GetMouseButton(0) || _input.AnyKey(); }

void PausePanel::ShowOverlay(bool shown) {
    // Without a view the overlay is skipped, while pausing and resuming still work.
    if (auto* view = GetView<PausePanelView>()) view->SetActive(shown);
}

void PausePanel::Execute() {
    if (!_locationAreLoaded) return;
    // Real time: a paused game still counts.
    const double now = _time.RealtimeSinceStartup();
    const DuderoEntity* hud = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, HudElementName);
    // Idle time counts only while the play screen is the one shown.
    if (hud == nullptr || !hud->isActive()) {
        // Moves the mark along while another screen is shown, so coming back starts a full idle
        // period.
        _lastActionTimestamp = now;
        return;
    }
    const bool input = HasInput();
    // Must come before the pause check: the input that resumes also restarts the count, or the
    // next call would pause again.
    if (input) _lastActionTimestamp = now;
    if (_pause.IsPaused()) {
        if (input) {
            _pause.Resume();
            ShowOverlay(false);
        }
        return;
    }
    // With a limit of 60 and the last action at 100, 160 does not pause yet and 160.1 does.
    if (now - _lastActionTimestamp > static_cast<double>(_settings.NoActivityDuration())) {
        _pause.Pause();
        ShowOverlay(true);
    }
}

} // namespace Ui::Hud
