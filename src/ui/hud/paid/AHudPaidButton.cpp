/*
 * Gives the paid HUD buttons their common handling of the view: keeping a reference to it, finding
 * its button and sending taps to OnClick. SetView comes first; until then the queries answer null
 * or false and Subscribe returns an empty subscription.
 */
#include "ui/hud/paid/AHudPaidButton.h"

#include "ui/hud/paid/HudPaidButtonViews.h"

namespace Ui::Hud {

UiButtonElement* AHudPaidButton::UiButton() const {
    HudPaidButtonPanelView* view = View();
    return view != nullptr ? view->Button.Get() : nullptr;
}

void AHudPaidButton::SetView(HudPaidButtonPanelView& view) {
    // The reference must be stored before the hook runs, because overrides reach the view through
    // View().
    _view = view.Owner().GetBehaviourRefTo(view);
    OnSetView(view);
}

Zelk::Extensions::ClickSubscription AHudPaidButton::Subscribe() {
    HudPaidButtonPanelView* view = View();
    Platform::Engine::Ref<Platform::Ui::Button> button =
        view != nullptr ? view->ClickButton() : Platform::Engine::Ref<Platform::Ui::Button>();
    // A slot without a clickable button takes no taps.
    if (button.Get() == nullptr) return {};
    // The handler holds a bare pointer to this object, so the subscription must end before the
    // object does.
    return Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button.Get(), [this] { OnClick(); });
}

bool AHudPaidButton::IsActive() const {
    HudPaidButtonPanelView* view = View();
    return view != nullptr && view->IsActive();
}

} // namespace Ui::Hud
