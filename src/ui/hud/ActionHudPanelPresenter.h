#pragma once

#include "combat/keys/EWeaponType.h"
#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/hud/keys/TouchEvent.h"

#include <span>
#include <string>

namespace Ui::Hud {

// What the actions panel shows and hears: the attack, switch-target, crouch and primary buttons,
// the action on the primary button, and the weapon readout (icon, wear, rounds, reload, execution
// mark). Every assignment reaches the listeners, also of an unchanged value. The panel writes the
// attack touches, its model the primary button, and the weapon, ammunition, reload, execution and
// crouch systems the rest.
class ActionHudPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnSwitchTarget;
    Dudero::EventProperty<void> OnCrouch;
    Dudero::EventProperty<void> OnPrimary;
    Dudero::EventProperty<void> OnOpen;
    Dudero::EventProperty<void> OnHide;
    // The actions whose highlight just came or went.
    Dudero::EventProperty<std::span<ActionsEntity* const>> OnHighlight;

    Dudero::MutableProperty<TouchEvent> OnAttackTouch;
    Dudero::MutableProperty<std::string> PrimaryIcon;
    Dudero::MutableProperty<float> PrimaryProgress{0.0F};
    // The action on the primary button; None while the button is empty.
    Dudero::MutableProperty<InstanceId> PrimaryAction{InstanceId::None()};
    Dudero::MutableProperty<std::string> WeaponIcon;
    Dudero::MutableProperty<float> WeaponDurability{0.0F};
    Dudero::MutableProperty<Ecs::Shared::EWeaponType> WeaponType{Ecs::Shared::EWeaponType::None};
    Dudero::MutableProperty<bool> ShowAmmo{false};
    Dudero::MutableProperty<int> AmmoCurrent{0};
    Dudero::MutableProperty<int> AmmoTotal{0};
    Dudero::MutableProperty<float> ReloadProgress{0.0F}; // 0..1
    Dudero::MutableProperty<bool> Reloading{false};
    Dudero::MutableProperty<bool> CanExecute{false};
    Dudero::MutableProperty<bool> Crouch{false};

    void Dispose() override {
        OnSwitchTarget.Dispose();
        OnCrouch.Dispose();
        OnPrimary.Dispose();
        OnOpen.Dispose();
        OnHide.Dispose();
        OnHighlight.Dispose();
        OnAttackTouch.Dispose();
        PrimaryIcon.Dispose();
        PrimaryProgress.Dispose();
        PrimaryAction.Dispose();
        // The dispose resets to the value type's default; the empty button's is None.
        PrimaryAction.Value(InstanceId::None());
        WeaponIcon.Dispose();
        WeaponDurability.Dispose();
        WeaponType.Dispose();
        ShowAmmo.Dispose();
        AmmoCurrent.Dispose();
        AmmoTotal.Dispose();
        ReloadProgress.Dispose();
        Reloading.Dispose();
        CanExecute.Dispose();
        Crouch.Dispose();
    }
};

} // namespace Ui::Hud
