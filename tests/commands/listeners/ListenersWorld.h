/*
 * Gives each test a fresh world in which a listener can be called by hand and its effects read
 * back from the entities. A creature is spread over several contexts, with a body, a sheet and a
 * brain tied together by one instance id. A carried tool is an item entity whose instance id lies
 * in a stack cell, and the cell's number is also the id of the container entity. The services are
 * built over these contexts and tables and read them when called, so whatever a test adds or
 * clears beforehand counts in the next call.
 */
#pragma once

// Hand-wired: it runs no system; tests call the listeners directly, over stand-in tables.

// The command listeners, tool services and openers over every context, with stand-ins for the
// tables and the stack manipulator and makers of creatures, weapons, tools and containers.

#include "combat/attack/AttackHelper.h"
#include "combat/weapons/WeaponAnimations.h"
#include "commands/DefaultPause.h"
#include "commands/listeners/ActionOpeners.h"
#include "commands/listeners/CommandListeners.h"
#include "commands/listeners/Tools.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/anim/AnimationTable.h"
#include "support/core/ScriptedRandom.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "world/structures/actions/ActionsDatabase.h"

#include "support/items/InstanceStacks.h"
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ListenersTests {

using namespace Ecs::Handlers;
using Ecs::Humans::Enums::EStateStatus;
using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;
using Platform::Vector3;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Time stands still unless a test writes to it, so durations and cooldowns come out the same on
// every run.
class SetClock final : public Ecs::IClock {
public:
    float Time() const override { return now; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1.7e9; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        // The cast drops the fraction: an offset of 2.9 s adds 2, not 3.
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
    float now = 100.0f;
};

using Stacks = Support::Items::InstanceStacks;

// A list searched from the front. Ids are not checked for duplicates, so with two rows of one id
// the look-up returns the first, while All shows both.
class Tools final : public Storekeeper::Tools::IToolDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Tools::ToolItem>;
    // The result refers to an element of the vector, so a later Add may move the rows and leave it
    // dangling.
    const Row& Get(const ItemId& id) const override {
        for (const Row& row : rows)
            if (row->ParentId == id) return row;
        // An unknown id throws instead of giving an empty row; Has is the way to ask first.
        throw std::out_of_range(id.Value());
    }
    const std::vector<Row>& All() const override { return rows; }
    bool Has(const ItemId& id) const override {
        for (const Row& row : rows)
            if (row->ParentId == id) return true;
        return false;
    }
    void Add(const std::string& id, Storekeeper::Tools::EToolType type) {
        auto row = std::make_shared<Storekeeper::Tools::ToolItem>();
        row->ParentId = ItemId(id);
        row->TypeId = type;
        rows.push_back(row);
    }
    std::vector<Row> rows;
};

// The blueprint table, counting its look-ups.
class Blueprints final : public ::Blueprints::IBlueprintDatabase {
public:
    const std::vector<::Blueprints::BlueprintRef>& All() const override { return all; }
    ::Blueprints::BlueprintRef Get(const ItemId& item) const override { return Find(item); }
    ::Blueprints::BlueprintRef Find(const ItemId& item) const override {
        // Both look-ups by item pass through here and are counted, whereas All is not. Get returns
        // null for an unknown item just as Find does, since it only forwards.
        ++lookUps;
        for (const auto& blueprint : all)
            if (blueprint->DefaultResult().Item == item) return blueprint;
        return nullptr;
    }
    ::Blueprints::BlueprintRef Get(const ::Blueprints::BlueprintId& id) const override { return Find(id); }
    ::Blueprints::BlueprintRef Find(const ::Blueprints::BlueprintId&) const override { return nullptr; }
    // Builds the least that the tool choice needs: one level with the player level it requires,
    // and one result, by which Find matches the item.
    void Add(const std::string& item, std::int32_t level) {
        auto blueprint = std::make_shared<::Blueprints::Blueprint>();
        // The level has to exist before it is indexed below; a new blueprint is not assumed to
        // have any.
        blueprint->Levels.resize(1);
        blueprint->Levels[0].RequiredPlayerLevel = level;
        ::Blueprints::RangeIngredient result;
        result.Item = ItemId(item);
        result.Quantity = 1;
        blueprint->Levels[0].Result.push_back(result);
        all.push_back(blueprint);
    }
    std::vector<::Blueprints::BlueprintRef> all;
    // Mutable because the look-ups are const members of the interface and still have to count.
    mutable int lookUps = 0;
};

// A state object of one kind, for the head brains of the creatures.
class IdleState final : public Ecs::Fsm::IFsmState {
public:
    // The creatures' current state needs an implementation object to point to; this one does
    // nothing, so entering or leaving it cannot alter what a test measures.
    Ecs::Fsm::EFsmState StateId() const override { return Ecs::Fsm::EFsmState::Idle; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

inline const Platform::Anim::AnimationTable& ShippedClips() {
    // Loaded once per process on first use and then shared. Being static, it outlives every
    // fixture, so the animation database built over it in each test can rely on it.
    static const auto clips =
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    return clips;
}

struct ListenersWorld : ::testing::Test {
    // Runs after all members are built, so the provider was created over an empty table and finds
    // this row only when it is asked. Without the row, the picklock action would lead to no kind
    // of tool.
    ListenersWorld() {
        actionsTable.Types.push_back({});
        actionsTable.Types.back().Id = Plan::EActionType::UnblockByPicklock;
        actionsTable.Types.back().Tool = Storekeeper::Tools::EToolType::Picklock;
    }

    ::Contexts contexts;
    // These references are shorthand for the contexts above and must be declared after them. The
    // services further down are built from them, so moving a member up past something it uses
    // would bind it to an object not yet constructed.
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    ItemsContext& items = contexts.items();
    CommandContext& commands = contexts.command();
    ActionsContext& actions = contexts.actions();
    StructureContext& structures = contexts.structure();
    StorekeeperContext& containers = contexts.storekeeper();
    DeferredMessageContext& messages = contexts.deferredMessage();
    SetClock clock;
    Support::Core::ScriptedRandom random;
    IdleState idle;
    // Loaded anew for each test, unlike the clips it is built over, which are shared.
    Ecs::Games::AnimationsDatabase asset = Ecs::Games::AnimationsDatabase::LoadFile(
        std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", ShippedClips());
    Ecs::Games::Weapons::WeaponAnimations animations{{asset}};
    Ecs::Combat::AttackHelper attacks{umpire,         contexts.attack(),   items, game,
                                      contexts.fsm(), contexts.fsmState(), random};
    Ecs::Structures::ActionsDatabase actionsTable;
    Tools tools;
    Blueprints blueprints;
    Stacks stacks;
    Ecs::Humans::DefaultPause pause{clock, actions};
    UnlockToolsIdProvider provider{actionsTable, tools, blueprints, umpire};
    ToolFinder finder{{containers, items, stacks}};
    AttackWithMagazineListener attack{game, umpire, items, commands, attacks, animations, random, clock};
    // Both unlock listeners share one pause helper, and the provider and finder handed in here are
    // the same objects that the tool tests call directly.
    UnlockListener unlock{{items, messages, provider, finder}, actions, structures, pause};
    UnlockWithoutToolListener unlockWithout{actions, structures, pause};
    Ui::Hud::PlayerGoToExitPresenter exitPresenter;
    ChangeColorPlayerGoToExitButtonStateListener exitListener{exitPresenter};
    // Raised before use, so the first item is 701.
    int nextItem = 700;
    int nextState = 9000;

    // A body with its sheet (health 100) and a head brain, fists drawn.
    GameEntity& Creature(const Vector3& position = {}, float angle = 0.0f) {
        GameEntity& agent = *game.CreateEntity();
        // One id for the body and the sheet, and the brain's owner below; this is how code that
        // holds only an id gets from one to the other.
        const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
        agent.AddId(id);
        agent.AddName("Creature" + id.ToString());
        agent.AddPosition(position);
        agent.AddRotation(angle);
        agent.AddAnimationWeapon(Ecs::Games::EWeaponAnimationType::Fists);
        agent.AddAnimationPlayer({});
        // The last number, 0.6, is the weapon's attack time in seconds. With the speed multiplier
        // of 0.5 set below, an attack clip lasts 0.6 * 0.5 = 0.3 s.
        agent.AddWeaponParameters(1.0f, 1.0f, 0.85f, 0.6f);
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(id);
        sheet.AddHealth(100.0f);
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->AttackSpeedMultiplier = 0.5f;
        sheet.AddCharacter(character);
        FsmStateEntity& node = *contexts.fsmState().CreateEntity();
        node.AddId(InstanceId(nextState));
        // The entity gets the address of the fixture's one idle state, so all creatures share it
        // and it must hold no data of a single creature.
        node.AddStateImplementation(&idle);
        FsmEntity& brain = *contexts.fsm().CreateEntity();
        brain.AddId(InstanceId(nextState + 1));
        brain.AddOwner(id);
        brain.isHeadFsm(true);
        // The current state is named by id, which must equal the node's. Each creature uses two
        // numbers: 9000 for the node and 9001 for the brain, then 9002 and 9003.
        brain.AddCurrentState(InstanceId(nextState));
        nextState += 2;
        return agent;
    }

    ItemsEntity& Weapon(GameEntity& agent, const std::string& id) {
        ItemsEntity& weapon = *items.CreateEntity();
        // The counter is raised here and read again below for the active weapon, so both hold the
        // same instance id. No magazine, ammunition or durability is added; a test adds what it
        // needs.
        weapon.AddItemInstanceId(++nextItem, ItemId(id));
        weapon.AddItemId(ItemId(id));
        // Melee is passed for every weapon, a pistol included. What makes an attack use up rounds
        // in these tests is the ammunition kind added to the item.
        agent.ReplaceWeaponActive(nextItem, ItemId(id), EWeaponType::Melee);
        return weapon;
    }

    CommandEntity& AttackCommand(const GameEntity& agent, const GameEntity& target) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(agent.id().Value);
        command.AddTarget(target.id().Value);
        // Starts as Running, so a Failure seen after Enter was written by the listener.
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    std::vector<std::string> Said(const GameEntity& agent) {
        std::vector<std::string> said;
        // A creature that has not spoken has no such component, so the check comes first and the
        // result is an empty list.
        if (agent.hasSpeak())
            for (const auto& message : agent.speak().Messages) said.push_back(message.Value);
        return said;
    }

    // The agent's four searched containers, each with its own id.
    void Containers(const GameEntity& agent) {
        // Goes over the finder's own list of containers, so the world follows if that list
        // changes.
        for (const EContainerType type : ToolFinder::Containers) {
            StorekeeperEntity& container = *containers.CreateEntity();
            container.AddOwner(agent.id().Value);
            container.AddContainerType(type);
            // The id is the number of the container type, and Carry files its items under the same
            // number. It does not depend on the agent, so two agents given containers in one world
            // would share their contents.
            container.AddContainer(Zelk::Storekeeper::ContainerId(static_cast<std::int32_t>(type)));
        }
    }

    // A tool instance in the container, with that much durability left.
    ItemInstanceId Carry(EContainerType type, const std::string& id, float durability, bool broken = false) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(++nextItem, ItemId(id));
        item.AddItemId(ItemId(id));
        // The maximum is fixed at 10; only the remaining durability varies, and 0 stands for a
        // tool worn out without being marked as broken.
        item.AddDurability(durability, 10.0f);
        item.isBroken(broken);
        const ItemInstanceId instance = item.itemInstanceId().Value;
        // Puts the instance at the end of the cell, so several tools in one container keep the
        // order in which a test added them.
        stacks.cells[static_cast<std::int32_t>(type)].push_back(instance);
        return instance;
    }
};

} // namespace ListenersTests
