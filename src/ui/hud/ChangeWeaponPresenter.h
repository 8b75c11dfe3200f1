#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Hud {

// The weapon-change button's view model. Refresh is a pulse: every assignment reaches the
// listeners, whatever the value was, and makes the button look again at what the player can switch
// to; true means a switch has just happened.
class ChangeWeaponPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> Change;
    Dudero::EventProperty<void> RestoreButton;
    Dudero::EventProperty<void> TapButton;
    Dudero::MutableProperty<bool> Refresh{false};
    // The picture of the next weapon; empty when the icon table has none.
    Dudero::MutableProperty<Ui::IconSprite> Icon;
    Dudero::MutableProperty<bool> CanChange;
    Dudero::MutableProperty<bool> CantChange;

    void Dispose() override {
        Change.Dispose();
        RestoreButton.Dispose();
        TapButton.Dispose();
        Refresh.Dispose();
        Icon.Dispose();
        CanChange.Dispose();
        CantChange.Dispose();
    }
};

} // namespace Ui::Hud
