#pragma once

// Hand-wired: its frame clears commands before the state machine steps; the game binds them the other way.

// The pick-up, container and lootbox states and the gathering listener over every context: the
// real tool finder, cost evaluator and analytics service (over a recording provider); fakes for
// the player's inventory, the give strategy, the save request, the tool list and the statistics;
// resources whose first cell holds a stack, and agents carrying tools in their four searched
// containers. Pick-up batches run in the real state machine, frame by frame.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "commands/HumanFsm.h"
#include "commands/listeners/Tools.h"
#include "commands/states/pickup/GatheringListener.h"
#include "commands/states/pickup/LootboxStates.h"
#include "commands/states/pickup/PickUpStates.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/IStackManipulators.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "ui/hud/ActionLogMessageBuilder.h"

#include "support/services/localization/TextTable.h"

#include "support/commands/StateBatches.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PickUpTests {

using namespace Ecs::Humans::States;
using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// What Stacks keeps.
struct StacksNeeds {
    StorekeeperContext& _containers;
};

// The tools each container holds for the finder, and removal from the stacks of real containers.
class Stacks final : public Zelk::Storekeeper::IStackManipulator, private Platform::Di::Keeps<StacksNeeds> {
public:
    using Keeps::Keeps;

    std::map<std::int32_t, std::vector<ItemInstanceId>> carried;

    bool FindAllInstancesOf(ContainerId container, std::span<const ItemId> ids,
                            std::vector<ItemInstanceId>& buffer) override {
        buffer.clear();
        for (const ItemId& id : ids)
            for (const ItemInstanceId& held : carried[static_cast<std::int32_t>(container)])
                if (held.Target == id) buffer.push_back(held);
        return !buffer.empty();
    }
    void Remove(ContainerId container, const ItemId& id, std::int32_t amount) override {
        StorekeeperEntity* entity = GetEntityWithContainer(_containers, container);
        if (entity == nullptr) return;
        for (const auto& cell : *entity->cells().Array) {
            if (amount == 0) break;
            if (!cell->Contains(id)) continue;
            const std::int32_t taken = std::min(amount, cell->Quantity());
            cell->Remove(taken);
            amount -= taken;
        }
    }
    bool Put(ContainerId, const ItemId&, std::int32_t) override { return false; }
    std::pair<bool, std::int32_t> PutAny(ContainerId, const ItemId&, std::int32_t) override { return {false, 0}; }
    void RemoveAll(ContainerId, const ItemId&) override {}
    bool IsEnoughSpace(ContainerId, const ItemId&, std::int32_t) override { return false; }
    bool IsEnoughSpace(ContainerId, std::span<const Zelk::Storekeeper::ItemAmount>) override { return false; }
    std::int32_t Count(ContainerId, const ItemId&) override { return 0; }
    bool Contains(ContainerId, const ItemId&) override { return false; }
    std::pair<bool, ItemId> ContainsAnyOf(ContainerId, std::span<const ItemId>) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, const ItemId&) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, std::span<const ItemId>) override {
        return {false, {}};
    }
    void PackedItems(ContainerId, std::vector<Zelk::Storekeeper::ItemAmount>&, bool) override {}
    std::int32_t GetAvailableSpace(ContainerId, const ItemId&) override { return 0; }
};

// Room for up to `room` items of any kind; keeps what it was asked and what it got. An add above
// `addRoom` is refused whole: the room test passes for a stack of which only some fits.
class Inventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        if (quantity > addRoom) return {item, quantity};
        added[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId& item) override { return added[item.Value()]; }
    bool Has(const ItemId& item) override { return added[item.Value()] > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t quantity) override {
        asked.push_back(quantity);
        return quantity <= room;
    }
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }

    std::int32_t room = 1000;
    std::int32_t addRoom = 1000;
    std::map<std::string, std::int32_t> added;
    std::vector<std::int32_t> asked;
};

// Gives or refuses as told, naming the carrier it is told.
class Give final : public Storekeeper::PickingUp::IGiveStrategy {
public:
    struct Call {
        InstanceId Receiver;
        std::string Item;
        std::int32_t Quantity;
        friend bool operator==(const Call&, const Call&) = default;
    };
    bool CanGive(InstanceId, const ItemId&, std::int32_t) override { return gives; }
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) override {
        InstanceId agent;
        return TryGive(receiver, item, quantity, agent);
    }
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity, InstanceId& agent) override {
        calls.push_back({receiver, item.Value(), quantity});
        agent = carrier == InstanceId::None() ? receiver : carrier;
        return gives;
    }
    bool gives = true;
    InstanceId carrier = InstanceId::None();
    std::vector<Call> calls;
};

class SaveRequests final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

// The tools that fit every action, and the one to craft.
class ToolList final : public Ecs::Handlers::IUnlockToolsIdProvider {
public:
    Ecs::Handlers::ToolsForAction GetToolsFor(Plan::EActionType action) override {
        asked.push_back(action);
        return {tools, suitable};
    }
    std::vector<ItemId> tools{ItemId("Tool.Pickaxe"), ItemId("Tool.Axe")};
    ItemId suitable{"Tool.Axe"};
    std::vector<Plan::EActionType> asked;
};

// Keeps every counter with its total and how often it was increased.
class Counters final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override {
        auto& entry = entries[parameter];
        entry.Total += value;
        ++entry.Count;
        entry.Last = value;
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        return found == entries.end() ? Zelk::Statistics::StatisticsEntry{} : found->second;
    }
    double Total(const std::string& key) const { return GetEntry(key).Total; }
    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
};

struct PickUpWorld : ::testing::Test {
    PickUpWorld() {
        time.SetRealtimeSinceStartup(100.0);
        fsm = std::make_unique<Ecs::Humans::HumanFsm>(
            Ecs::Humans::HumanFsmNeeds{commands, actions},
            std::vector<Ecs::Humans::IHumanState*>{&pickUp, &botPickUp, &gatherEnd, &clear, &statistics, &checkSpace});
        execute =
            std::make_unique<Ecs::Humans::HumanFsmExecuteSystem>(Ecs::Humans::HumanFsmExecuteSystemNeeds{game, *fsm});
        finished = std::make_unique<Ecs::Humans::ClearCommandSystem>(Ecs::Humans::ClearCommandSystemNeeds{commands});
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    ActionsContext& actions = contexts.actions();
    StructureContext& structures = contexts.structure();
    ItemsContext& items = contexts.items();
    CommandContext& commands = contexts.command();
    StorekeeperContext& containers = contexts.storekeeper();
    DeferredMessageContext& messages = contexts.deferredMessage();
    UmpireContext& umpire = contexts.umpire();
    Ecs::Handlers::CommandBatchState batches;

    Platform::Engine::EngineTime time;
    Stacks stacks{containers};
    Inventory inventory;
    Give give;
    SaveRequests save;
    ToolList tools;
    Counters counters;
    Storekeeper::ConsumableTickTime tick;
    Storekeeper::ConsumableParametersEvaluator consumables{umpire, time, tick};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    // A key no row has reads as itself: an item without a name row shows "Wood.Name +5".
    Testing::TextTable texts;
    Ui::Hud::ActionLogMessageBuilder log{{texts}};
    Platform::Nav::ActiveNavigation activeNavigation;
    Extensions::NavGraphPathExtensions navigation{activeNavigation};
    Ecs::Handlers::ToolFinder finder{{containers, items, stacks}};

    PickUpWithExtensiveLoggingHumanState pickUp{structures, actions, containers, items, game, give, log, navigation};
    NpcPickUpHumanState botPickUp{structures, actions, navigation};
    GatherEndHumanState gatherEnd{structures, actions, navigation};
    ClearContainerHumanState clear{structures, actions, containers};
    StatisticsPickupHumanState statistics{actions, items, structures, counters};
    CheckInventorySpacesHumanState checkSpace{structures, actions,  containers, messages, inventory,
                                              analytics,  counters, tools,      finder};
    Ecs::Handlers::GatheringListener gathering{tools,      finder, stacks,     inventory, consumables, save,   log,
                                               containers, items,  structures, actions,   messages,    umpire, time};

    std::unique_ptr<Ecs::Humans::HumanFsm> fsm;
    std::unique_ptr<Ecs::Humans::HumanFsmExecuteSystem> execute;
    std::unique_ptr<Ecs::Humans::ClearCommandSystem> finished;

    std::int32_t nextContainer = 100;
    std::int32_t nextInstance = 700;

    // A creature run by the machine, with a character sheet and its four searched containers.
    GameEntity& Agent(float additionalResources = 0.0f) {
        GameEntity& agent = *game.CreateEntity();
        const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
        agent.AddId(id);
        agent.isFsm(true);
        Ecs::Umpire::Character sheet;
        sheet.StaminaCostMultiplier = 1;
        sheet.AdditionalResources = additionalResources;
        Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet).AddId(id);
        for (const EContainerType type : Ecs::Handlers::ToolFinder::Containers) Container(agent.id().Value, type);
        return agent;
    }

    // A container of one cell for the owner.
    StorekeeperEntity& Container(InstanceId owner, EContainerType type) {
        StorekeeperEntity& container = *containers.CreateEntity();
        const ContainerId id(++nextContainer);
        container.AddOwner(owner);
        container.AddContainerType(type);
        container.AddContainer(id);
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        cells->push_back(
            std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextContainer), id, 0));
        container.AddCells(cells);
        return container;
    }

    static Zelk::Storekeeper::ICell& FirstCell(StorekeeperEntity& container) {
        return *container.cells().Array->front();
    }

    // A stack of the kind in the container's first cell, as an item entity of that container.
    ItemsEntity& Put(StorekeeperEntity& container, const std::string& kind, std::int32_t quantity) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(++nextInstance, ItemId(kind));
        item.AddItemId(ItemId(kind));
        item.AddQuantity(quantity);
        item.AddContainerId(container.container().Id);
        FirstCell(container).Set(item.itemInstanceId().Value, quantity);
        return item;
    }

    // A tool instance with that much durability in the agent's container of that kind.
    ItemsEntity& Carry(const GameEntity& agent, EContainerType type, const std::string& kind, float durability) {
        ItemsEntity& tool = *items.CreateEntity();
        tool.AddItemInstanceId(++nextInstance, ItemId(kind));
        tool.AddItemId(ItemId(kind));
        tool.AddDurability(durability, 10.0f);
        const StorekeeperEntity& container =
            Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(containers, agent.id().Value, type);
        stacks.carried[static_cast<std::int32_t>(container.container().Id)].push_back(tool.itemInstanceId().Value);
        return tool;
    }

    struct Resource {
        StructureEntity& structure;
        StorekeeperEntity& container;
        ActionsEntity& action;
    };

    // A structure whose container's first cell holds the stack, and its action of that verb.
    Resource Structure(const std::string& kind, std::int32_t quantity,
                       Plan::EActionType verb = Plan::EActionType::MiningOreVein) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        StorekeeperEntity& container = Container(structure.id().Value, EContainerType::None);
        structure.AddContainer(container.container().Id);
        if (quantity > 0) Put(container, kind, quantity);
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddAction(verb);
        action.AddActionTarget(structure.id().Value);
        return {structure, container, action};
    }

    // A closed batch of the states for the agent, every command naming the action.
    std::vector<CommandEntity*> Batch(const GameEntity& agent, std::initializer_list<EHumanState> states,
                                      const ActionsEntity& action) {
        return Support::Commands::MakeBatch(
            commands, batches, agent.id().Value, states,
            [&action](CommandEntity& command) { command.AddTarget(action.id().Value); });
    }

    // A gathering command as its planner makes it: the action, the tapped verb, the animation's length.
    CommandEntity& GatherCommand(const ActionsEntity& action, float duration = 4.0f) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddTarget(action.id().Value);
        command.AddParentInteractAction(action.action().Type);
        command.AddDuration(duration);
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    // The machine's frame: the commands finished last frame go, then every agent steps.
    void Frame() {
        finished->Execute();
        execute->Execute();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    static EStateStatus StatusOf(const CommandEntity& command) { return command.stateStatus().Value; }

    // The loot lines queued on the creature: text, item, target and type.
    static std::vector<Ecs::Games::SpeakLootMessage> Looted(const GameEntity& agent) {
        return agent.hasSpeakLoot() ? agent.speakLoot().Messages : std::vector<Ecs::Games::SpeakLootMessage>{};
    }

    static std::vector<Ecs::Games::SpeakMessage> Said(const GameEntity& agent) {
        return agent.hasSpeak() ? agent.speak().Messages : std::vector<Ecs::Games::SpeakMessage>{};
    }

    static bool HasOperate(const StructureEntity& structure, Ecs::Structures::EStructureOperate bit) {
        return structure.hasOperate() &&
               (static_cast<std::int32_t>(structure.operate().Type) & static_cast<std::int32_t>(bit)) != 0;
    }

    std::vector<DeferredMessageEntity*> MessagesOf(Ecs::DeferredMessage::EDeferredMessageType type) {
        std::vector<DeferredMessageEntity*> found;
        for (DeferredMessageEntity* message : messages.GetEntities())
            if (message->hasType() && message->type().Value == type) found.push_back(message);
        return found;
    }
};

} // namespace PickUpTests
