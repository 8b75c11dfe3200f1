// The project's save pieces as the project installer binds them, and the game's state saved and
// reloaded through the whole pipeline into a real file.
#include "composition/SaveProjectInstaller.h"
#include "character/CharacterDatabase.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/storage/StorageEcsController.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/IStartingInventoryProcessor.h"
#include "persistence/saves/OnGameSavedSignal.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "persistence/saves/records/BackpackOfferProcessors.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "progression/raids/data/RaidDatabase.h"
#include "progression/tutorial/keys/TutorialStepsData.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/core/StillClock.h"
#include "support/economy/CountingInventory.h"
#include "support/economy/ThreeCohorts.h"
#include "support/items/FakeItems.h"
#include "support/persistence/SaveFileFixture.h"
#include "support/platform/services/ScriptedServices.h"
#include "support/services/localization/FakeLocalizationLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zelk::DataService::IDataService;

// The project installer binds the JSON provider and the file store as well.
static_assert(Platform::Di::Bindable<Zelk::DataService::BuiltinJsonProvider>);
static_assert(Platform::Di::Bindable<Zelk::DataService::FileDataService>);

// The class names of the installer's manifest rows, in row order. The test compares whole vectors,
// so an added, dropped, repeated or moved row fails it. A new binding has to be entered at its own
// place here and also in the list of bound rows inside the test.
const std::vector<std::string> ListedBindings{
    "SaveManager",
    "SaveFacade",
    "SaveDataServiceProcessor",
    "CharacterNamesLoadProcessor",
    "CharacterNamesSaveProcessor",
    "OfferLoadProcessor",
    "DailyRewardLoadProcessor",
    "FreeReviveLoadProcessor",
    "FreeContainerLoadProcessor",
    "PlayerLoaderProcessor",
    "SubscriptionProcessor",
    "PlayerSaveProcessor",
    "TutorialLoaderProcessor",
    "TutorialSaveProcessor",
    "SettingsLoadProcessor",
    "SettingsSaveProcessor",
    "StorageSaveProcessor",
    "GlobalTimeLoadProcessor",
    "OpenedBlueprintsLoadProcessor",
    "OpenedBlueprintsSaveProcessor",
    "OpenedBuildingsLoadProcessor",
    "OpenedBuildingsSaveProcessor",
    "OpenedFiltersLoadProcessor",
    "OpenedFiltersSaveProcessor",
    "GlobalTimeSaveProcessor",
    "BlueprintLevelSaveProcessor",
    "BlueprintLevelLoadProcessor",
    "VipShowSaveProcessor",
    "VipShowLoadProcessor",
    "BackpackOfferSaveProcessor",
    "BackpackOfferLoadProcessor",
    "SaveSharedPlayerSystem",
    "SaveSettingsSystem",
    "CurrentSceneMonitorSystem",
    "LocationResetProcessor",
    "RaidLoadProcessor",
    "HelpMessagesSaveProcessor",
    "HelpMessagesLoadProcessor",
    "LocalServerDataSaveProcessor",
    "PlayTimeLoadProcessor",
    "PlayTimeSaveProcessor",
    "PlayTimeRewardsSaveProcessor",
    "PlayTimeRewardsLoadProcessor",
    "TutorialProgressSaveProcessor",
    "TutorialProgressLoadProcessor",
    "ScenarioSaveProcessor",
    "ScenarioLoadProcessor",
};

// Reads the manifest alone, without building a container. Each row's name goes into listed, and
// into bound as well when the row carries a non-null bound member, so a row that is listed but not
// bound shows up as a difference between the two vectors.
TEST(SaveProjectInstallerTest, ListsTheBindingsInOrderAndBindsThePipeline) {
    const Composition::InstallerManifest& manifest = Ecs::SaveProjectInstallerManifest();
    EXPECT_EQ(manifest.installer, "SaveProjectInstaller");
    std::vector<std::string> listed;
    std::vector<std::string> bound;
    for (const auto& row : manifest.rows) {
        listed.emplace_back(row.className);
        if (row.bound != nullptr) bound.emplace_back(row.className);
        // The writer's row is the one that must say non-lazy; on the other rows the field has to
        // be empty. The streamed class name tells which row failed, since the check sits in a
        // loop.
        EXPECT_EQ(row.detail, row.className == "SaveDataServiceProcessor" ? "non-lazy" : "") << row.className;
    }
    EXPECT_EQ(listed, ListedBindings);
    // The names are spelled out again instead of comparing with ListedBindings, so the two
    // expectations can differ if a row is ever listed without being bound. At present they match
    // row for row.
    EXPECT_EQ(bound, (std::vector<std::string>{"SaveManager",
                                               "SaveFacade",
                                               "SaveDataServiceProcessor",
                                               "CharacterNamesLoadProcessor",
                                               "CharacterNamesSaveProcessor",
                                               "OfferLoadProcessor",
                                               "DailyRewardLoadProcessor",
                                               "FreeReviveLoadProcessor",
                                               "FreeContainerLoadProcessor",
                                               "PlayerLoaderProcessor",
                                               "SubscriptionProcessor",
                                               "PlayerSaveProcessor",
                                               "TutorialLoaderProcessor",
                                               "TutorialSaveProcessor",
                                               "SettingsLoadProcessor",
                                               "SettingsSaveProcessor",
                                               "StorageSaveProcessor",
                                               "GlobalTimeLoadProcessor",
                                               "OpenedBlueprintsLoadProcessor",
                                               "OpenedBlueprintsSaveProcessor",
                                               "OpenedBuildingsLoadProcessor",
                                               "OpenedBuildingsSaveProcessor",
                                               "OpenedFiltersLoadProcessor",
                                               "OpenedFiltersSaveProcessor",
                                               "GlobalTimeSaveProcessor",
                                               "BlueprintLevelSaveProcessor",
                                               "BlueprintLevelLoadProcessor",
                                               "VipShowSaveProcessor",
                                               "VipShowLoadProcessor",
                                               "BackpackOfferSaveProcessor",
                                               "BackpackOfferLoadProcessor",
                                               "SaveSharedPlayerSystem",
                                               "SaveSettingsSystem",
                                               "CurrentSceneMonitorSystem",
                                               "LocationResetProcessor",
                                               "RaidLoadProcessor",
                                               "HelpMessagesSaveProcessor",
                                               "HelpMessagesLoadProcessor",
                                               "LocalServerDataSaveProcessor",
                                               "PlayTimeLoadProcessor",
                                               "PlayTimeSaveProcessor",
                                               "PlayTimeRewardsSaveProcessor",
                                               "PlayTimeRewardsLoadProcessor",
                                               "TutorialProgressSaveProcessor",
                                               "TutorialProgressLoadProcessor",
                                               "ScenarioSaveProcessor",
                                               "ScenarioLoadProcessor"}));
}

// A feature's own save process beside the player's: what it writes must come back too.
class PlayerStateSaveProcess final : public Saves::ASaveProcess {
public:
    using Injection =
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // The base class gets the facade so that the process can register there when it is
    // initialised. The context and the data service are kept as references, so both must outlive
    // this object.
    PlayerStateSaveProcess(Saves::ISaveFacade& facade, SharedContext& shared, IDataService& data)
        : ASaveProcess(facade), _shared(shared), _data(data) {}

    // Order 1000 places this process among the feature processors and ahead of the writer, so what
    // it sets goes into the file of the same pass. It accounts for one of the seven 1000s in the
    // order test below.
    std::int32_t Order() const override { return 1000; }
    // Sets values in the data service; they reach the disk when the writer runs at the end of the
    // pass. The player entity has to exist by then, and here it is made while the kernel
    // initialises. A player without a name leaves the stored Player.Name as it was.
    void Save() override {
        SharedEntity* player = _shared.playerEntity();
        if (player->hasName()) _data.SetString("Player.Name", player->name().Value);
        _data.SetBool("Motorcycle", true);
    }

private:
    SharedContext& _shared;
    IDataService& _data;
};

// A project container as the project ECS installer leaves it for the save installer: the Shared
// context and the context providers, the preference store, the one file store, the location and
// character tables, the clock, the cohort and starting tables, the language and the device, then the
// save installer and a feature's save process. A later run reads the file the earlier one wrote.
struct NoStartingInventory final : Ecs::Umpire::Systems::IStartingInventoryProcessor {
    // Adds no entries, so the items in the restart test are just those the test gives the player,
    // and the inventory size can be compared exactly.
    void Fill(const std::string&, std::vector<Saves::ItemSaveEntry>&) const override {}
};

// One run of the game over the fixture's folder. The constructor does the whole start-up, from
// loading an earlier file to initialising the kernel, so the restored entities are ready when it
// returns. Two of these over one fixture, the first destroyed before the second is made, act as a
// restart. Members are destroyed from the bottom up, so the container has to stay declared after
// the objects bound into it: that way it goes before them.
struct Project {
    // Held by reference, so the fixture and its folder must outlive the Project. A later Project
    // finds the earlier one's file through it.
    Support::Persistence::SaveFileFixture& files;
    SharedContext shared;
    ::Contexts contexts;
    Plan::LocationsDatabase locations;
    // This table and the ones below come from the content directory, so a change to shipped
    // content can change what these tests see. They are dereferenced when bound, so each load has
    // to yield an object.
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Ecs::Umpire::CharacterDatabase::Load(
        std::filesystem::path(VARNHOLT_CONTENT_DIR) / "characters" / Ecs::Umpire::CharacterDatabase::FileName);
    std::shared_ptr<Ui::PlayTimeReward::PlayTimeRewardsDatabase> rewards =
        Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(
            ::Databases::Content::ReadFile(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "rewards" /
                                           Ui::PlayTimeReward::PlayTimeRewardsDatabase::FileName),
            "play_time_rewards.json");
    std::shared_ptr<Ecs::Duderos::Tutorial::TutorialStepsData> steps = Ecs::Duderos::Tutorial::TutorialStepsData::Read(
        ::Databases::Content::ReadFile(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "tutorial" /
                                       Ecs::Duderos::Tutorial::TutorialStepsData::FileName),
        "tutorial_steps.json");
    Platform::Engine::PreferenceStore preferences{files.folder.Path()};
    // Each Project makes its own service over the same path, so saved values pass from one run to
    // the next by way of the file and not through shared memory.
    std::unique_ptr<Zelk::DataService::FileDataService> data = files.Make();
    CoreTests::StillClock clock;
    Support::Economy::ThreeCohorts cohorts;
    NoStartingInventory startingInventory;
    Support::Localization::FakeLocalizationLanguage language;
    Platform::Engine::DeviceInfo device{files.folder.Path()};
    // The mailbox the storage save process writes, over an item table it never needs here.
    Support::Items::CountingItemsDatabase items;
    // The backpack offer rotation follows the MultiBackpack choice's discount offer.
    Ui::Offers::Database::OfferSettingsDatabase backpackOffer = [] {
        // OfferType selects MultiBackpack, and the one Backpacks entry has that same type, so its
        // element supplies the offer. InitialShowCount of 2 becomes the Show value of 2 that the
        // restart test reads after start-up, and the element's offer id comes back there as
        // Offer.Backpack.
        Ui::Offers::Database::OfferSettingsDatabase settings;
        settings.BackpackOffersSettings.OfferType = Ui::Offers::Database::EBackpackOfferType::MultiBackpack;
        settings.BackpackOffersSettings.InitialShowCount = 2;
        settings.Backpacks.push_back({Ui::Offers::Database::EBackpackOfferType::MultiBackpack, 0, {1, 3}, {}});
        settings.Backpacks.back().Elements.push_back(
            {{Trade::SkuId("Sku.Backpack"), TradeImplementation::Assets::OfferId(std::string("Offer.Backpack"))}, {}});
        return settings;
    }();
    // The raid queue loads from the shipped raid table.
    std::shared_ptr<Ecs::Raids::RaidDatabase> raids =
        Ecs::Raids::RaidDatabase::Read(::Databases::Content::ReadFile(std::filesystem::path(VARNHOLT_CONTENT_DIR) /
                                                                      "locations" / Ecs::Raids::RaidDatabase::FileName),
                                       Ecs::Raids::RaidDatabase::FileName);
    Support::Services::ManualLocalClock localClock;
    // The store inventory and the engine clock the cloud save's record reads.
    Support::Economy::CountingInventory inventory;
    Platform::Engine::EngineTime time;
    Platform::Di::Container container{"Project"};
    int signals = 0;
    std::vector<Platform::Ecs::ISystem*> systems;

    explicit Project(Support::Persistence::SaveFileFixture& fixture) : files(fixture) {
        // On a first run there is no file and the service starts empty. On a later run the values
        // must be in memory before the kernel initialises below, because the loaders take the game
        // state from this service.
        if (std::filesystem::exists(data->Path())) data->Load();
        // As the contexts installer leaves it: the named Shared entities are found through the index.
        shared.InitializeEntityIndices();
        device.SetSystemMemoryMegabytes(4096);
        // The container works on the fixture's own context, so the entities that the loaders make
        // appear in this shared member, and tests can read and change them without resolving
        // anything.
        container.BindInstance<SharedContext>(shared);
        container.BindInstance<::Contexts>(contexts);
        container.Bind<Shared::SharedContextProvider>();
        container.Bind<Shared::SceneContextProvider>();
        container.Bind<Shared::RaidContextProvider>();
        container.BindInstance<Ecs::Raids::RaidDatabase>(*raids);
        container.BindInstance<Platform::Services::ILocalClock>(localClock);
        container.BindInstance<Plan::LocationsDatabase>(locations);
        container.BindInstance<Ecs::Umpire::CharacterDatabase>(*characters);
        container.BindInstance<Ui::PlayTimeReward::PlayTimeRewardsDatabase>(*rewards);
        container.BindInstance<Ecs::Duderos::Tutorial::TutorialStepsData>(*steps);
        // The pipeline reads the same store that the tests write to, which is how a
        // ServerSave.HasLoaded set after start-up still decides whether the signal fires.
        container.BindInstance<Platform::Engine::IPreferences>(preferences);
        container.BindInstance<IDataService>(*data);
        container.BindInstance<Ecs::IClock>(clock);
        container.BindInstance<TradeImplementation::ICohortSettingsDatabase>(cohorts);
        container.BindInstance<Ecs::Umpire::Systems::IStartingInventoryProcessor>(startingInventory);
        container.BindInstance<Zelk::Localization::ILocalizationLanguage>(language);
        container.BindInstance<Platform::Engine::IDeviceInfo>(device);
        container.Bind<Shared::StorageContextProvider>();
        container.BindInstance<Zelk::Storekeeper::IItemsDatabase>(items);
        container.BindInstance<Ui::Offers::Database::OfferSettingsDatabase>(backpackOffer);
        container.Bind<Trade::StorageEcsController>();
        container.BindInstance<Trade::IInventory>(inventory);
        container.BindInstance<Platform::Engine::ITime>(time);
        Ecs::SaveProjectInstaller::Install(container);
        // Bound beside the installer's pieces because it isn't in the installer's manifest. It
        // reaches the facade as they do: the kernel initialises it, and it registers itself.
        container.Bind<PlayerStateSaveProcess>();
        container.Bus().DeclareSignal<Saves::OnGameSavedSignal>().OptionalSubscriber();
        // The handler captures this, so a Project has to stay where it was built, or the count
        // would go to the old object.
        container.Bus().Subscribe<Saves::OnGameSavedSignal>([this](const Saves::OnGameSavedSignal&) { ++signals; });
        container.Build();
        // Start-up happens here: the loaders make the player, settings and offer entities, and the
        // save processes register with the facade. Without this call the restart test would find
        // no player, and a pass wouldn't reach the feature processes.
        container.Kernel().Initialize();
        // As the project runner does when it is made, before any frame.
        systems = container.ResolveAll<Platform::Ecs::ISystem>();
    }
    // The project runner's execute step, once per frame.
    void Frames(int count) {
        // The systems run in the order they were resolved, the manager first and the flag-reading
        // system second. A flag raised between frames therefore becomes a request after the
        // manager has had its turn, and the count of five begins with the next frame.
        for (int i = 0; i < count; ++i) {
            for (auto* system : systems) {
                // The list holds systems of any kind, and those without an execute step are passed
                // over.
                if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
            }
        }
    }
};

TEST(SaveProjectInstallerTest, TheWriterIsMadeAtOnceAndStaysTheLastProcess) {
    Support::Persistence::SaveFileFixture files;
    Project project(files);
    // No frame has run and no test code has asked for a process, yet the facade is already filled:
    // start-up alone registered the writer and the feature processes.
    auto& facade = project.container.Resolve<Saves::SaveFacade>();
    // The feature processors run in ascending order ahead of the writer.
    std::vector<std::int32_t> orders;
    for (const auto* process : facade.Processes()) orders.push_back(process->Order());
    // Takes off the writer's own number. Its place at the end is what counts, and that is checked
    // by identity further down.
    orders.pop_back();
    // Eighteen feature processes remain. Just the numbers are compared, so this doesn't fix which
    // process comes first among equal orders. A new process needs its number added at its sorted
    // place; one of order 27, for example, would go between the last 25 and the 30.
    EXPECT_EQ(orders, (std::vector<std::int32_t>{19, 20, 20, 20, 25, 25, 25, 30, 1000, 1000, 1000, 1000, 1000, 1000,
                                                 1000, 10000, 15000, 102000}));
    // Compares addresses: the writer that the container resolves must be the very object that the
    // facade runs last, not a second instance.
    EXPECT_EQ(facade.Processes().back(), &project.container.Resolve<Saves::SaveDataServiceProcessor>());
    // The pipeline's systems run with the project runner, the manager first as bound.
    const auto systems = project.container.ResolveAll<Platform::Ecs::ISystem>();
    ASSERT_GE(systems.size(), 2u);
    // The position matters for timing. With the flag reader ahead of the manager, a flag would be
    // turned into a request and counted in the same frame, so the save would come after five
    // frames, and the restart test, which expects no file by then, would fail.
    EXPECT_NE(dynamic_cast<Saves::SaveManager*>(systems[0]), nullptr);
    EXPECT_NE(dynamic_cast<Saves::SaveSharedPlayerSystem*>(systems[1]), nullptr);
    // Both types resolve to one object, so a request made through the interface lands in the same
    // countdown that the frames run down.
    EXPECT_EQ(&project.container.Resolve<Saves::ISaveBridge>(), &project.container.Resolve<Saves::SaveManager>());
}

// Play, save through the pipeline, start again from the file: the player, the options and the time
// of day come back.
TEST(SaveProjectInstallerTest, GameStateSurvivesARestartThroughThePipeline) {
    // Declared outside the inner block so that the folder and the file in it survive the first
    // Project.
    Support::Persistence::SaveFileFixture files;
    {
        // Destroyed at the end of the block, before the second Project is made, so the two runs
        // share nothing but the fixture.
        Project project(files);
        // Needed for the signal count at the end of the block; the file would be written without
        // it.
        project.preferences.SetInt("ServerSave.HasLoaded", 1);
        // The loader made a new player when the project started.
        SharedEntity* player = project.shared.playerEntity();
        ASSERT_NE(player, nullptr);
        player->ReplaceName("Survivor");
        // Fractions such as 80.5 and 0.25 are exact in binary floating point, so the values can be
        // compared after the restart without a tolerance.
        player->ReplaceSaveCharacter(12, 80.5f, 300.0f, 0.25f, 1.0f, 1.0f, 1.0f, {});
        player->ReplacePosition(Platform::Vector3{4.0f, 0.5f, -9.0f});
        player->ReplaceRotation(30.0f);
        Saves::ItemSaveEntry bread;
        bread.Id = Zelk::Storekeeper::ItemId("Bread");
        bread.Quantity = 2;
        bread.Container = Ecs::Storekeeper::EContainerType::Backpack;
        bread.Cell = 3;
        player->ReplaceInventory({bread});
        // The half second doesn't survive: after the restart the time reads 3600.0.
        project.shared.ReplaceGlobalTime(3600.5f);
        project.shared.gameSettingsEntity()->ReplaceFpsSetting(Ecs::Shared::EFpsSetting::High);
        // The backpack offer started at the settings' show count; the start-up window counted it down.
        SharedEntity* offer = GetEntityWithName(project.shared, "BackpackOffer");
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->offerShow().Show, 2);
        EXPECT_EQ(offer->offerShow().OfferId.Value(), "Offer.Backpack");
        // The show count drops from 2 to 1, and the last argument is read back later as Delay. If
        // Show were 2 after the restart, the offer would have been started afresh from the
        // settings instead of loaded.
        offer->ReplaceOfferShow(offer->offerShow().OfferId, 1, 3);
        // Without this the countdown stands still, and no number of frames would write the file.
        project.shared.isSaveEnable(true);
        // A feature asks through the flag of the Shared player; the pass runs five frames later.
        player->isSaveRequested(true);
        // The file appears on the sixth frame, not the fifth. In frame one the manager has nothing
        // to count, and the shared player system then turns the flag into a request. Frames two to
        // six use up the count of five, and the pass runs in the last of them.
        project.Frames(5);
        EXPECT_FALSE(std::filesystem::exists(project.data->Path()));
        project.Frames(1);
        ASSERT_TRUE(std::filesystem::exists(project.data->Path()));
        EXPECT_EQ(project.signals, 1);
    }
    // Started before the second Project is made, so that errors logged while it loads are caught.
    // The first run is over by then and isn't covered.
    Platform::LogCapture log;
    // No frame runs from here on, so the state checked below was restored by construction alone.
    Project next(files);
    SharedEntity* player = next.shared.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->saveCharacter().Level, 12);
    EXPECT_EQ(player->saveCharacter().Health, 80.5f);
    EXPECT_EQ(player->saveCharacter().Hunger, 0.25f);
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{4.0f, 0.5f, -9.0f}));
    EXPECT_EQ(player->rotation().Angle, 30.0f);
    // Stops the test before the indexing below if the list came back empty. A size of exactly 1
    // also shows that loading added no items of its own.
    ASSERT_EQ(player->inventory().Items.size(), 1u);
    EXPECT_EQ(player->inventory().Items[0].Id.Value(), "Bread");
    EXPECT_EQ(player->inventory().Items[0].Cell, 3);
    EXPECT_EQ(player->firstRun().Timestamp, static_cast<double>(next.clock.now));
    EXPECT_EQ(next.shared.globalTime().Timestamp, 3600.0f);
    EXPECT_EQ(next.shared.gameSettingsEntity()->fpsSetting().Value, Ecs::Shared::EFpsSetting::High);
    const SharedEntity* offer = GetEntityWithName(next.shared, "BackpackOffer");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->offerShow().Show, 1);
    EXPECT_EQ(offer->offerShow().Delay, 3);
    // This and the next value were set by the separately bound feature process. They are read from
    // the data service under its own keys, which shows that its values went into the file along
    // with the player's.
    EXPECT_EQ(next.data->GetString("Player.Name"), "Survivor");
    EXPECT_TRUE(next.data->GetBool("Motorcycle"));
    // The feature processors wrote their records in the same pass: the starting state of a new game.
    const auto tutorial = next.data->GetBinaryObject("TutorialProgressSave", Saves::TutorialProgressSave{});
    EXPECT_FALSE(tutorial.Complete);
    EXPECT_EQ(tutorial.List.size(), 3u);
    const auto rewards = next.data->GetBinaryObject("PlayTimeRewardsSave", Saves::PlayTimeRewardsSave{});
    EXPECT_EQ(rewards.ListId, "PlayTime.First");
    EXPECT_EQ(rewards.Rewards.size(), 4u);
    // Checks that the record is present; its content isn't compared.
    EXPECT_TRUE(next.data->Has("BlueprintLevelSave"));
    // Counts the error level alone, so a warning logged during the restart wouldn't fail the test.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

} // namespace
