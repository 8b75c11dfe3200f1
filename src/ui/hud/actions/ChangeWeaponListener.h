#pragma once

#include "combat/weapons/WeaponSwitchSystems.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"
#include "ui/hud/ChangeWeaponPresenter.h"

namespace Ui::Hud {

// Tells the weapon change button of each completed switch: it refreshes with the tap effect.
class ChangeWeaponListener final : public Ecs::Games::Weapons::IWeaponChangeListener {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Games::Weapons::IWeaponChangeListener>;

    explicit ChangeWeaponListener(ChangeWeaponPresenter& presenter) : _presenter(presenter) {}
    void OnWeaponChange(ItemsEntity&) override { _presenter.Refresh.Value(true); }

private:
    ChangeWeaponPresenter& _presenter;
};

} // namespace Ui::Hud
