/*
 * Checks how the quest classes are wired into the project, the gameplay scene and the map scene.
 * Some tests compare installer manifests with written-out lists, because row order decides run
 * order and the order of injected lists. Others bind the neighbours the installer relies on,
 * install the quest bindings into a real container and run its systems by hand. In those,
 * contexts, database and neighbours are bound first, then Install and Build are called, and only
 * then are quests requested. Quests are read back from the same contexts object that was bound.
 */
#include "composition/QuestInstaller.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "composition/GameplayInstaller.h"
#include "composition/InstallerManifest.h"
#include "composition/MapInstaller.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Systems.h"
#include "platform/services/LocalTime.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestSubFactories.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/core/ManualTime.h"
#include "support/core/StillClock.h"
#include "support/economy/CountingInventory.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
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
// the project contexts' providers, the Quest context and the map locations' saves.
struct ProjectNeighbours {
    // Binds by reference to its own members, so it has to stay in scope for as long as the
    // container's systems run. The tests declare the container first and these neighbours after
    // it, which means the container is destroyed later than they are.
    ProjectNeighbours(Platform::Di::Container& container, ::Contexts& contexts)
        : shared(contexts.shared()), map(Platform::Di::byHand, contexts.map()), incidents(contexts), npcs(contexts),
          saves({data}) {
        // These providers are bound under their own classes, while most of the services below are
        // bound under an interface, since that is the type their users ask for.
        container.BindInstance(shared);
        container.BindInstance(map);
        container.BindInstance(incidents);
        container.BindInstance(npcs);
        container.BindInstance(saves);
        // The project's contexts installer binds its Quest context, which the factories build into.
        container.BindInstance(contexts.quest());
        // The statistics service, bound by the project installer, that statistics conditions start from.
        container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        // What the radio's record, start and daily switch use: the engine's and the phone's clocks,
        // the data service, the save pass and the trade inventory.
        container.BindInstance<Platform::Engine::ITime>(time);
        container.BindInstance<Ecs::IClock>(clock);
        container.BindInstance<Platform::Services::ILocalClock>(localClock);
        // One object stands behind both interfaces, so the load report and the stored data come
        // from the same service.
        container.BindInstance<Zelk::DataService::IDataService>(data);
        container.BindInstance<Zelk::DataService::ILoadReport>(data);
        container.BindInstance<Saves::ISaveFacade>(Facade());
        container.BindInstance<Trade::IInventory>(inventory);
    }
    // Members are constructed in this order, whatever the initialiser list says. The data service
    // has to come before the saves, which are constructed with it.
    Support::Persistence::MemoryDataService data;
    Shared::SharedContextProvider shared;
    Shared::MapContextProvider map;
    Shared::IncidentContextProvider incidents;
    Ecs::Npc::NpcContextProvider npcs;
    Ecs::Maps::MapLocationSaveProcessor saves;
    Support::Analytics::NullStatistics statistics;
    CoreTests::ManualTime time;
    CoreTests::StillClock clock;
    // Built on the manual time above, which is why that member has to be declared first.
    Platform::Services::LocalClock localClock{time};
    Support::Economy::CountingInventory inventory;

    // The radio's save process leaves the pass when the container ends, which outlives these
    // neighbours; the facade that does nothing lives for the whole run.
    static Saves::ISaveFacade& Facade() {
        // Created on the first call and shared by every container in the run. As a function-local
        // static it is destroyed at program exit, after the tests and their containers are gone.
        static Support::Persistence::NullSaveFacade facade;
        return facade;
    }
};

// The expected list is written out by hand, so adding, removing or moving a binding in the
// installer means changing it here too.
TEST(QuestInstallerTest, ListsTheFortyEightBindingsInOrder) {
    const Composition::InstallerManifest& manifest = Ecs::QuestInstallerManifest();
    EXPECT_EQ(manifest.installer, "QuestInstaller");
    std::vector<std::string> listed;
    std::vector<std::string> bound;
    for (const auto& row : manifest.rows) {
        listed.emplace_back(row.className);
        // A row may be listed without a binding, which shows as a null entry. Both vectors are
        // compared with the same list, so a row that lost its binding passes the first comparison
        // and fails the second.
        if (row.bound != nullptr) bound.emplace_back(row.className);
    }
    EXPECT_EQ(listed, ListedBindings);
    // Every listed row is bound.
    EXPECT_EQ(bound, ListedBindings);
}

TEST(QuestInstallerTest, TheProjectRunnerBuildsQueuedQuestsWithTheSubFactoriesInOrder) {
    ::Contexts contexts;
    Ecs::Quests::QuestsDatabase database;
    // A single radio quest touches all three sub-factories: it has a condition, a reward and a
    // consuming condition that calls for the extra donate step.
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
    // Has to come before Install and Build, so that what the quest classes depend on is already
    // bound when the container creates them.
    ProjectNeighbours neighbours(container, contexts);
    Ecs::QuestInstaller::Install(container);
    container.Build();

    // Resolving the whole list gives the instances in binding order, the same order in which the
    // factory applies them. The casts identify each one by its class, because the list only offers
    // the interface.
    const auto subFactories = container.ResolveAll<Ecs::Quests::IQuestSubFactory>();
    ASSERT_EQ(subFactories.size(), 3u);
    EXPECT_NE(dynamic_cast<Ecs::Quests::ConditionsQuestSubFactory*>(subFactories[0]), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Quests::RewardsQuestSubFactory*>(subFactories[1]), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Quests::RadioQuestSubFactory*>(subFactories[2]), nullptr);
    // Compares addresses: the provider must hand out the very context that was bound, or the
    // quests built below would not be found through contexts.quest().
    EXPECT_EQ(&container.Resolve<Ecs::Quests::QuestContextProvider>().Context(), &contexts.quest());

    container.Resolve<Ecs::Quests::IQuestFactory>().Create(
        Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(std::string("R.A")), true));
    // Plays the execute half of a tick. Nothing calls the factory directly after Create; it has to
    // be among the resolved systems and build the queued quest when its turn comes. Systems
    // without an execute step are skipped by the cast.
    for (auto* system : container.ResolveAll<Platform::Ecs::ISystem>()) {
        if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
    }
    QuestEntity* quest = GetEntityWithQuestId(contexts.quest(), Ecs::Quests::QuestId(std::string("R.A")));
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isRadio() && quest->isTracked());
    EXPECT_EQ(quest->experienceReward().Amount, 7);
    // The row's single consuming condition plus the donate step the radio sub-factory adds, hence
    // 2.
    EXPECT_EQ(GetEntitiesWithConditionOwner(contexts.quest(), Ecs::Quests::QuestId(std::string("R.A"))).Count(), 2);
}

// One tick of the project runner: its execute and reactive systems, then its clean-up systems.
void Tick(Platform::Di::Container& container) {
    // Resolved once for both passes, so the two loops walk the same systems in the same order. A
    // system that has both an execute and a clean-up step is called in each.
    const auto systems = container.ResolveAll<Platform::Ecs::ISystem>();
    for (auto* system : systems)
        if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
    // A separate loop, because every execute step has to finish before anything is cleaned up. In
    // a single loop one system's clean-up could remove a flag that a later system still has to
    // read in this tick.
    for (auto* system : systems)
        if (auto* cleanup = dynamic_cast<Platform::Ecs::ICleanupSystem*>(system)) cleanup->Cleanup();
}

TEST(QuestInstallerTest, ACountedValueReadiesItsQuestInOneTickAndTheCompletedQuestChainsItsNext) {
    ::Contexts contexts;
    Ecs::Quests::QuestsDatabase database;
    // The row under test: two kills are demanded, and Q.Next is named as the quest to follow.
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
    // Only the id is set. The follow-up needs a row to be built from, but no conditions or rewards
    // of its own.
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
    // Forced, so the quest exists before the next tick and its condition can be looked up straight
    // away.
    container.Resolve<Ecs::Quests::IQuestFactory>().ForceCreate(
        Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(std::string("Q.Npc")), false));
    QuestEntity* quest = GetEntityWithQuestId(contexts.quest(), npc.Id);
    ASSERT_NE(quest, nullptr);
    QuestEntity* condition = nullptr;
    // Found by its key, not by its position, so other conditions under the same owner cannot be
    // mistaken for it. hasKey comes first because the key is only read from an entity that has
    // one.
    for (QuestEntity* entity : GetEntitiesWithConditionOwner(contexts.quest(), npc.Id))
        if (entity->hasKey() && entity->key().Value == "Kill.Walker") condition = entity;
    ASSERT_NE(condition, nullptr);
    // Lets the systems deal with the new quest first, so that the next tick answers to the changed
    // value alone.
    Tick(container);

    // Replacing the component is what the systems react to. The new value equals the demand, so
    // the progress becomes 2 / 2 = 1.0.
    condition->ReplaceValue(2);
    // One tick has to carry the change all the way: the value completes the condition, and the
    // completed condition readies the quest. This holds only while the condition systems run
    // before the quest's refresh.
    Tick(container);
    EXPECT_TRUE(condition->isComplete());
    EXPECT_TRUE(quest->isReadyToComplete());
    EXPECT_DOUBLE_EQ(quest->progress().Value, 1.0);
    // Being ready is not being complete. The next quest has to wait until the quest itself is
    // completed.
    EXPECT_EQ(GetEntityWithQuestId(contexts.quest(), next.Id), nullptr);

    // The test sets the flag itself. The completing systems belong to the scene installers, which
    // are not installed into this container.
    quest->isComplete(true);
    Tick(container); // the clean-up queues the next quest
    Tick(container); // the factory builds it
    QuestEntity* chained = GetEntityWithQuestId(contexts.quest(), next.Id);
    ASSERT_NE(chained, nullptr);
    // Q.Npc was requested untracked, so the flag on the follow-up is not inherited from it.
    EXPECT_TRUE(chained->isTracked());
    // The link to the next quest is taken off once it is used, so a later tick does not find it
    // and ask for the same quest again.
    EXPECT_FALSE(quest->hasNextQuest());
}

// Where each listed class stands among the manifest's rows, in its group; npos when it has no row.
std::size_t RowOf(const Composition::InstallerManifest& manifest, std::string_view name,
                  Zelk::InstallerGenerator::ExecutionPriority group) {
    // Returns the first row with the name. In a grouped manifest a class can stand in more than
    // one group, so the group has to match as well; in an ungrouped one the group argument is
    // ignored. Callers compare the result with npos before using it as an index.
    for (std::size_t index = 0; index < manifest.rows.size(); ++index) {
        const Composition::ManifestRow& row = manifest.rows[index];
        if (row.className == name && (!manifest.grouped || row.group == group)) return index;
    }
    return std::string::npos;
}

// Every class of the list has its row, in the list's order, and is bound; the classes another part
// of the game still builds are reported (and expected) unbound until they land.
void ExpectInOrder(const Composition::InstallerManifest& manifest, Zelk::InstallerGenerator::ExecutionPriority group,
                   const std::vector<std::string_view>& listed, const std::vector<std::string_view>& unbound,
                   const std::string& report) {
    // Holds the row of the last class found. The 0 it starts with is no real row, so the first
    // class is not compared: standing in row 0 is valid, and 0 > 0 would fail.
    std::size_t previous = 0;
    std::string seenUnbound;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        SCOPED_TRACE(std::string(listed[index]));
        const std::size_t row = RowOf(manifest, listed[index], group);
        // A missing row ends the whole function, because npos must not be used as an index below.
        // The rest of the list is then left unchecked and the report is not recorded.
        ASSERT_NE(row, std::string::npos) << "no row in " << manifest.file;
        if (index > 0) {
            // Greater, not next: other rows may stand in between. For rows 2, 5 and 9 the list
            // passes; for 2, 9 and 5 the third class fails.
            EXPECT_GT(row, previous) << "out of the listed order";
        }
        previous = row;
        const bool waits = std::find(unbound.begin(), unbound.end(), listed[index]) != unbound.end();
        // Compares two yes-or-no answers, so it fails both ways: when a class that should be bound
        // is not, and when a class on the waiting list has been bound and its entry is out of
        // date.
        EXPECT_EQ(manifest.rows[row].bound == nullptr, waits) << (waits ? "now bound" : "not bound");
        // Collects the names with a space after each for the test report; the string stays empty
        // when every listed class is bound.
        if (manifest.rows[row].bound == nullptr) seenUnbound.append(listed[index]).append(" ");
    }
    ::testing::Test::RecordProperty(report, seenUnbound);
}

using Zelk::InstallerGenerator::ExecutionPriority;

// Scene rows whose classes other parts of the game still build; each leaves this list when it binds.
const std::vector<std::string_view> GameplayWaiting = {};
// While this is empty, each map row named in the tests has to be bound. A name added here turns
// the expectation round for that class.
const std::vector<std::string_view> MapWaiting = {};

// The injected lists run in their rows' order: the sub-factories (checked by their instances above)
// and the quest loaders: quests, then tracking, then radio.
TEST(QuestInstallerTest, TheQuestLoadersAreListedQuestsTrackingRadio) {
    // Picks seven of the installer's rows and leaves out those between them; only their relative
    // order counts. The loaders are held to quests first, because tracking and radio are listed to
    // run after them.
    ExpectInOrder(Ecs::QuestInstallerManifest(), ExecutionPriority::None,
                  {"QuestLoader", "ConditionsQuestSubFactory", "RewardsQuestSubFactory", "RadioQuestSubFactory",
                   "QuestLoadProcessor", "TrackingLoadProcessor", "RadioLoadProcessor"},
                  {}, "UnboundQuestLoaderRows");
}

// In one tick of the project runner the factory builds a queued quest before the evaluation looks
// at its conditions: the new condition and its quest are evaluated in that same tick.
TEST(QuestInstallerTest, AQueuedQuestIsBuiltAndEvaluatedInOneTick) {
    ::Contexts contexts;
    Ecs::Quests::QuestsDatabase database;
    // A quest with one statistics condition and a demand of 3. The test never adds a step, so the
    // quest must be evaluated without becoming ready.
    Ecs::Quests::Quest quest;
    quest.Id = Ecs::Quests::QuestId(std::string("Q.Walk"));
    quest.Type = Ecs::Quests::EQuestType::Regular;
    Ecs::Quests::QuestCondition steps;
    steps.Key = "Walk.Steps";
    steps.Type = Ecs::Quests::EQuestCondition::Statistics;
    steps.Demand = 3;
    quest.Conditions = {steps};
    database.Quests = {quest};

    Platform::Di::Container container{"Project"};
    container.BindInstance<::Contexts>(contexts);
    container.BindInstance<Ecs::Quests::QuestsDatabase>(database);
    ProjectNeighbours neighbours(container, contexts);
    Ecs::QuestInstaller::Install(container);
    container.Build();
    // An empty tick first, so the systems are already running when the quest appears.
    Tick(container);

    // Queued and not forced: the point is that the factory, running as one of the systems, builds
    // the quest early enough in the tick for the evaluating systems after it.
    container.Resolve<Ecs::Quests::IQuestFactory>().Create(Ecs::Quests::CreateQuestEntry(quest.Id, false));
    ASSERT_EQ(GetEntityWithQuestId(contexts.quest(), quest.Id), nullptr) << "queued, not built yet";
    // The only tick between the request and the checks. If the factory's row moved behind the
    // evaluating systems, the quest would be built but not evaluated until the next tick.
    Tick(container);
    QuestEntity* built = GetEntityWithQuestId(contexts.quest(), quest.Id);
    ASSERT_NE(built, nullptr);
    QuestEntity* condition = nullptr;
    for (QuestEntity* entity : GetEntitiesWithConditionOwner(contexts.quest(), quest.Id))
        if (entity->hasKey() && entity->key().Value == "Walk.Steps") condition = entity;
    ASSERT_NE(condition, nullptr);
    EXPECT_TRUE(condition->hasProgress()) << "the condition evaluation ran after the factory";
    EXPECT_TRUE(built->hasProgress()) << "the quest evaluation ran after the condition's";
    // Evaluated, but none of the 3 steps has been counted, so the quest is not ready.
    EXPECT_FALSE(built->isReadyToComplete());
}

TEST(QuestInstallerTest, TheGameplaySceneBindsTheQuestRowsInTheirOrder) {
    // The two groups are checked by separate calls, since order is only compared inside a group.
    // The first call passes an empty waiting list, so both command classes have to be bound.
    const Composition::InstallerManifest& gameplay = Ecs::GameplayInstallerManifest();
    ExpectInOrder(gameplay, ExecutionPriority::Normal, {"QuestCommandWorker", "QuestCommandsExecuteSystem"}, {},
                  "UnboundGameplayNormalQuestRows");
    // The automatic reward runs before the automatic completion, and the completion commands (run
    // by the completion system near the end of the group) after both.
    ExpectInOrder(gameplay, ExecutionPriority::None,
                  {"QuestMutantAttackCompleteCommand",
                   "UpdateQuestClaimerStateProcessor",
                   "QuestCompleteUpdateNpcStateCommand",
                   "IncidentCompleteCommand",
                   "QuestRequiredConditionsChecker",
                   "QuestCompleteOpenDialogueWindowSystem",
                   "QuestHistorySaveProcessor",
                   "QuestHistoryLoadProcessor",
                   "QuestFailedStrategy",
                   "QuestCompletedStrategy",
                   "RadioChestDatabase",
                   "QuestSaver",
                   "QuestChangedSystem",
                   "QuestChangedCleanupSystem",
                   "QuestAutoRewardSystem",
                   "QuestAutoCompleteSystem",
                   "DecisiveConditionIsCompleteSystem",
                   "QuestAddedSystem",
                   "QuestRewardProcessor",
                   "QuestEventTest",
                   "QuestDelayedSystem",
                   "QuestFailedSystem",
                   "QuestFailedConditionsSystem",
                   "QuestCompleteSystem"},
                  GameplayWaiting, "UnboundGameplayNoneQuestRows");
}

TEST(QuestInstallerTest, TheMapSceneBindsItsQuestRowsInTheirOrderAndLeavesOutTheGameplayOnes) {
    // The map has a list of its own because its order differs from the gameplay scene's: here the
    // automatic completion stands before the automatic reward, and the clean-up of changed quests
    // before the system for changed quests. One list cannot serve both scenes.
    const Composition::InstallerManifest& map = Ecs::MapInstallerManifest();
    ExpectInOrder(map, ExecutionPriority::Normal, {"QuestCommandWorker", "QuestCommandsExecuteSystem"}, {},
                  "UnboundMapNormalQuestRows");
    // Shorter than the gameplay list. The classes that the map must not have are checked by name
    // below, because an ordered comparison does not notice extra rows.
    ExpectInOrder(map, ExecutionPriority::None,
                  {"UpdateQuestClaimerStateProcessor", "QuestCompleteUpdateNpcStateCommand", "IncidentCompleteCommand",
                   "QuestEventTest", "QuestRewardProcessor", "QuestCompletedStrategy", "QuestFailedStrategy",
                   "QuestHistoryLoadProcessor", "QuestHistorySaveProcessor", "QuestAddedSystem",
                   "QuestAutoCompleteSystem", "QuestAutoRewardSystem", "QuestChangedCleanupSystem",
                   "QuestDelayedSystem", "QuestChangedSystem", "QuestFailedConditionsSystem", "QuestFailedSystem",
                   "QuestCompleteSystem"},
                  MapWaiting, "UnboundMapNoneQuestRows");
    // Here npos is the wanted answer: a row for any of these in the group would mean that a
    // gameplay-only class had come into the map scene. The name is added to the message because
    // the loop has no trace of its own.
    for (std::string_view gameplayOnly :
         {"QuestMutantAttackCompleteCommand", "QuestRequiredConditionsChecker", "QuestCompleteOpenDialogueWindowSystem",
          "DecisiveConditionIsCompleteSystem", "QuestSaver", "RadioChestDatabase"})
        EXPECT_EQ(RowOf(map, gameplayOnly, ExecutionPriority::None), std::string::npos) << gameplayOnly;
}

} // namespace
