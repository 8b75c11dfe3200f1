#pragma once

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/EHudPaidButton.h"

#include <string>

namespace Ui::Hints {
class UiButtonElement;
}

namespace Ui::Hud {

class HudPaidButtonPanelView;
using Hints::UiButtonElement;

// One store button of the HUD column: when it shows, what it shows and what a tap opens. The panel
// decides which button of each group is shown; the button only answers for itself.
class IHudPaidButton {
public:
    virtual ~IHudPaidButton() = default;

    // The widget that builds the button's element; none before SetView.
    virtual UiButtonElement* UiButton() const = 0;
    virtual EHudPaidButton Type() const = 0;
    // A guidance path that begins with it is routed to this button.
    virtual const std::string& Joint() const = 0;
    virtual void SetView(HudPaidButtonPanelView& view) = 0;
    // The button's click handler on the view's clickable button.
    [[nodiscard]] virtual Zelk::Extensions::ClickSubscription Subscribe() = 0;
    virtual void Clear() = 0;
    virtual void OnShow() = 0;
    virtual void Refresh() = 0;
    // Whether the view's visual is shown after the last refresh.
    virtual bool IsActive() const = 0;
};

} // namespace Ui::Hud
