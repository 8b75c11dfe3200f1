#pragma once

// The City chapter's first kill: the stealth hint at the trigger before the first enemy, the HUD,
// the crouch button, the approach, the machete in hand and the kill, then a dialogue. Each step of
// the chain answers Failed once what it builds on is lost (the crouch, the target, the weapon), which
// sends the player one step back, and every one of them passes at once when the enemy is dead.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Platform::Engine {
class ITime;
}
namespace Trade {
class IEquipmentProvider;
}

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityTakeWeaponRow{1020, "CityTakeWeapon", "Root.Hud.ActionsHudPanel.PrimaryButton"};
inline const StepRow CityShowStealthAttackInfoWaitEnterTriggerRow{1024, "CityShowStealthAttackInfoWaitEnterTrigger"};
inline const StepRow CityShowStealthAttackInfoMessageRow{
    1025, "CityShowStealthAttackInfoMessage", {}, "Message.CanStealthAttack", 99999.0f};
inline const StepRow CityOpenHudRow{1027, "CityOpenHud"};
inline const StepRow CitySelectCrouchRow{1030, "CitySelectCrouch", "Root.Hud.ActionsHudPanel.CrouchButton"};
inline const StepRow CityGoToEnemyRow{1040, "CityGoToEnemy"};
inline const StepRow CitySelectWeaponRow{1045, "CitySelectWeapon", "Root.Hud.ChangeWeaponPanel.ActionButton"};
inline const StepRow CityKillFirstEnemyRow{1050, "CityKillFirstEnemy", "Root.Hud.ActionsHudPanel.AttackButton"};
inline const StepRow CityDialogueAfterFirstKillRow{1060, "CityDialogueAfterFirstKill"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// Pick the weapon up from the corpse. Built with its values; no installer binds it.
class CityTakeWeaponTutorialStep final : public ARowStep<AUseStructureTutorialStep, CityTakeWeaponRow> {
public:
    static inline const std::string Structure = "Outdoor.ZombieCorpse";
    static inline const std::string Action = "Outdoor.ZombieCorpse#PickUpFloor";
    static inline const std::string& Element = CityTakeWeaponRow.target;

    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return Structure; }
    const std::string& LootAction() const override { return Action; }
    const std::string& DuderoElement() const override { return Element; }
};

// What CityShowStealthAttackInfoWaitEnterTriggerTutorialStep keeps.
struct CityShowStealthAttackInfoWaitEnterTriggerTutorialStepNeeds {
    Structures::LocationNavigator& _navigator;
};

// The arrow on the first enemy until the player walks into the trigger before it.
class CityShowStealthAttackInfoWaitEnterTriggerTutorialStep final
    : public ARowStep<AEnterTriggerTutorialStep, CityShowStealthAttackInfoWaitEnterTriggerRow>,
      private Platform::Di::Keeps<CityShowStealthAttackInfoWaitEnterTriggerTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string _target = "Outdoor.StartInfomWindowTrigger";

    CityShowStealthAttackInfoWaitEnterTriggerTutorialStep(
        const AEnterTriggerTutorialStepNeeds& needs,
        const CityShowStealthAttackInfoWaitEnterTriggerTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityShowStealthAttackInfoWaitEnterTriggerTutorialStepNeeds>(own) {}

    const std::string& Target() const override { return _target; }
    // Throws "No CrazyTutorial" in a City without its first enemy.
    void Enter() override;
};

// What CityShowStealthAttackInfoMessageTutorialStep keeps.
struct CityShowStealthAttackInfoMessageTutorialStepNeeds {
    GameContext& _game;
};

// The stealth hint over the player, kept until the crouch step cuts it short.
class CityShowStealthAttackInfoMessageTutorialStep final
    : public ARowStep<ITutorialStep, CityShowStealthAttackInfoMessageRow>,
      private Platform::Di::Keeps<CityShowStealthAttackInfoMessageTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Message = CityShowStealthAttackInfoMessageRow.message;
    static inline const float& Duration = CityShowStealthAttackInfoMessageRow.duration;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// What CityOpenHudTutorialStep keeps.
struct CityOpenHudTutorialStepNeeds {
    DuderoContext& _dudero;
};

// The path on the HUD until it is shown.
class CityOpenHudTutorialStep final : public ARowStep<ITutorialStep, CityOpenHudRow>,
                                      private Platform::Di::Keeps<CityOpenHudTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What CitySelectCrouchTutorialStep keeps.
struct CitySelectCrouchTutorialStepNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
    Structures::LocationNavigator& _navigator;
    const Platform::Engine::ITime& _clock;
};

// Press the crouch button, the arrow on the first enemy. A crouching player or a dead enemy passes
// at once and cuts the player's world-space messages short (the stealth hint ends a second later).
class CitySelectCrouchTutorialStep final : public ARowStep<Interfaces::ADuderoSelectTutorialStep, CitySelectCrouchRow>,
                                           private Platform::Di::Keeps<CitySelectCrouchTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Button = CitySelectCrouchRow.target;
    static inline const std::string Hud = "Root.Hud";
    // How long a shortened message still shows, in seconds.
    static constexpr float MessageRest = 1.0f;

    CitySelectCrouchTutorialStep(const Interfaces::ADuderoSelectTutorialStepNeeds& needs,
                                 const CitySelectCrouchTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CitySelectCrouchTutorialStepNeeds>(own) {}

    const std::string& Name() const override { return Button; }
    const std::string& Window() const override { return Hud; }
    // Throws "No CrazyTutorial" in a City without its first enemy.
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    void ShortenPlayerMessages();

    // Unscaled seconds this step has run, over all its entries.
    float _time = 0.0f;
};

// What CityGoToEnemyTutorialStep keeps.
struct CityGoToEnemyTutorialStepNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Sneak up on the first enemy, the arrow following it, until it is within the player's reach.
class CityGoToEnemyTutorialStep final : public ARowStep<ITutorialStep, CityGoToEnemyRow>,
                                        private Platform::Di::Keeps<CityGoToEnemyTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What CitySelectWeaponTutorialStep keeps.
struct CitySelectWeaponTutorialStepNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
    ItemsContext& _items;
    Structures::LocationNavigator& _navigator;
    ::Trade::IEquipmentProvider& _equipment;
    Games::Weapons::IWeaponChangeHelper& _weapons;
    Storekeeper::IPlayerInventoryAndChest& _inventory;
};

// A weapon in hand for the kill: the weapon button when a melee weapon is equipped but the fists
// are in hand, else the machete's cell in the inventory and then its equip button.
class CitySelectWeaponTutorialStep final : public ARowStep<ITutorialStep, CitySelectWeaponRow>,
                                           private Platform::Di::Keeps<CitySelectWeaponTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Name = CitySelectWeaponRow.target;
    static inline const std::string _item = "Weapon.Machete";
    static inline const std::string Window = "Root.Inventory";
    static inline const std::string EquipButtonName = "Root.Inventory.ContextMenu.EquipButton";

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    EPathProcessResult GuideThroughInventory();
};

// What CityKillFirstEnemyTutorialStep keeps.
struct CityKillFirstEnemyTutorialStepNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
    ::Trade::IEquipmentProvider& _equipment;
};

// The attack button, crouching with a melee weapon in hand and the enemy in reach, until it dies.
class CityKillFirstEnemyTutorialStep final : public ARowStep<ITutorialStep, CityKillFirstEnemyRow>,
                                             private Platform::Di::Keeps<CityKillFirstEnemyTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Button = CityKillFirstEnemyRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The dialogue after the first kill.
class CityDialogueAfterFirstKillTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, CityDialogueAfterFirstKillRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Tutorial::City
