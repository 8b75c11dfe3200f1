#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Ui::Hud {

// The action panel's weapon readout: the magazine and reserve rounds and the reload progress, and
// the crouch button's state. Every assignment reaches the listeners, also of an unchanged value.
// The least form until the panel itself lands: it holds the values the weapon states, the
// ammunition systems and the crouch systems write.
class ActionHudPanelPresenter final {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    Dudero::MutableProperty<float> ReloadProgress{0.0F}; // 0..1
    Dudero::MutableProperty<bool> Reloading{false};
    Dudero::MutableProperty<int> AmmoCurrent{0};
    Dudero::MutableProperty<int> AmmoTotal{0};
    Dudero::MutableProperty<bool> Crouch{false};
};

} // namespace Ui::Hud
