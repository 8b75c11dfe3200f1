#pragma once

// Hand-wired: hook rows of the project's quest list and of the gameplay list under one project.

// The project's Quest context with the condition hooks, their registration and the lifecycle's
// evaluation in the project runner's order, the game's statistics service, and a scene (a child of
// the project container) with a location's structures, the player's containers and the scene's
// hook systems in the gameplay order. A frame runs as the game runs it: the project's execute
// phase, then the scene's, then the clean-up phases.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "progression/quests/QuestCleanerSystem.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"
#include "progression/quests/hooks/QuestChangedListeners.h"
#include "progression/quests/hooks/QuestConditionHookSystems.h"
#include "progression/quests/hooks/QuestHooks.h"
#include "progression/quests/hooks/QuestInventoryListeners.h"
#include "progression/quests/hooks/QuestSceneHookSystems.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "services/analytics/statistics/StatisticsStorageFactory.h"
#include "support/persistence/MemoryDataService.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuestHooksTests {

using Ecs::Quests::EQuestCondition;
using Ecs::Quests::EQuestType;
using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureType;
using Zelk::Statistics::EValueKey;
using Zelk::Storekeeper::ItemId;

// The player's goods in three places: what the player carries, the base's chests and the storage.
// Count is over all three, as the game's inventory-and-chest service counts; Remove takes from the
// carried goods first, then the chests, then the storage.
class FakeInventoryAndChest final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    std::map<std::string, std::int32_t> carried;
    std::map<std::string, std::int32_t> chests;
    std::map<std::string, std::int32_t> storage;
    std::vector<std::pair<std::string, std::int32_t>> removed;

    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        carried[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId& item, std::int32_t quantity) override {
        removed.emplace_back(item.Value(), quantity);
        for (auto* place : {&carried, &chests, &storage}) {
            std::int32_t& held = (*place)[item.Value()];
            const std::int32_t taken = std::min(held, quantity);
            held -= taken;
            quantity -= taken;
        }
    }
    std::int32_t Count(const ItemId& item) override {
        std::int32_t count = 0;
        for (auto* place : {&carried, &chests, &storage}) {
            auto found = place->find(item.Value());
            if (found != place->end()) count += found->second;
        }
        return count;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return {}; }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
};

// A location: its structures, the player's character sheet and containers, and the scene's hook
// systems in the gameplay scene's order.
struct HooksScene {
    HooksScene(Platform::Di::Container& project, const std::string& name)
        : parent(project), container(project.CreateChild(name)) {
        structures.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        container.BindInstance(structures);
        container.BindInstance(storekeeper);
        container.BindInstance(umpire);
        container.BindInstance<Ecs::Storekeeper::IPlayerInventoryAndChest>(inventory);
        container.Bind<Ecs::Quests::QuestRoomRefresh>();
        container.Bind<Ecs::Quests::QuestRoomHookRefresh>();
        container.Bind<Ecs::Quests::QuestStartActivateInventoryRefreshSystem>();
        container.Bind<Ecs::Quests::QuestInventoryRemoveItemsSystem>();
        container.Bind<Ecs::Quests::QuestStructureHookRefresh>();
        container.Bind<Ecs::Quests::QuestInventoryRefresh>();
        container.Bind<Ecs::Quests::BlueprintInventoryChangedListener>();
        container.Bind<Ecs::Quests::QuestStructureRefresh>();
        container.Build();
        for (Platform::Ecs::ISystem* system : container.ResolveAll<Platform::Ecs::ISystem>()) systems.Add(*system);
    }
    HooksScene(const HooksScene&) = delete;
    HooksScene& operator=(const HooksScene&) = delete;
    ~HooksScene() {
        if (alive) parent.DestroyChild(container);
    }

    void Start() { systems.Initialize(); }
    // Leaving the location: the container is disposed and destroyed.
    void Leave() {
        parent.DestroyChild(container);
        alive = false;
    }

    StructureEntity& Structure(const std::string& name, EStructureType type) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddName(name);
        entity.AddStructure(type);
        return entity;
    }
    // The player's character sheet and the containers the player owns.
    void AddPlayer() {
        UmpireEntity& entity = *umpire.CreateEntity();
        entity.AddId(Player);
        entity.isPlayer(true);
        for (EContainerType type : {EContainerType::Pockets, EContainerType::Backpack, EContainerType::Chest})
            Container(type, Player, true);
    }
    StorekeeperEntity& Container(EContainerType type, InstanceId owner, bool shared) {
        StorekeeperEntity& entity = *storekeeper.CreateEntity();
        entity.AddOwner(owner);
        entity.AddContainerType(type);
        entity.isSharedContainer(shared);
        return entity;
    }
    StorekeeperEntity& PlayerContainer(EContainerType type) {
        return Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(storekeeper, Player, type);
    }
    Ecs::Quests::QuestInventoryRefresh& Refresh() { return container.Resolve<Ecs::Quests::QuestInventoryRefresh>(); }

    static constexpr InstanceId Player{7};

    // Declared first: they outlive every system that collects from them.
    StructureContext structures;
    StorekeeperContext storekeeper;
    UmpireContext umpire;
    FakeInventoryAndChest inventory;
    Platform::Di::Container& parent;
    Platform::Di::Container& container;
    Platform::Ecs::Systems systems;
    bool alive = true;
};

class HooksWorld {
public:
    HooksWorld() {
        quests.InitializeEntityIndices();
        project.BindInstance(questProvider);
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        // The quest installer's relative order.
        project.Bind<Ecs::Quests::QuestStatisticsConditionSystem>();
        project.Bind<Ecs::Quests::QuestStatisticsChangedListener>();
        project.Bind<Ecs::Quests::QuestInventoryConditionSystem>();
        project.Bind<Ecs::Quests::QuestInventoryChangedListener>();
        project.Bind<Ecs::Quests::QuestInventoryOnlyChangedListener>();
        project.Bind<Ecs::Quests::QuestStructureConditionSystem>();
        project.Bind<Ecs::Quests::QuestStructureChangedListener>();
        project.Bind<Ecs::Quests::QuestRoomConditionSystem>();
        project.Bind<Ecs::Quests::QuestRoomChangedListener>();
        project.Bind<Ecs::Quests::QuestConditionChangedSystem>();
        project.Bind<Ecs::Quests::QuestConditionRefreshedSystem>();
        project.Bind<Ecs::Quests::QuestRefreshedSystem>();
        project.Bind<Ecs::Quests::QuestInventoryDestroyedConditionSystem>();
        project.Bind<Ecs::Quests::QuestStatisticsConditionDestroyedSystem>();
        project.Bind<Ecs::Quests::QuestStructureDestroyedConditionSystem>();
        project.Bind<Ecs::Quests::QuestRoomDestroyedConditionSystem>();
        project.Bind<Ecs::Quests::QuestCleanerSystem>();
        project.Bind<Ecs::Quests::QuestStatisticsHooks>();
        project.Bind<Ecs::Quests::QuestItemsHooks>();
        project.Bind<Ecs::Quests::QuestStructureHooks>();
        project.Bind<Ecs::Quests::QuestRoomHooks>();
        project.Build();
        for (Platform::Ecs::ISystem* system : project.ResolveAll<Platform::Ecs::ISystem>()) runner.Add(*system);
        for (auto* listener : project.ResolveAll<Zelk::Statistics::IStatisticsChangedListener>())
            statisticsHandler.Subscribe(*listener);
    }

    HooksScene& AddScene(const std::string& name = "Gameplay") {
        scene = std::make_unique<HooksScene>(project, name);
        return *scene;
    }

    void Frame() {
        runner.Execute();
        if (scene && scene->alive) {
            scene->systems.Execute();
            // The item layer's container refresh, bound beside these, clears what changed.
            for (StorekeeperEntity* container : scene->storekeeper.GetEntities()) container->isChanged(false);
        }
        runner.Cleanup();
        if (scene && scene->alive) scene->systems.Cleanup();
    }

    QuestEntity& Quest(const std::string& id, EQuestType type = EQuestType::Regular) {
        return Ecs::Quests::QuestContextExtensions::CreateQuest(*quests.CreateEntity(), Ecs::Quests::QuestId(id),
                                                                "Icon", type, "");
    }
    // A condition as the factory makes it: Value 0 and Progress 0 before its Condition and Demand.
    QuestEntity& Condition(const QuestEntity& quest, const std::string& key, EQuestCondition type, double demand = 1) {
        return Ecs::Quests::QuestContextExtensions::CreateCondition(quests, quest, key, demand, type);
    }
    QuestEntity& Statistic(const QuestEntity& quest, const std::string& key, EValueKey valueKey, double demand = 10) {
        QuestEntity& condition = Condition(quest, key, EQuestCondition::Statistics, demand);
        condition.AddValueKey(valueKey);
        if (valueKey == EValueKey::Total) condition.AddStartValue(0);
        return condition;
    }

    template <typename T>
    T& Get() {
        return project.Resolve<T>();
    }

    // Declared first: they outlive every system that collects from them.
    QuestContext quests;
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quests};
    Support::Persistence::MemoryDataService store;
    Platform::Engine::EngineTime time;
    Zelk::Statistics::StatisticsStorageFactory storageFactory{store};
    Zelk::Statistics::StatisticsDatabase statisticsDatabase{{storageFactory}};
    Zelk::Statistics::StatisticsEventHandler statisticsHandler{{}};
    Zelk::Statistics::StatisticsManager statistics{statisticsHandler, statisticsDatabase, time};
    Platform::Di::Container project{"Project"};
    Platform::Ecs::Systems runner;
    std::unique_ptr<HooksScene> scene;
};

} // namespace QuestHooksTests
