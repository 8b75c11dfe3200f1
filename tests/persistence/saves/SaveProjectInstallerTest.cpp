// The project's save pieces as the project installer binds them, and the game's state saved and
// reloaded through the whole pipeline into a real file.
#include "composition/SaveProjectInstaller.h"
#include "character/CharacterDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/keys/Ecs/Duderos/Tutorial/TutorialStepsData.h"
#include "ecs/keys/Ui/PlayTimeReward/PlayTimeRewardsDatabase.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/OnGameSavedSignal.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Preferences.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/persistence/SaveFileFixture.h"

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

TEST(SaveProjectInstallerTest, ListsTheBindingsInOrderAndBindsThePipeline) {
    const Composition::InstallerManifest& manifest = Ecs::SaveProjectInstallerManifest();
    EXPECT_EQ(manifest.installer, "SaveProjectInstaller");
    std::vector<std::string> listed;
    std::vector<std::string> bound;
    for (const auto& row : manifest.rows) {
        listed.emplace_back(row.className);
        if (row.bound != nullptr) bound.emplace_back(row.className);
        EXPECT_EQ(row.detail, row.className == "SaveDataServiceProcessor" ? "non-lazy" : "") << row.className;
    }
    EXPECT_EQ(listed, ListedBindings);
    EXPECT_EQ(bound, (std::vector<std::string>{"SaveManager",
                                               "SaveFacade",
                                               "SaveDataServiceProcessor",
                                               "PlayerLoaderProcessor",
                                               "OpenedBlueprintsLoadProcessor",
                                               "OpenedBlueprintsSaveProcessor",
                                               "OpenedBuildingsLoadProcessor",
                                               "OpenedBuildingsSaveProcessor",
                                               "OpenedFiltersLoadProcessor",
                                               "OpenedFiltersSaveProcessor",
                                               "BlueprintLevelSaveProcessor",
                                               "BlueprintLevelLoadProcessor",
                                               "SaveSharedPlayerSystem",
                                               "CurrentSceneMonitorSystem",
                                               "PlayTimeLoadProcessor",
                                               "PlayTimeSaveProcessor",
                                               "PlayTimeRewardsSaveProcessor",
                                               "PlayTimeRewardsLoadProcessor",
                                               "TutorialProgressSaveProcessor",
                                               "TutorialProgressLoadProcessor"}));
}

// The player's sheet as the game stores it (the Shared component's own byte layout).
struct CharacterRecord : Zelk::DataService::IBinarySerializableObject {
    std::int32_t level = 0;
    float health = 0;
    float hunger = 0;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        Ecs::Shared::SaveCharacterComponent component;
        component.Level = level;
        component.Health = health;
        component.Hunger = hunger;
        component.Serialize(writer);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        Ecs::Shared::SaveCharacterComponent component;
        component.Deserialize(reader);
        level = component.Level;
        health = component.Health;
        hunger = component.Hunger;
    }
};

// Copies the Shared player into the store, as the player save processor does.
class PlayerStateSaveProcess final : public Saves::ASaveProcess {
public:
    using Injection = Platform::Di::Injection<
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>,
        Saves::ISaveFacade&, SharedContext&, IDataService&>;

    PlayerStateSaveProcess(Saves::ISaveFacade& facade, SharedContext& shared, IDataService& data)
        : ASaveProcess(facade), _shared(shared), _data(data) {}

    std::int32_t Order() const override { return 1000; }
    void Save() override {
        SharedEntity* player = _shared.playerEntity();
        CharacterRecord record;
        record.level = player->saveCharacter().Level;
        record.health = player->saveCharacter().Health;
        record.hunger = player->saveCharacter().Hunger;
        _data.SetBinaryObject("Player.SaveData", record);
        _data.SetString("Player.Name", player->name().Value);
        _data.SetFloat("GlobalTime", _shared.globalTime().Timestamp);
        _data.SetBool("Motorcycle", true);
    }

private:
    SharedContext& _shared;
    IDataService& _data;
};

// A project container as the project ECS installer leaves it for the save installer: the Shared
// context and the context providers, the preference store, the one file store, the location and
// character tables, then the save installer and a feature's save process.
struct Project {
    Support::Persistence::SaveFileFixture& files;
    SharedContext shared;
    ::Contexts contexts;
    Plan::LocationsDatabase locations;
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
    std::unique_ptr<Zelk::DataService::FileDataService> data = files.Make();
    Platform::Di::Container container{"Project"};
    int signals = 0;
    std::vector<Platform::Ecs::ISystem*> systems;

    explicit Project(Support::Persistence::SaveFileFixture& fixture) : files(fixture) {
        container.BindInstance<SharedContext>(shared);
        container.BindInstance<::Contexts>(contexts);
        container.Bind<Shared::SharedContextProvider>();
        container.Bind<Shared::SceneContextProvider>();
        container.BindInstance<Plan::LocationsDatabase>(locations);
        container.BindInstance<Ecs::Umpire::CharacterDatabase>(*characters);
        container.BindInstance<Ui::PlayTimeReward::PlayTimeRewardsDatabase>(*rewards);
        container.BindInstance<Ecs::Duderos::Tutorial::TutorialStepsData>(*steps);
        container.BindInstance<Platform::Engine::IPreferences>(preferences);
        container.BindInstance<IDataService>(*data);
        Ecs::SaveProjectInstaller::Install(container);
        container.Bind<PlayerStateSaveProcess>();
        container.Bus().DeclareSignal<Saves::OnGameSavedSignal>().OptionalSubscriber();
        container.Bus().Subscribe<Saves::OnGameSavedSignal>([this](const Saves::OnGameSavedSignal&) { ++signals; });
        container.Build();
        container.Kernel().Initialize();
        // As the project runner does when it is made, before any frame.
        systems = container.ResolveAll<Platform::Ecs::ISystem>();
    }
    // The project runner's execute step, once per frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            for (auto* system : systems) {
                if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
            }
        }
    }
};

TEST(SaveProjectInstallerTest, TheWriterIsMadeAtOnceAndStaysTheLastProcess) {
    Support::Persistence::SaveFileFixture files;
    Project project(files);
    auto& facade = project.container.Resolve<Saves::SaveFacade>();
    // The feature processors run in ascending order ahead of the writer.
    std::vector<std::int32_t> orders;
    for (const auto* process : facade.Processes()) orders.push_back(process->Order());
    orders.pop_back();
    EXPECT_EQ(orders, (std::vector<std::int32_t>{19, 20, 20, 25, 1000, 1000, 1000, 102000}));
    EXPECT_EQ(facade.Processes().back(), &project.container.Resolve<Saves::SaveDataServiceProcessor>());
    // The pipeline's systems run with the project runner, the manager first as bound.
    const auto systems = project.container.ResolveAll<Platform::Ecs::ISystem>();
    ASSERT_GE(systems.size(), 2u);
    EXPECT_NE(dynamic_cast<Saves::SaveManager*>(systems[0]), nullptr);
    EXPECT_NE(dynamic_cast<Saves::SaveSharedPlayerSystem*>(systems[1]), nullptr);
    EXPECT_EQ(&project.container.Resolve<Saves::ISaveBridge>(), &project.container.Resolve<Saves::SaveManager>());
}

TEST(SaveProjectInstallerTest, GameStateSurvivesARestartThroughThePipeline) {
    Support::Persistence::SaveFileFixture files;
    {
        Project project(files);
        project.preferences.SetInt("ServerSave.HasLoaded", 1);
        // The loader made a new player when the project started.
        SharedEntity* player = project.shared.playerEntity();
        ASSERT_NE(player, nullptr);
        player->ReplaceName("Survivor");
        player->ReplaceSaveCharacter(12, 80.5f, 300.0f, 0.25f, 1.0f, 1.0f, 1.0f, {});
        project.shared.SetGlobalTime(3600.0f);
        project.shared.isSaveEnable(true);
        // A feature asks through the flag of the Shared player; the pass runs five frames later.
        player->isSaveRequested(true);
        project.Frames(5);
        EXPECT_FALSE(std::filesystem::exists(project.data->Path()));
        project.Frames(1);
        ASSERT_TRUE(std::filesystem::exists(project.data->Path()));
        EXPECT_EQ(project.signals, 1);
    }
    // The next run: a fresh store reads the file from the same data folder.
    auto data = files.Make();
    data->Load();
    const CharacterRecord character = data->GetBinaryObject<CharacterRecord>("Player.SaveData", CharacterRecord{});
    EXPECT_EQ(character.level, 12);
    EXPECT_EQ(character.health, 80.5f);
    EXPECT_EQ(character.hunger, 0.25f);
    EXPECT_EQ(data->GetString("Player.Name"), "Survivor");
    EXPECT_EQ(data->GetFloat("GlobalTime"), 3600.0f);
    EXPECT_TRUE(data->GetBool("Motorcycle"));
    // The feature processors wrote their records in the same pass: the starting state of a new game.
    const auto tutorial = data->GetBinaryObject("TutorialProgressSave", Saves::TutorialProgressSave{});
    EXPECT_FALSE(tutorial.Complete);
    EXPECT_EQ(tutorial.List.size(), 3u);
    const auto rewards = data->GetBinaryObject("PlayTimeRewardsSave", Saves::PlayTimeRewardsSave{});
    EXPECT_EQ(rewards.ListId, "PlayTime.First");
    EXPECT_EQ(rewards.Rewards.size(), 3u);
    EXPECT_TRUE(data->Has("BlueprintLevelSave"));
}

} // namespace
