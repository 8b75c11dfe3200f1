/*
 * Runs the load and save processors of rewards, tutorial, blueprint levels and motorcycle against
 * an in-memory data service. Loading fills a SharedContext from stored records, or from the
 * content tables and defaults when there are none, and saving writes the context back under each
 * record's key. Data passes from one context to the next only through the data service of the same
 * Project. The player entity has to exist before the blueprint levels are loaded, and tutorial and
 * motorcycle state has to be loaded before it can be saved. The last test feeds damaged JSON to
 * the two content tables.
 */
#include "persistence/saves/records/FeatureStateProcessors.h"

#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "economy/offers/rewards/PlayTimeRewardsLoadProcessor.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "progression/tutorial/keys/TutorialStepsData.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/SaveFileFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace FeatureStateProcessorsTest {

namespace {

using namespace Saves;
using Ui::PlayTimeReward::EPlayTimeRewardsState;
using Ui::PlayTimeReward::EPlayTimeRewardStatus;
using Ui::PlayTimeReward::PlayTimeReward;

// Read once, before the tests run, and shared by them as constants. The first list has two rewards
// and the second only one, a difference SavedStateComesBackThroughTheStore uses to tell a saved
// list from a table list.
const auto Rewards = Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(nlohmann::json::parse(R"({"PlayTimeRewards":[
        {"ListId":"First","Rewards":[{"PlayTime":60,"ItemId":"Bandage","ItemCount":2},
                                     {"PlayTime":120.5,"ItemId":"Axe","ItemCount":1}]},
        {"ListId":"Second","Rewards":[{"PlayTime":10,"ItemId":"Pistol","ItemCount":1}]}]})"),
                                                                       "rewards");
// These two locations are the starting tutorial progress when nothing is saved.
const auto Steps = Ecs::Duderos::Tutorial::TutorialStepsData::Read(
    nlohmann::json::parse(R"({"LocationsToCompleteTutorial":["Location.Base","Location.Forest"]})"), "steps");

// The member order matters. Members are built from top to bottom, so the folder exists before the
// preferences take its path, and the bus and the preferences exist before the facade takes them.
// They are destroyed in reverse, the facade first.
struct Project {
    Support::Persistence::SaveFileFixture files;
    Support::Persistence::MemoryDataService data;
    Platform::Engine::PreferenceStore preferences{files.folder.Path()};
    Platform::Di::SignalBus bus{"Project"};
    SaveFacade facade{bus, preferences};
};

// Holds the trade items it is given.
class HeldTradeItems final : public Trade::IInventory {
public:
    explicit HeldTradeItems(std::vector<std::string> held = {}) : _held(std::move(held)) {}
    // Changes are ignored, so what is held is fixed at construction.
    void Add(const Trade::TradeItemId&, std::int32_t) override {}
    void Remove(const Trade::TradeItemId&, std::int32_t) override {}
    void Set(const Trade::TradeItemId&, std::int32_t) override {}
    // A held id counts as one, however often it was listed, and Has follows from this.
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        for (const std::string& held : _held)
            if (held == id.Value()) return 1;
        return 0;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    // Empty even when ids are held, so ownership can be seen only through Count or Has.
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }

private:
    std::vector<std::string> _held;
};

// The load processors in their binding order, the player first as the player loader makes it.
void LoadAll(Zelk::DataService::IDataService& data, SharedContext& shared, const Trade::IInventory& inventory) {
    // The blueprint levels are placed on this entity, and their load processor throws when there
    // is no player.
    shared.CreateEntity()->isPlayer(true);
    BlueprintLevelLoadProcessor(data, shared).Initialize();
    PlayTimeRewardsLoadProcessor({*Rewards}, data, shared).Initialize();
    TutorialProgressLoadProcessor({*Steps}, data, shared).Initialize();
    MotorcycleLoadProcessor({inventory}, data, shared).Initialize();
}

// For tests that do not care about trade items: the motorcycle is then not owned. The temporary
// inventory lives until the call returns, as long as the processors that use it.
void LoadAll(Zelk::DataService::IDataService& data, SharedContext& shared) { LoadAll(data, shared, HeldTradeItems()); }

// Calls each Save directly, without the facade, so neither Initialize nor Order() plays a part
// here. The facade's own pass is covered by AnOverlongMapDoesNotStopTheOtherRecords.
void SaveAll(Project& project, SharedContext& shared) {
    PlayTimeRewardsSaveProcessor(project.facade, project.data, shared).Save();
    TutorialProgressSaveProcessor(project.facade, project.data, shared).Save();
    BlueprintLevelSaveProcessor(project.facade, project.data, shared).Save();
    MotorcycleSaveProcessor(project.facade, project.data, shared).Save();
}

TEST(FeatureStateProcessors, AbsentRecordsGiveTheStartingState) {
    Project project;
    SharedContext shared;
    LoadAll(project.data, shared);

    // The table's first list, nothing received, no rewards state and no progress.
    EXPECT_EQ(shared.playTimeRewards().ListId, "First");
    // The rows of the table's first list in their order, each with the status that marks it as not
    // yet receivable.
    const std::vector<PlayTimeReward> expected{
        {{60.0f, Zelk::Storekeeper::ItemId("Bandage"), 2}, EPlayTimeRewardStatus::CantBeReceived},
        {{120.5f, Zelk::Storekeeper::ItemId("Axe"), 1}, EPlayTimeRewardStatus::CantBeReceived}};
    EXPECT_EQ(shared.playTimeRewards().List, expected);
    // State and progress sit on the same entity as the reward list.
    SharedEntity* rewards = shared.playTimeRewardsEntity();
    EXPECT_EQ(rewards->playTimeRewardState().Value, EPlayTimeRewardsState::NoRewards);
    EXPECT_EQ(rewards->playTimeRewardsProgress().Value, 0.0f);

    // The tutorial is incomplete, in every tracked location.
    SharedEntity* tutorial = shared.tutorialCompleteStatusEntity();
    EXPECT_FALSE(tutorial->tutorialCompleteStatus().Complete);
    const auto& progress = tutorial->tutorialLocationsProgress().Dictionary;
    // Both lookups below dereference the pointer that Find returns, so the test stops here if the
    // map does not have two entries.
    ASSERT_EQ(progress.Count(), 2u);
    EXPECT_EQ(*progress.Find(Plan::LocationId("Location.Base")), false);
    EXPECT_EQ(*progress.Find(Plan::LocationId("Location.Forest")), false);

    // No levels, on the player; no motorcycle and nothing in it.
    EXPECT_EQ(shared.blueprintsLevelsEntity(), shared.playerEntity());
    // The component exists though it is empty, so a save straight after a first load has something
    // to write.
    EXPECT_EQ(shared.blueprintsLevels().Opened.Count(), 0u);
    EXPECT_FALSE(shared.motorcycle().Value);
    EXPECT_TRUE(shared.motorcycleEntity()->inventory().Items.empty());
}

TEST(FeatureStateProcessors, SavedStateComesBackThroughTheStore) {
    Project project;
    ItemSaveEntry wheel;
    wheel.Id = Zelk::Storekeeper::ItemId("Wheel");
    wheel.Quantity = 2;
    wheel.Cell = 4;
    {
        // This context ends with the block, so whatever the second one shows must have come from
        // project.data.
        SharedContext shared;
        LoadAll(project.data, shared);
        // A copy, so the change below does not touch the context until ReplacePlayTimeRewards puts
        // it in.
        auto list = shared.playTimeRewards().List;
        list[0].Status = EPlayTimeRewardStatus::Received;
        // The rows of First are stored under the name Second on purpose. The table's own Second
        // has a single row with a play time of 10, so finding 120.5 in row 1 after loading shows
        // that the rows come from the record and not from the table.
        shared.ReplacePlayTimeRewards("Second", list);
        // State and progress are moved away from their starting values so that the checks after
        // loading can tell a reset from a value that never changed.
        shared.playTimeRewardsEntity()->ReplacePlayTimeRewardState(EPlayTimeRewardsState::HasRewards);
        shared.playTimeRewardsEntity()->ReplacePlayTimeRewardsProgress(0.5f);
        shared.ReplaceTutorialCompleteStatus(true);
        Ecs::Shared::LocationProgress progress;
        progress.Set(Plan::LocationId("Location.Forest"), true);
        // Cave is not in the steps table, and Base, which is, is left out. Loading must give
        // exactly Forest and Cave, so saved progress replaces the table's locations and is not
        // merged with them.
        progress.Set(Plan::LocationId("Location.Cave"), false);
        shared.tutorialCompleteStatusEntity()->ReplaceTutorialLocationsProgress(progress);
        Ecs::Shared::BlueprintLevels levels;
        levels.Set(Blueprints::BlueprintId("Forge"), 3);
        shared.ReplaceBlueprintsLevels(levels);
        shared.motorcycleEntity()->ReplaceInventory({wheel});
        SaveAll(project, shared);
    }
    SharedContext next;
    LoadAll(project.data, next);
    EXPECT_EQ(next.playTimeRewards().ListId, "Second");
    EXPECT_EQ(next.playTimeRewards().List[0].Status, EPlayTimeRewardStatus::Received);
    EXPECT_EQ(next.playTimeRewards().List[1].Entry.PlayTime, 120.5f);
    // The state and progress always start again from nothing.
    EXPECT_EQ(next.playTimeRewardsEntity()->playTimeRewardState().Value, EPlayTimeRewardsState::NoRewards);
    EXPECT_EQ(next.playTimeRewardsEntity()->playTimeRewardsProgress().Value, 0.0f);
    EXPECT_TRUE(next.tutorialCompleteStatus().Complete);
    const auto& progress = next.tutorialCompleteStatusEntity()->tutorialLocationsProgress().Dictionary;
    // Guards the use of begin() below, which needs a non-empty map.
    ASSERT_EQ(progress.Count(), 2u);
    EXPECT_EQ(progress.Entries().begin()->first, Plan::LocationId("Location.Forest"));
    EXPECT_THAT(progress.Find(Plan::LocationId("Location.Forest")), ::testing::Pointee(true));
    EXPECT_THAT(next.blueprintsLevels().Opened.Find(Blueprints::BlueprintId("Forge")), ::testing::Pointee(3));
    EXPECT_EQ(next.blueprintsLevelsEntity(), next.playerEntity());
    EXPECT_EQ(next.motorcycleEntity()->inventory().Items, std::vector<ItemSaveEntry>{wheel});
    // A stored inventory does not make the motorcycle owned. That is decided on each load from the
    // trade inventory, which is empty here.
    EXPECT_FALSE(next.motorcycle().Value);
}

TEST(FeatureStateProcessors, TheMotorcycleIsOwnedWhenTheTradeInventoryHoldsIt) {
    // Each round has its own project and context. The unowned case holds a different item, so it
    // also shows that holding just anything is not enough.
    for (const bool owned : {false, true}) {
        Project project;
        SharedContext shared;
        LoadAll(project.data, shared,
                HeldTradeItems(owned ? std::vector<std::string>{"Motorcycle"}
                                     : std::vector<std::string>{"Currency.Coins"}));
        EXPECT_EQ(shared.motorcycle().Value, owned);
    }
}

// Tutorial progress that names a location twice keeps the later flag, at the first one's place.
TEST(FeatureStateProcessors, ALaterDuplicateTutorialLocationWins) {
    Project project;
    TutorialProgressSave save;
    // The record keeps its locations in a list, so a repeated name can be stored, unlike the maps
    // whose reader refuses a repeated key. Three rows become two entries, with Base going from
    // true to false.
    save.List = {{Plan::LocationId("Location.Base"), true},
                 {Plan::LocationId("Location.Forest"), false},
                 {Plan::LocationId("Location.Base"), false}};
    project.data.SetBinaryObject(TutorialProgressSave::Key, save);
    SharedContext shared;
    // Run alone and without a player entity, which this processor does not need.
    TutorialProgressLoadProcessor({*Steps}, project.data, shared).Initialize();
    const auto& progress = shared.tutorialCompleteStatusEntity()->tutorialLocationsProgress().Dictionary;
    ASSERT_EQ(progress.Count(), 2u);
    EXPECT_THAT(progress.Find(Plan::LocationId("Location.Base")), ::testing::Pointee(false));
}

TEST(FeatureStateProcessors, NoRewardsWriteNoRecord) {
    Project project;
    SharedContext shared;
    // With no rewards in the context, Save returns quietly and leaves the key absent, where the
    // tutorial and motorcycle processors throw.
    PlayTimeRewardsSaveProcessor(project.facade, project.data, shared).Save();
    EXPECT_FALSE(project.data.Has(PlayTimeRewardsSave::Key));
}

// Start-up faults that must stop with a clear error rather than load half a state.
TEST(FeatureStateProcessors, MissingCollaboratorsAreRefused) {
    Project project;
    SharedContext shared;
    // The context has no player entity to put the levels on.
    EXPECT_THROW(BlueprintLevelLoadProcessor(project.data, shared).Initialize(), Platform::Exception);
    Ui::PlayTimeReward::PlayTimeRewardsDatabase empty;
    // A table without lists offers no first list to start from. The check after it makes sure that
    // the failed load left no rewards behind.
    EXPECT_THROW(PlayTimeRewardsLoadProcessor({empty}, project.data, shared).Initialize(), Platform::Exception);
    EXPECT_FALSE(shared.hasPlayTimeRewards());
    // Nothing has loaded the tutorial or the motorcycle into this context, so there is no state to
    // save, and throwing keeps a made-up record out of the store.
    EXPECT_THROW(TutorialProgressSaveProcessor(project.facade, project.data, shared).Save(), Platform::Exception);
    EXPECT_THROW(MotorcycleSaveProcessor(project.facade, project.data, shared).Save(), Platform::Exception);
}

TEST(FeatureStateProcessors, OrdersOfTheSavePass) {
    Project project;
    SharedContext shared;
    // Order() can be asked without Initialize and without any loaded state. Rewards and motorcycle
    // share 1000, so the number alone does not put one before the other.
    EXPECT_EQ(PlayTimeRewardsSaveProcessor(project.facade, project.data, shared).Order(), 1000);
    EXPECT_EQ(TutorialProgressSaveProcessor(project.facade, project.data, shared).Order(), 25);
    EXPECT_EQ(BlueprintLevelSaveProcessor(project.facade, project.data, shared).Order(), 102000);
    EXPECT_EQ(MotorcycleSaveProcessor(project.facade, project.data, shared).Order(), 1000);
}

// One over-long map never blocks the pass: the buildings are cut to their count with an error, and
// every other record of the pass is still written.
TEST(FeatureStateProcessors, AnOverlongMapDoesNotStopTheOtherRecords) {
    Project project;
    SharedContext shared;
    // Needed before the pass, since the tutorial and motorcycle processors throw when their state
    // is absent.
    LoadAll(project.data, shared);
    // Opened buildings are not part of LoadAll, so they are loaded separately.
    OpenedBuildingsLoadProcessor(project.data, shared).Initialize();
    Ecs::Shared::OpenedBuildingStates buildings;
    // One entry more than the one-byte count of the record can express.
    for (std::int32_t i = 0; i < 256; ++i)
        buildings.Insert(Ecs::Building::BuildingId(std::string("W").append(std::to_string(i))),
                         Ecs::Shared::EOpenedState::Opened);
    shared.ReplaceOpenedBuildings(buildings, {});
    // The processors are named locals because the facade calls them later, in Save(), so they must
    // still be alive then. Being declared after project, they are also destroyed before it.
    OpenedBuildingsSaveProcessor openedBuildings(project.facade, project.data, shared);
    PlayTimeRewardsSaveProcessor rewards(project.facade, project.data, shared);
    TutorialProgressSaveProcessor tutorial(project.facade, project.data, shared);
    BlueprintLevelSaveProcessor levels(project.facade, project.data, shared);
    MotorcycleSaveProcessor motorcycle(project.facade, project.data, shared);
    // Initialize is what brings a processor into the facade's pass. Without it, Save() would not
    // reach that processor and its key would be missing below.
    for (ASaveProcess* process :
         std::initializer_list<ASaveProcess*>{&openedBuildings, &rewards, &tutorial, &levels, &motorcycle})
        process->Initialize();

    // Started after loading, so only errors from the save pass are counted.
    Platform::LogCapture capture;
    // The pass reports success even though one record was cut.
    EXPECT_TRUE(project.facade.Save());
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("OpenedBuildings"), std::string::npos);
    // The empty record handed in as the second argument holds no buildings, so a count of 255 can
    // only come from the stored one.
    EXPECT_EQ(project.data.GetBinaryObject(OpenedBuildingsSave::Key, OpenedBuildingsSave{}).Dictionary.Count(), 255u);
    for (const char* key :
         {PlayTimeRewardsSave::Key, TutorialProgressSave::Key, BlueprintLevelSave::Key, MotorcycleSave::Key})
        EXPECT_TRUE(project.data.Has(key)) << key;
}

// The tables are content: a fault names the file and the place.
TEST(FeatureStateTables, DamagedTablesAreRefused) {
    // In order: a root that is not an object, no lists at all, a list without its id, a list
    // without rewards, a negative play time, a count of zero, a fractional count and a reward
    // without an item id.
    for (const char* text :
         {R"([])", R"({"PlayTimeRewards":[]})", R"({"PlayTimeRewards":[{"Rewards":[]}]})",
          R"({"PlayTimeRewards":[{"ListId":"A"}]})",
          R"({"PlayTimeRewards":[{"ListId":"A","Rewards":[{"PlayTime":-1,"ItemId":"B","ItemCount":1}]}]})",
          R"({"PlayTimeRewards":[{"ListId":"A","Rewards":[{"PlayTime":1,"ItemId":"B","ItemCount":0}]}]})",
          R"({"PlayTimeRewards":[{"ListId":"A","Rewards":[{"PlayTime":1,"ItemId":"B","ItemCount":1.5}]}]})",
          R"({"PlayTimeRewards":[{"ListId":"A","Rewards":[{"PlayTime":1,"ItemCount":1}]}]})"}) {
        try {
            Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(nlohmann::json::parse(text), "rewards.json");
            ADD_FAILURE() << text;
        } catch (const Platform::DataException& error) {
            // The message must contain the name passed to Read, since the JSON text itself does
            // not say which file it came from.
            EXPECT_NE(std::string(error.what()).find("rewards.json"), std::string::npos) << error.what();
        }
    }
    // A root that is not an object, a missing key, an empty location name and a number in place of
    // a name. Only the exception type is checked here.
    for (const char* text :
         {R"([])", R"({})", R"({"LocationsToCompleteTutorial":[""]})", R"({"LocationsToCompleteTutorial":[3]})"}) {
        EXPECT_THROW(Ecs::Duderos::Tutorial::TutorialStepsData::Read(nlohmann::json::parse(text), "steps.json"),
                     Platform::DataException)
            << text;
    }
}

} // namespace

} // namespace FeatureStateProcessorsTest
