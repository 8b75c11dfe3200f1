#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Ui::Hud {

// The weapon-change button's view model. Refresh is a pulse: every assignment reaches the
// listeners, whatever the value was, and makes the button look again at what the player can switch
// to. The least form until the button itself lands: it holds the value the weapon systems write.
class ChangeWeaponPresenter final {
public:
    Dudero::MutableProperty<bool> Refresh{false};
};

} // namespace Ui::Hud
