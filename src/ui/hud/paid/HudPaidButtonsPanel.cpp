/*
 * Drives the column of store buttons: it binds each button to the view slot of its kind, builds
 * their guidance elements and picks which button of each group is visible. Initialization resolves
 * the slots and the location's setting once, and showing the HUD and every later tick run the same
 * group pass over that result. The presenter's active flag gates the tick, while button order
 * inside a group decides priority.
 */
#include "ui/hud/paid/HudPaidButtonsPanel.h"

#include "core/math/RectExtension.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidPresenters.h"

#include <algorithm>

namespace Ui::Hud {

HudPaidButtonsPanel::HudPaidButtonsPanel(const HudPaidButtonsPanelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    for (IHudPaidButton* button : _buttons) _map.Set(button->Type(), button);
}

HudPaidButtonsPanel::~HudPaidButtonsPanel() { Dispose(); }

// Throws rather than returning null, so callers can use the view unchecked.
HudPaidButtonsPanelView& HudPaidButtonsPanel::RequiredView() const {
    auto* view = GetView<HudPaidButtonsPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[HudPaidButtonsPanel] The panel's view is not a loaded HudPaidButtonsPanelView",
                                  "Load the panel first, from an asset whose view is a HudPaidButtonsPanelView");
    }
    return *view;
}

// Repeated calls return at once. A bound kind that has no live slot in the view makes GetButton
// throw here.
void HudPaidButtonsPanel::Initialize() {
    if (_initialized) return;
    HudPaidButtonsPanelView& view = RequiredView();
    for (const auto& [type, button] : _map.Entries()) {
        // The view comes before the subscription, because the click handler attaches to that
        // view's clickable button.
        button->SetView(view.GetButton(type));
        _subscriptions.push_back(button->Subscribe());
    }
    const SharedEntity* player = _shared.playerEntity();
    // Without a player or a current location the setting is looked up for the None location. The
    // pointer is kept, so a later change of location does not change which kinds are allowed.
    _setting = &_settings.HudPaidSettings.FindSettings(
        player != nullptr && player->hasCurrentLocation() ? player->currentLocation().Name : Plan::LocationId::None());
    for (const auto& group : view.Groups) {
        auto& slots = _groups.emplace_back();
        for (const auto& slotView : group) {
            HudPaidButtonPanelView* live = slotView.Get();
            // A kind the location allows but no button stands for (none is bound in this scene) is
            // hidden like one the location leaves out.
            IHudPaidButton* const* button = live != nullptr && IsAllowed(live->Type) ? _map.Find(live->Type) : nullptr;
            slots.push_back({slotView, button != nullptr ? *button : nullptr});
        }
    }
    _initialized = true;
}

DuderoEntity* HudPaidButtonsPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the element already built instead of adding another set of children.
    if (DuderoEntity* built = UiElement()) return built;
    Initialize();
    DuderoEntity* element = CreateOwnElement(context, parent, &RequiredView().GetTransform());
    // Goes over the bound buttons, not the groups, so a button the location leaves out still gets
    // its element.
    for (const auto& [type, button] : _map.Entries()) {
        UiButtonElement* widget = button->UiButton();
        if (widget == nullptr) continue;
        DuderoEntity& built = *widget->BuildHierarchy(context, element);
        built.ReplaceQuadrant(Zelk::Extensions::EQuadrant::Forward, Angle);
        built.ReplaceJoint(button->Joint());
        built.ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
    }
    return element;
}

bool HudPaidButtonsPanel::IsAllowed(EHudPaidButton type) const {
    if (_setting == nullptr) return false;
    return std::find(_setting->Types.begin(), _setting->Types.end(), type) != _setting->Types.end();
}

// Walks the group in priority order. With the mutant attack before the offer, an active mutant
// attack hides the offer without refreshing it; if the mutant attack stays inactive, the offer
// gets its turn in the same pass.
void HudPaidButtonsPanel::RunGroup(const std::vector<Slot>& group, bool onShow) {
    bool shown = false;
    for (const Slot& slot : group) {
        HudPaidButtonPanelView* view = slot.View.Get();
        if (view == nullptr) continue;
        if (shown || slot.Button == nullptr) {
            view->SetActiveVisual(false);
            continue;
        }
        // OnShow runs before Refresh, and activity is read last, because it reflects what the
        // refresh did to the visual.
        if (onShow) slot.Button->OnShow();
        slot.Button->Refresh();
        shown = slot.Button->IsActive();
    }
}

void HudPaidButtonsPanel::RunGroups(bool onShow) {
    // The HUD may show before the panel is initialized; there are no slots to run then.
    if (!_initialized) return;
    for (const auto& group : _groups) RunGroup(group, onShow);
}

void HudPaidButtonsPanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    RunGroups(true);
}

void HudPaidButtonsPanel::Tick() {
    if (!_presenter.IsActive->Value() || _map.Count() == 0) return;
    RunGroups(false);
}

void HudPaidButtonsPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

void HudPaidButtonsPanel::Dispose() {
    // Reached from both the container and the destructor, so the second call must do nothing.
    // Click subscriptions go before the buttons are cleared, so no click arrives at a cleared
    // button.
    if (_disposed) return;
    _disposed = true;
    for (const Zelk::Extensions::ClickSubscription& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    for (const auto& [type, button] : _map.Entries()) button->Clear();
}

} // namespace Ui::Hud
