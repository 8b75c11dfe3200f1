#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>

namespace Ui::TurretHud {

// The turret window's view model: the rounds of the turret the window is linked to. The least form
// until the turret window lands: it holds the value the ammunition systems write.
class TurretHudPanelPresenter final {
public:
    Dudero::MutableProperty<std::int32_t> AmmoCount{0};
};

} // namespace Ui::TurretHud
