#pragma once

// Hand-wired: tests call the weapon and attack states directly, over recording stand-ins.

// The weapon and attack states over every context, with recording stand-ins for the switching
// service, the equipment, the player's goods, the tool list, the weapon rows and the animation
// sets, and makers of creatures, weapons, tools and actions.
//
// The world is wired once in the weapon states tests' fixture library; this header names only what
// tests reach, so a test includes the world and the states it checks.

#include "combat/keys/EWeaponType.h"
#include "combat/weapons/WeaponAnimations.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "commands/listeners/Tools.h"
#include "core/ids/InstanceId.h"
#include "creatures/IWeaponChangeHelper.h"
#include "creatures/keys/SpeakMessage.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/math/Vector3.h"
#include "support/items/InstanceStacks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Contexts;
namespace Ecs::Humans {
class IHumanState;
}
namespace Ecs::Humans::States {
class AttackHumanState;
class AttackStandUpHumanState;
class ChangeWeaponHumanState;
class CheckAttackHumanState;
class CheckChangeWeaponHumanState;
class CheckWeaponHumanState;
class ResetNpcExecutableHumanState;
class SelectWeaponHumanState;
class SwitchCrouchHumanState;
class SwitchTargetHumanState;
class VisualArmHumanState;
class VisualDisarmHumanState;
class WeaponReloadHumanState;
} // namespace Ecs::Humans::States
namespace Ecs::Npc {
class NpcDatabase;
}
namespace Platform::Engine {
class EngineTime;
}
namespace Ui::Controls {
class SwitchWeaponSettings;
}
namespace Ui::Hud {
class ActionHudPanelPresenter;
}

namespace WeaponStatesTests {

using namespace Ecs::Humans::States;
using Ecs::Games::EWeaponAnimationType;
using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;
using Platform::Vector3;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Records every switch asked for; the weapon in hand stays as it was.
class Switches final : public Ecs::Games::Weapons::IWeaponChangeHelper {
public:
    void SwitchToAny(GameEntity&) override;
    void SwitchToOther(GameEntity&, EWeaponType type) override;
    bool Has(const GameEntity&, EWeaponType) override;
    ItemId GetNextWeaponItem(const GameEntity&) override;
    ItemId GetWeaponItem(const GameEntity&, EWeaponType) override;
    std::vector<std::string> asked;
};

class Equipment final : public Trade::IEquipmentProvider {
public:
    ItemsEntity* GetEquippedCloth(InstanceId, Ecs::Shared::ECloth) override;
    bool IsEquipped(InstanceId, const ItemInstanceId&) override;
    ItemsEntity* GetEquippedWeapon(InstanceId, EWeaponType type) override;
    ItemsEntity* GetCurrentWeapon(InstanceId) override { return nullptr; }
    ItemsEntity* GetEquippedQuickSlot(InstanceId) override { return nullptr; }
    ItemsEntity* equipped = nullptr;
    EWeaponType askedType = EWeaponType::None;
};

// The player's goods by item id.
class Goods final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override;
    void Remove(const ItemId& item, std::int32_t quantity) override;
    std::int32_t Count(const ItemId& item) override;
    bool Has(const ItemId& item) override;
    bool IsEnoughSpace(const ItemId&, std::int32_t) override;
    ItemInstanceId Find(const ItemId&) override;
    std::map<std::string, std::int32_t> held;
    std::map<std::string, std::int32_t> removed;
};

// The animation sets by type, with only their equip and unequip clips.
class Sets final : public Ecs::Games::Weapons::IWeaponAnimations {
public:
    Ecs::Games::Weapons::WeaponAnimationRecordRef Get(const EWeaponAnimationType& type) const override;
    // A length of 0 leaves that clip out.
    void Add(EWeaponAnimationType type, float equip, float unequip);
    std::map<EWeaponAnimationType, Ecs::Games::Weapons::WeaponAnimationRecordRef> sets;
};

class WeaponRows final : public Storekeeper::Weapons::IWeaponDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>;
    const Row& Get(const ItemId& id) const override;
    const std::vector<Row>& All() const override;
    bool Has(const ItemId& id) const override;
    void Add(const std::string& id, EWeaponType type);
    std::vector<Row> rows;
};

// Every action takes the same tool list.
class ToolList final : public Ecs::Handlers::IUnlockToolsIdProvider {
public:
    Ecs::Handlers::ToolsForAction GetToolsFor(::Plan::EActionType) override;
    std::vector<ItemId> tools;
};

using Stacks = Support::Items::InstanceStacks;

// Records the hooks the attack calls and answers the completion test as told.
class AttackListener final : public Ecs::Humans::IStateListener {
public:
    void Enter(GameEntity&, CommandEntity&) override;
    void Exit(GameEntity&, CommandEntity&, bool success) override;
    bool UntilComplete(GameEntity&, CommandEntity&, bool complete) override;
    std::vector<std::string> calls;
    bool answer = false;
};

Ecs::Npc::NpcDatabase Npcs();

struct WeaponStatesWorld : ::testing::Test {
    WeaponStatesWorld();
    ~WeaponStatesWorld() override;

private:
    // Declared before the parts below, which refer into it.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    ::Contexts& contexts;
    GameContext& game;
    UmpireContext& umpire;
    ItemsContext& items;
    CommandContext& commands;
    ActionsContext& actions;
    StorekeeperContext& containers;
    // The engine's clock; the states read its real time since start.
    Platform::Engine::EngineTime& time;
    Switches& switches;
    Equipment& equipment;
    Goods& goods;
    Sets& sets;
    WeaponRows& weaponRows;
    ToolList& toolList;
    Stacks& stacks;
    Ecs::Handlers::ToolFinder& finder;
    Ui::Controls::SwitchWeaponSettings& settings;
    Ui::Hud::ActionHudPanelPresenter& hud;
    Ecs::Npc::NpcDatabase& npcs;

    AttackHumanState& attack;
    AttackStandUpHumanState& standUp;
    CheckWeaponHumanState& checkWeapon;
    CheckAttackHumanState& checkAttack;
    CheckChangeWeaponHumanState& checkChange;
    SelectWeaponHumanState& selectWeapon;
    ChangeWeaponHumanState& changeWeapon;
    WeaponReloadHumanState& reload;
    VisualArmHumanState& arm;
    VisualDisarmHumanState& disarm;
    SwitchTargetHumanState& switchTarget;
    SwitchCrouchHumanState& switchCrouch;
    ResetNpcExecutableHumanState& resetExecutable;

    // Real seconds since start, as the states read them.
    float Now() const;

    int nextItem = 500;
    int nextContainer = 0;
    std::map<EContainerType, std::int32_t> containerIds;

    // A body at that place and facing, with a reach of 1 and its sheet.
    GameEntity& Creature(const Vector3& position = {}, float angle = 0.0f);

    UmpireEntity& SheetOf(const GameEntity& agent);

    // A weapon item the agent holds in hand as that type.
    ItemsEntity& Hold(GameEntity& agent, const std::string& id, EWeaponType type);

    // A firearm in hand firing "Ammo.Pistol", with those magazines and a 2-second reload.
    ItemsEntity& Firearm(GameEntity& agent, std::int32_t value, std::int32_t max, std::int32_t extra,
                         std::int32_t extraMax);

    CommandEntity& Command(const GameEntity& agent, EHumanState state);

    // The agent's four containers that the tool finder searches; Carry fills the latest ones.
    void Containers(const GameEntity& agent);

    ItemInstanceId Carry(EContainerType type, const std::string& id);

    ActionsEntity& Action(bool needsTool);

    // Enter, then the completion tests until done (at most that many, the clock moving by step),
    // then Exit, as the state machine steps one command.
    int Run(Ecs::Humans::IHumanState& state, GameEntity& agent, CommandEntity& command, float step = 0.05f,
            int limit = 400);

    std::vector<Ecs::Games::SpeakMessage> Said(const GameEntity& agent);
};

} // namespace WeaponStatesTests
