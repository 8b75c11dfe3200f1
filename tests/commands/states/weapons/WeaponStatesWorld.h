#pragma once

// The weapon and attack states over every context, with recording stand-ins for the switching
// service, the equipment, the player's goods, the tool list, the weapon rows and the animation
// sets, and makers of creatures, weapons, tools and actions.

#include "ai/npc/NpcDatabase.h"
#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponSettings.h"
#include "commands/HumanFsm.h"
#include "commands/keys/Ecs/Humans/IStateListener.h"
#include "commands/listeners/Tools.h"
#include "commands/states/HumanStateRules.h"
#include "commands/states/weapons/AttackStates.h"
#include "commands/states/weapons/WeaponHandlingStates.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/Time.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include "support/items/InstanceStacks.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
    void SwitchToAny(GameEntity&) override { asked.push_back("Any"); }
    void SwitchToOther(GameEntity&, EWeaponType type) override { asked.push_back(Ecs::Shared::ToString(type)); }
    bool Has(const GameEntity&, EWeaponType) override { return false; }
    ItemId GetNextWeaponItem(const GameEntity&) override { return ItemId("None"); }
    ItemId GetWeaponItem(const GameEntity&, EWeaponType) override { return ItemId("None"); }
    std::vector<std::string> asked;
};

class Equipment final : public Trade::IEquipmentProvider {
public:
    ItemsEntity* GetEquippedCloth(InstanceId, Ecs::Shared::ECloth) override { return nullptr; }
    bool IsEquipped(InstanceId, const ItemInstanceId&) override { return false; }
    ItemsEntity* GetEquippedWeapon(InstanceId, EWeaponType type) override {
        askedType = type;
        return equipped;
    }
    ItemsEntity* equipped = nullptr;
    EWeaponType askedType = EWeaponType::None;
};

// The player's goods by item id.
class Goods final : public Ecs::Storekeeper::IPlayerInventory {
public:
    void Add(const ItemId& item, std::int32_t quantity) override { held[item.Value()] += quantity; }
    void Remove(const ItemId& item, std::int32_t quantity) override {
        removed[item.Value()] += quantity;
        held[item.Value()] -= std::min(quantity, held[item.Value()]);
    }
    std::int32_t Count(const ItemId& item) override { return held[item.Value()]; }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }
    std::map<std::string, std::int32_t> held;
    std::map<std::string, std::int32_t> removed;
};

// The animation sets by type, with only their equip and unequip clips.
class Sets final : public Ecs::Games::Weapons::IWeaponAnimations {
public:
    Ecs::Games::Weapons::WeaponAnimationRecordRef Get(const EWeaponAnimationType& type) const override {
        const auto found = sets.find(type);
        return found == sets.end() ? nullptr : found->second;
    }
    // A length of 0 leaves that clip out.
    void Add(EWeaponAnimationType type, float equip, float unequip) {
        auto record = std::make_shared<Ecs::Games::Weapons::WeaponAnimationRecord>();
        record->Type = type;
        if (equip > 0.0f) record->Equip = Clip("Equip", equip);
        if (unequip > 0.0f) record->Unequip = Clip("Unequip", unequip);
        sets[type] = record;
    }
    std::map<EWeaponAnimationType, Ecs::Games::Weapons::WeaponAnimationRecordRef> sets;

private:
    static Ecs::Games::AnimationClipRef Clip(const std::string& name, float length) {
        Platform::Anim::AnimationClipData data;
        data.name = name;
        data.length = length;
        return std::make_shared<const Platform::Anim::AnimationClip>(data);
    }
};

class WeaponRows final : public Storekeeper::Weapons::IWeaponDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>;
    const Row& Get(const ItemId& id) const override {
        for (const Row& row : rows)
            if (row->ParentId == id) return row;
        throw std::out_of_range(id.Value());
    }
    const std::vector<Row>& All() const override { return rows; }
    bool Has(const ItemId& id) const override {
        return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row->ParentId == id; });
    }
    void Add(const std::string& id, EWeaponType type) {
        auto row = std::make_shared<Storekeeper::Weapons::WeaponItem>();
        row->ParentId = ItemId(id);
        row->TypeId = type;
        rows.push_back(row);
    }
    std::vector<Row> rows;
};

// Every action takes the same tool list.
class ToolList final : public Ecs::Handlers::IUnlockToolsIdProvider {
public:
    Ecs::Handlers::ToolsForAction GetToolsFor(::Plan::EActionType) override { return {tools, ItemId("None")}; }
    std::vector<ItemId> tools;
};

using Stacks = Support::Items::InstanceStacks;

// Records the hooks the attack calls and answers the completion test as told.
class AttackListener final : public Ecs::Humans::IStateListener {
public:
    void Enter(GameEntity&, CommandEntity&) override { calls.push_back("Enter"); }
    void Exit(GameEntity&, CommandEntity&, bool success) override {
        calls.push_back(success ? "Exit success" : "Exit failure");
    }
    bool UntilComplete(GameEntity&, CommandEntity&, bool complete) override {
        calls.push_back(complete ? "Until complete" : "Until running");
        return answer;
    }
    std::vector<std::string> calls;
    bool answer = false;
};

inline Ecs::Npc::NpcDatabase Npcs() {
    Ecs::Npc::NpcDatabase::Tables tables;
    tables.List.resize(2);
    tables.List[0].Id = Ecs::Npc::NpcId("Bandit");
    tables.List[0].IsExecutable = true;
    tables.List[1].Id = Ecs::Npc::NpcId("Guard");
    tables.List[1].IsExecutable = false;
    return Ecs::Npc::NpcDatabase(std::move(tables));
}

struct WeaponStatesWorld : ::testing::Test {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    ItemsContext& items = contexts.items();
    CommandContext& commands = contexts.command();
    ActionsContext& actions = contexts.actions();
    StorekeeperContext& containers = contexts.storekeeper();
    // The engine's clock; the states read its real time since start.
    Platform::Engine::EngineTime time;
    Switches switches;
    Equipment equipment;
    Goods goods;
    Sets sets;
    WeaponRows weaponRows;
    ToolList toolList;
    Stacks stacks;
    Ecs::Handlers::ToolFinder finder{containers, items, stacks};
    Ui::Controls::SwitchWeaponSettings settings;
    Ui::Hud::ActionHudPanelPresenter hud;
    Ecs::Npc::NpcDatabase npcs = Npcs();

    AttackHumanState attack{game, time};
    AttackStandUpHumanState standUp;
    CheckWeaponHumanState checkWeapon{items};
    CheckAttackHumanState checkAttack{game};
    CheckChangeWeaponHumanState checkChange;
    SelectWeaponHumanState selectWeapon{equipment, switches, game};
    ChangeWeaponHumanState changeWeapon{switches, time};
    WeaponReloadHumanState reload{items, umpire, goods, hud, time};
    VisualArmHumanState arm{switches, time};
    VisualDisarmHumanState disarm{weaponRows, sets, settings, actions, toolList, finder, switches, time};
    SwitchTargetHumanState switchTarget;
    SwitchCrouchHumanState switchCrouch;
    ResetNpcExecutableHumanState resetExecutable{npcs, umpire};

    // Real seconds since start, as the states read them.
    float Now() const { return HumanStateRules::Now(time); }

    WeaponStatesWorld() { time.SetRealtimeSinceStartup(100.0); }

    int nextItem = 500;
    int nextContainer = 0;
    std::map<EContainerType, std::int32_t> containerIds;

    // A body at that place and facing, with a reach of 1 and its sheet.
    GameEntity& Creature(const Vector3& position = {}, float angle = 0.0f) {
        GameEntity& agent = *game.CreateEntity();
        const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
        agent.AddId(id);
        agent.AddPosition(position);
        agent.AddRotation(angle);
        agent.AddWeaponParameters(1.0f, 1.0f, 0.85f, 0.6f);
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(id);
        sheet.AddCharacter(std::make_shared<Ecs::Umpire::Character>());
        return agent;
    }

    UmpireEntity& SheetOf(const GameEntity& agent) { return *GetEntityWithId(umpire, agent.id().Value); }

    // A weapon item the agent holds in hand as that type.
    ItemsEntity& Hold(GameEntity& agent, const std::string& id, EWeaponType type) {
        ItemsEntity& weapon = *items.CreateEntity();
        weapon.AddItemInstanceId(++nextItem, ItemId(id));
        weapon.AddItemId(ItemId(id));
        weapon.AddOwner(agent.id().Value);
        agent.ReplaceWeaponActive(nextItem, ItemId(id), type);
        return weapon;
    }

    // A firearm in hand firing "Ammo.Pistol", with those magazines and a 2-second reload.
    ItemsEntity& Firearm(GameEntity& agent, std::int32_t value, std::int32_t max, std::int32_t extra,
                         std::int32_t extraMax) {
        ItemsEntity& weapon = Hold(agent, "Pistol", EWeaponType::Ranged);
        weapon.AddWeaponAmmo(ItemId("Ammo.Pistol"));
        weapon.AddWeaponMagazine(value, max);
        weapon.AddAdditionalWeaponMagazine(extra, extraMax);
        weapon.AddReloadTime(2.0f);
        return weapon;
    }

    CommandEntity& Command(const GameEntity& agent, EHumanState state) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(agent.id().Value);
        command.AddAction(state);
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    // The agent's four containers that the tool finder searches; Carry fills the latest ones.
    void Containers(const GameEntity& agent) {
        for (const EContainerType type : Ecs::Handlers::ToolFinder::Containers) {
            StorekeeperEntity& container = *containers.CreateEntity();
            container.AddOwner(agent.id().Value);
            container.AddContainerType(type);
            containerIds[type] = ++nextContainer;
            container.AddContainer(Zelk::Storekeeper::ContainerId(nextContainer));
        }
    }

    ItemInstanceId Carry(EContainerType type, const std::string& id) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(++nextItem, ItemId(id));
        item.AddItemId(ItemId(id));
        item.AddDurability(10.0f, 10.0f);
        const ItemInstanceId instance = item.itemInstanceId().Value;
        stacks.cells[containerIds.at(type)].push_back(instance);
        return instance;
    }

    ActionsEntity& Action(bool needsTool) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddAction(::Plan::EActionType::UnblockByPicklock);
        if (needsTool) action.AddTool(Storekeeper::Tools::EToolType::Picklock);
        return action;
    }

    // Enter, then the completion tests until done (at most that many, the clock moving by step),
    // then Exit, as the state machine steps one command.
    int Run(Ecs::Humans::IHumanState& state, GameEntity& agent, CommandEntity& command, float step = 0.05f,
            int limit = 400) {
        state.Enter(agent, command);
        int polls = 1;
        while (!state.UntilComplete(agent, command) && command.stateStatus().Value == EStateStatus::Running &&
               polls < limit) {
            time.AdvanceRealtime(step);
            ++polls;
        }
        state.Exit(agent, command);
        return polls;
    }

    std::vector<Ecs::Games::SpeakMessage> Said(const GameEntity& agent) {
        return agent.hasSpeak() ? agent.speak().Messages : std::vector<Ecs::Games::SpeakMessage>{};
    }
};

} // namespace WeaponStatesTests
