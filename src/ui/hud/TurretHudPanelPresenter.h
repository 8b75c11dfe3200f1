#pragma once

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/hud/keys/TouchEvent.h"

#include <cstdint>
#include <string>

namespace Ui::TurretHud {

// The turret window's view model: the attack button's touches, the target switch and close
// buttons, the manned turret (None while no one sits at one), the weapon's icon and rounds (the
// ammunition systems write them) and whether the close button shows (the city tutorial hides it).
class TurretHudPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~TurretHudPanelPresenter() override { Dispose(); }

    Dudero::MutableProperty<Ui::Hud::TouchEvent> OnAttackTouch;
    Dudero::EventProperty<void> OnSwitchTarget;
    Dudero::EventProperty<void> OnClose;
    Dudero::MutableProperty<InstanceId> Target{InstanceId::None()};
    Dudero::EventProperty<void> OnOpen;
    Dudero::MutableProperty<std::string> WeaponIcon;
    Dudero::MutableProperty<std::int32_t> AmmoCount{0};
    Dudero::MutableProperty<bool> IsVisibleCloseButton{true};

    void Dispose() override {
        OnAttackTouch.Dispose();
        OnSwitchTarget.Dispose();
        OnClose.Dispose();
        Target.Dispose();
        OnOpen.Dispose();
        WeaponIcon.Dispose();
        AmmoCount.Dispose();
        IsVisibleCloseButton.Dispose();
    }
};

} // namespace Ui::TurretHud
