#pragma once

#include "combat/weapons/WeaponSwitchSystems.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"
#include "ui/hud/ChangeWeaponPresenter.h"

namespace Ui::Hud {

// What ChangeWeaponListener keeps.
struct ChangeWeaponListenerNeeds {
    ChangeWeaponPresenter& _presenter;
};

// Tells the weapon change button of each completed switch: it refreshes with the tap effect.
class ChangeWeaponListener final : public Ecs::Games::Weapons::IWeaponChangeListener,
                                   private Platform::Di::Keeps<ChangeWeaponListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Games::Weapons::IWeaponChangeListener>;

    using Keeps::Keeps;
    void OnWeaponChange(ItemsEntity&) override { _presenter.Refresh.Value(true); }
};

} // namespace Ui::Hud
