#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Ui::Hud {

// The go-to-exit button's state. The least form until the button's panel lands: it holds whether
// the player is on the way out, which the panel's colour will follow.
class PlayerGoToExitPresenter final {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    Dudero::MutableProperty<bool> IsMoving{false};
};

} // namespace Ui::Hud
