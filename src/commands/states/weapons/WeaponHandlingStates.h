#pragma once

// The states that handle the weapon in hand: the checks before an attack, the choice of a usable
// weapon, the change to the next one, the reload, and the disarm and re-arm around tool work.

#include "commands/IHumanState.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"

#include <string_view>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
class IWeaponAnimations;
} // namespace Ecs::Games::Weapons

namespace Ecs::Handlers {
class IUnlockToolsIdProvider;
class ToolFinder;
} // namespace Ecs::Handlers

namespace Ecs::Storekeeper {
class IPlayerInventory;
}

namespace Trade {
class IEquipmentProvider;
}

namespace Ui::Controls {
class SwitchWeaponSettings;
}

namespace Ui::Hud {
class ActionHudPanelPresenter;
}

namespace Ecs::Humans::States {

using HumanStateInterfaces = Platform::Di::Interfaces<IHumanState>;

// What CheckWeaponHumanState keeps.
struct CheckWeaponHumanStateNeeds {
    ItemsContext& _items;
};

// Fails while an attack or its cooldown runs, or when the weapon in hand is no item any more.
class CheckWeaponHumanState final : public IHumanState, private Platform::Di::Keeps<CheckWeaponHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckWeapon; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// Waits while the weapon change animation runs.
class CheckChangeWeaponHumanState final : public IHumanState {
public:
    using Injection = HumanStateInterfaces;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CheckChangeWeapon; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What SelectWeaponHumanState keeps.
struct SelectWeaponHumanStateNeeds {
    Trade::IEquipmentProvider& _equipment;
    Games::Weapons::IWeaponChangeHelper& _weapons;
    GameContext& _game;
};

// Keeps the equipped weapon of the type in hand when it can strike; otherwise takes up the fists
// and fails, so the attack is planned again with them. A vanished target fails too.
class SelectWeaponHumanState final : public IHumanState, private Platform::Di::Keeps<SelectWeaponHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SelectWeapon; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What ChangeWeaponHumanState keeps.
struct ChangeWeaponHumanStateNeeds {
    Games::Weapons::IWeaponChangeHelper& _weapons;
    Platform::Engine::ITime& _time;
};

// Takes up the next available weapon and gives the change a moment.
class ChangeWeaponHumanState final : public IHumanState, private Platform::Di::Keeps<ChangeWeaponHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    static constexpr float ChangePause = 0.75f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::ChangeWeapon; }
    // An agent holding a weapon of no known type is a programming error: "Current: {0}".
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What WeaponReloadHumanState keeps.
struct WeaponReloadHumanStateNeeds {
    ItemsContext& _items;
    UmpireContext& _umpire;
    Storekeeper::IPlayerInventory& _inventory;
    Ui::Hud::ActionHudPanelPresenter& _hud;
    Platform::Engine::ITime& _time;
};

// Reloads the weapon in hand from the player's ammunition over the weapon's reload time, showing
// the progress on the action panel. The magazines are set from what is taken, not topped up.
class WeaponReloadHumanState final : public IHumanState, private Platform::Di::Keeps<WeaponReloadHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    static constexpr std::string_view _key = "CriticalDamage";
    static constexpr float FailurePause = 0.1f;
    static constexpr float SpeechDuration = 2.0f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::WeaponReload; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    ItemsEntity* WeaponOf(const GameEntity& agent);
    // The FastReload of the sheet of the weapon's owner; 0 when the weapon has no owner with one.
    float FastReloadOf(const ItemsEntity& weapon);
    void Load(ItemsEntity& weapon);
};

// What VisualArmHumanState keeps.
struct VisualArmHumanStateNeeds {
    Games::Weapons::IWeaponChangeHelper& _weapons;
    Platform::Engine::ITime& _time;
};

// Takes the weapon back that tool work put away.
class VisualArmHumanState final : public IHumanState, private Platform::Di::Keeps<VisualArmHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    static constexpr float ShortPause = 0.1f;
    static constexpr float SwitchPause = 0.33f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::VisualArm; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What VisualDisarmHumanState keeps.
struct VisualDisarmHumanStateNeeds {
    const ::Storekeeper::Weapons::IWeaponDatabase& _weaponRows;
    Games::Weapons::IWeaponAnimations& _animations;
    const Ui::Controls::SwitchWeaponSettings& _settings;
    ActionsContext& _actions;
    Handlers::IUnlockToolsIdProvider& _tools;
    Handlers::ToolFinder& _finder;
    Games::Weapons::IWeaponChangeHelper& _weapons;
    Platform::Engine::ITime& _time;
};

// Before tool work: puts the weapon away for the fists, or takes the tool the action needs in
// hand, leaving the marks the re-arm reads.
class VisualDisarmHumanState final : public IHumanState, private Platform::Di::Keeps<VisualDisarmHumanStateNeeds> {
public:
    using Injection = HumanStateInterfaces;

    static constexpr float ShortPause = 0.1f;
    static constexpr float FistsPause = 0.33f;
    static constexpr float NoAnimationPause = 0.01f;
    // Between the unequip and the equip clip.
    static constexpr float ClipGap = 0.05f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::VisualDisarm; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    // The switch for an action that needs a tool; false when none is made or the tool is not found.
    bool TakeTool(GameEntity& agent, const ActionsEntity& action, bool& found);
    // The unequip clip of the agent's set, a gap, and the equip clip of the two-handed blunt set.
    float SwitchAnimationLength(const GameEntity& agent) const;
};

} // namespace Ecs::Humans::States
