#include "composition/QuestInstaller.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "composition/InstallerManifest.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The quest installer's bindings, in binding order (run order and the order of injected lists).
const std::vector<std::string> ListedBindings = {
    "QuestContextProvider",
    "QuestLoader",
    "EnsureThatThereOnlyOneTrackedQuestPostFactory",
    "ConditionsQuestSubFactory",
    "RewardsQuestSubFactory",
    "RadioQuestSubFactory",
    "QuestFactory",
    "QuestConditionCreateProcessor",
    "QuestOnScreenSystem",
    "QuestAddBlockedLocationsSystem",
    "QuestRemoveBlockedLocationsSystem",
    "QuestStatisticsConditionSystem",
    "QuestStatisticsChangedListener",
    "QuestInventoryConditionSystem",
    "QuestInventoryChangedListener",
    "QuestInventoryOnlyChangedListener",
    "QuestStructureConditionSystem",
    "QuestStructureChangedListener",
    "QuestRoomConditionSystem",
    "QuestRoomChangedListener",
    "QuestConditionChangedSystem",
    "QuestConditionRefreshedSystem",
    "QuestRefreshedSystem",
    "QuestChangeVisibleSystem",
    "QuestConditionArrowSystem",
    "QuestReturnToGiverCompleteSystem",
    "QuestArrowChangeDestinationHandler",
    "QuestTrackedArrowSystem",
    "QuestAutotrackedSystem",
    "QuestInventoryDestroyedConditionSystem",
    "QuestStatisticsConditionDestroyedSystem",
    "QuestStructureDestroyedConditionSystem",
    "QuestRoomDestroyedConditionSystem",
    "RadioTimestampSystem",
    "QuestCreateNextSystem",
    "QuestCleanerSystem",
    "QuestStatisticsHooks",
    "QuestItemsHooks",
    "QuestStructureHooks",
    "QuestRoomHooks",
    "QuestResetProcessor",
    "QuestPriorityComparer",
    "QuestSaveProcessor",
    "QuestLoadProcessor",
    "TrackingSaveProcessor",
    "TrackingLoadProcessor",
    "RadioSaveProcessor",
    "RadioLoadProcessor",
};

// What the project ECS installer binds around the quest installer and the quests' systems use:
// the project contexts' providers and the map locations' saves.
struct ProjectNeighbours {
    ProjectNeighbours(Platform::Di::Container& container, ::Contexts& contexts)
        : shared(contexts.shared()), map(contexts.map()), incidents(contexts), npcs(contexts), saves(data) {
        container.BindInstance(shared);
        container.BindInstance(map);
        container.BindInstance(incidents);
        container.BindInstance(npcs);
        container.BindInstance(saves);
        // The statistics service, bound by the project installer, that statistics conditions start from.
        container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
    }
    Support::Persistence::MemoryDataService data;
    Shared::SharedContextProvider shared;
    Shared::MapContextProvider map;
    Shared::IncidentContextProvider incidents;
    Ecs::Npc::NpcContextProvider npcs;
    Ecs::Maps::MapLocationSaveProcessor saves;
    Support::Analytics::NullStatistics statistics;
};

TEST(QuestInstallerTest, ListsTheFortyEightBindingsInOrder) {
    const Composition::InstallerManifest& manifest = Ecs::QuestInstallerManifest();
    EXPECT_EQ(manifest.installer, "QuestInstaller");
    std::vector<std::string> listed;
    std::vector<std::string> bound;
    for (const auto& row : manifest.rows) {
        listed.emplace_back(row.className);
        if (row.bound != nullptr) bound.emplace_back(row.className);
    }
    EXPECT_EQ(listed, ListedBindings);
    EXPECT_EQ(bound, (std::vector<std::string>{"QuestContextProvider",
                                               "QuestLoader",
                                               "EnsureThatThereOnlyOneTrackedQuestPostFactory",
                                               "ConditionsQuestSubFactory",
                                               "RewardsQuestSubFactory",
                                               "RadioQuestSubFactory",
                                               "QuestFactory",
                                               "QuestConditionCreateProcessor",
                                               "QuestOnScreenSystem",
                                               "QuestAddBlockedLocationsSystem",
                                               "QuestRemoveBlockedLocationsSystem",
                                               "QuestStatisticsConditionSystem",
                                               "QuestStatisticsChangedListener",
                                               "QuestInventoryConditionSystem",
                                               "QuestInventoryChangedListener",
                                               "QuestInventoryOnlyChangedListener",
                                               "QuestStructureConditionSystem",
                                               "QuestStructureChangedListener",
                                               "QuestRoomConditionSystem",
                                               "QuestRoomChangedListener",
                                               "QuestConditionChangedSystem",
                                               "QuestConditionRefreshedSystem",
                                               "QuestRefreshedSystem",
                                               "QuestChangeVisibleSystem",
                                               "QuestConditionArrowSystem",
                                               "QuestReturnToGiverCompleteSystem",
                                               "QuestArrowChangeDestinationHandler",
                                               "QuestTrackedArrowSystem",
                                               "QuestAutotrackedSystem",
                                               "QuestInventoryDestroyedConditionSystem",
                                               "QuestStatisticsConditionDestroyedSystem",
                                               "QuestStructureDestroyedConditionSystem",
                                               "QuestRoomDestroyedConditionSystem",
                                               "QuestCreateNextSystem",
                                               "QuestCleanerSystem",
                                               "QuestStatisticsHooks",
                                               "QuestItemsHooks",
                                               "QuestStructureHooks",
                                               "QuestRoomHooks",
                                               "QuestResetProcessor",
                                               "QuestPriorityComparer",
                                               "QuestSaveProcessor",
                                               "QuestLoadProcessor"}));
}

TEST(QuestInstallerTest, TheProjectRunnerBuildsQueuedQuestsWithTheSubFactoriesInOrder) {
    ::Contexts contexts;
    Ecs::Quests::QuestsDatabase database;
    Ecs::Quests::RadioQuest radio;
    radio.Id = Ecs::Quests::QuestId(std::string("R.A"));
    radio.Type = Ecs::Quests::EQuestType::Radio;
    radio.Rewards = {{Zelk::Storekeeper::ItemId(std::string("Experience")), 7}};
    Ecs::Quests::QuestCondition consume;
    consume.Key = "Stone";
    consume.Type = Ecs::Quests::EQuestCondition::ConsumeFromInventory;
    radio.Conditions = {consume};
    database.RadioQuests.push_back(radio);

    Platform::Di::Container container{"Project"};
    container.BindInstance<::Contexts>(contexts);
    container.BindInstance<Ecs::Quests::QuestsDatabase>(database);
    ProjectNeighbours neighbours(container, contexts);
    Ecs::QuestInstaller::Install(container);
    container.Build();

    const auto subFactories = container.ResolveAll<Ecs::Quests::IQuestSubFactory>();
    ASSERT_EQ(subFactories.size(), 3u);
    EXPECT_NE(dynamic_cast<Ecs::Quests::ConditionsQuestSubFactory*>(subFactories[0]), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Quests::RewardsQuestSubFactory*>(subFactories[1]), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Quests::RadioQuestSubFactory*>(subFactories[2]), nullptr);
    EXPECT_EQ(&container.Resolve<Ecs::Quests::QuestContextProvider>().Context(), &contexts.quest());

    container.Resolve<Ecs::Quests::IQuestFactory>().Create(
        Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(std::string("R.A")), true));
    for (auto* system : container.ResolveAll<Platform::Ecs::ISystem>()) {
        if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
    }
    QuestEntity* quest = GetEntityWithQuestId(contexts.quest(), Ecs::Quests::QuestId(std::string("R.A")));
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isRadio() && quest->isTracked());
    EXPECT_EQ(quest->experienceReward().Amount, 7);
    EXPECT_EQ(GetEntitiesWithConditionOwner(contexts.quest(), Ecs::Quests::QuestId(std::string("R.A"))).Count(), 2);
}

// One tick of the project runner: its execute and reactive systems, then its clean-up systems.
void Tick(Platform::Di::Container& container) {
    const auto systems = container.ResolveAll<Platform::Ecs::ISystem>();
    for (auto* system : systems)
        if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
    for (auto* system : systems)
        if (auto* cleanup = dynamic_cast<Platform::Ecs::ICleanupSystem*>(system)) cleanup->Cleanup();
}

TEST(QuestInstallerTest, ACountedValueReadiesItsQuestInOneTickAndTheCompletedQuestChainsItsNext) {
    ::Contexts contexts;
    Ecs::Quests::QuestsDatabase database;
    Ecs::Quests::Quest npc;
    npc.Id = Ecs::Quests::QuestId(std::string("Q.Npc"));
    npc.Type = Ecs::Quests::EQuestType::Npc;
    npc.Claimer = "Ellie";
    Ecs::Quests::QuestCondition kills;
    kills.Key = "Kill.Walker";
    kills.Type = Ecs::Quests::EQuestCondition::Statistics;
    kills.Demand = 2;
    kills.IsBaseStep = true;
    npc.Conditions = {kills};
    npc.Next = {Ecs::Quests::QuestId(std::string("Q.Next"))};
    Ecs::Quests::Quest next;
    next.Id = Ecs::Quests::QuestId(std::string("Q.Next"));
    database.Quests = {npc, next};

    Platform::Di::Container container{"Project"};
    container.BindInstance<::Contexts>(contexts);
    container.BindInstance<Ecs::Quests::QuestsDatabase>(database);
    ProjectNeighbours neighbours(container, contexts);
    Ecs::QuestInstaller::Install(container);
    container.Build();
    Tick(container); // the runner's systems exist before any quest, as in the game
    container.Resolve<Ecs::Quests::IQuestFactory>().ForceCreate(
        Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(std::string("Q.Npc")), false));
    QuestEntity* quest = GetEntityWithQuestId(contexts.quest(), npc.Id);
    ASSERT_NE(quest, nullptr);
    QuestEntity* condition = nullptr;
    for (QuestEntity* entity : GetEntitiesWithConditionOwner(contexts.quest(), npc.Id))
        if (entity->hasKey() && entity->key().Value == "Kill.Walker") condition = entity;
    ASSERT_NE(condition, nullptr);
    Tick(container);

    condition->ReplaceValue(2);
    Tick(container);
    EXPECT_TRUE(condition->isComplete());
    EXPECT_TRUE(quest->isReadyToComplete());
    EXPECT_DOUBLE_EQ(quest->progress().Value, 1.0);
    EXPECT_EQ(GetEntityWithQuestId(contexts.quest(), next.Id), nullptr);

    quest->isComplete(true);
    Tick(container); // the clean-up queues the next quest
    Tick(container); // the factory builds it
    QuestEntity* chained = GetEntityWithQuestId(contexts.quest(), next.Id);
    ASSERT_NE(chained, nullptr);
    EXPECT_TRUE(chained->isTracked());
    EXPECT_FALSE(quest->hasNextQuest());
}

} // namespace
