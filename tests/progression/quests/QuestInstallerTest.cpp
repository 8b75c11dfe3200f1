#include "composition/QuestInstaller.h"
#include "composition/InstallerManifest.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"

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
    EXPECT_EQ(bound, (std::vector<std::string>{"QuestContextProvider", "EnsureThatThereOnlyOneTrackedQuestPostFactory",
                                               "ConditionsQuestSubFactory", "RewardsQuestSubFactory",
                                               "RadioQuestSubFactory", "QuestFactory", "QuestConditionCreateProcessor",
                                               "QuestReturnToGiverCompleteSystem", "QuestAutotrackedSystem",
                                               "QuestCleanerSystem", "QuestPriorityComparer"}));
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
    // The project ECS installer binds it before the quest installer runs.
    Shared::SharedContextProvider shared(contexts.shared());
    container.BindInstance(shared);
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

} // namespace
