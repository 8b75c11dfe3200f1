#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Ui::Hud {

// The go-to-exit button's state: whether the player is walking out, which the button's colour
// follows. The go-to-exit state sets it on entering and clears it on leaving.
class PlayerGoToExitPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsMoving{false};

    void Dispose() override { IsMoving.Dispose(); }
};

} // namespace Ui::Hud
