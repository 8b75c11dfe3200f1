// Version tracking across starts and the run of upgrade processors after an update.

#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/dataservice/SecuredDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/PlayerSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/upgrade/UpdateVersionProvider.h"
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "persistence/saves/upgrade/UpgradeProjectController.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "services/analytics/statistics/StatisticsEntry.h"
#include "services/analytics/statistics/StatisticsStorage.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/SaveFileFixture.h"
#include "support/startup/LegacyStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Upgrade::UpdateVersionProvider;
using Ecs::Upgrade::UpgradeDataService;
using Ecs::Upgrade::UpgradeProjectController;
using Ecs::Upgrade::Version;

// Checks version parsing, the start-up sequence with its move of legacy data, and the controller
// that runs the upgrade processors. The start-up tests share a fixture: Launch builds the upgrade
// service, whose constructor does the move, and then the version provider, which compares the
// recorded version with the running one. Restart reopens both stores from disk, so only what was
// saved carries over. The legacy tests write old entries, restart, launch and read the converted
// values from the save file. The rule behind them is that the done marker may exist only once the
// moved data has been saved.
TEST(VersionTest, ParsesTwoToFourComponentsAndRanksUndefinedBelowZero) {
    EXPECT_EQ(Version::Parse("1.6.7").ToString(), "1.6.7");
    EXPECT_EQ(Version::Parse("1.6.7.0").Revision(), 0);
    // A component that is not given reads as -1, which is why 1.4 ranks below 1.4.0 in the next
    // check: -1 is less than 0.
    EXPECT_EQ(Version::Parse("1.4").Build(), -1);
    EXPECT_LT(Version::Parse("1.4"), Version::Parse("1.4.0"));
    EXPECT_LT(Version::Parse("1.5.6"), Version::Parse("1.6.7"));
    EXPECT_LT(Version::Parse("1.10"), Version::Parse("2.0"));
    // Components are compared as numbers. As text, "1.10.0" would sort before "1.9.9".
    EXPECT_GT(Version::Parse("1.10.0"), Version::Parse("1.9.9"));
    // Covers too few and too many components, empty ones, a negative one, letters, a trailing
    // space and a number beyond 32 bits. TryParse answers all of these with an empty optional,
    // whereas Parse throws.
    for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "a.b", "1.2 ", "99999999999.1"}) {
        EXPECT_FALSE(Version::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(Version::Parse("x"), Platform::Exception);
}

// Counts how often a start got as far as loading the game's data. A move that fails must leave the
// count at 0.
class CountingLoad final : public Zelk::DataService::ILoad {
public:
    void Load() override { ++count; }
    int count = 0;
};

// One start of the process: the save file, the preference store and the application of a run.
struct Start : ::testing::Test {
    // Declared first because the preferences and the save file are both opened in its folder, and
    // so it is also destroyed last.
    Support::Persistence::SaveFileFixture save;
    std::unique_ptr<Platform::Engine::PreferenceStore> preferences =
        std::make_unique<Platform::Engine::PreferenceStore>(save.folder.Path());
    std::unique_ptr<Zelk::DataService::FileDataService> file = save.Make();
    CountingLoad load;

    // The version provider is built on the upgrade service, so it is declared second and destroyed
    // first. Both live on the heap, so returning a Run does not move the service away from under
    // the provider.
    struct Run {
        std::unique_ptr<UpgradeDataService> upgrade;
        std::unique_ptr<UpdateVersionProvider> version;
    };

    Run Launch(const std::string& applicationVersion) { return Launch(applicationVersion, *file); }

    // Takes the store as a parameter so that a test can hand in one whose saves fail.
    Run Launch(const std::string& applicationVersion, Zelk::DataService::IDataService& store) {
        // Ends with this call while the provider lives on in the Run, so the provider may use it
        // only while it is being constructed.
        Platform::Engine::Application application(
            Platform::Engine::ApplicationSettings{applicationVersion, false, {}, 30});
        Run run;
        run.upgrade =
            std::make_unique<UpgradeDataService>(Ecs::Upgrade::UpgradeDataServiceNeeds{store, {&load}, *preferences},
                                                 Support::Startup::TestLegacySettings());
        run.version = std::make_unique<UpdateVersionProvider>(store, *run.upgrade, *preferences, application);
        return run;
    }

    // What the next process sees: the stores as they are on disk.
    void Restart() {
        // Values that were set but not saved are gone after this. A Run made earlier was built on
        // the stores replaced here, so tests call Launch again before asking about the new start.
        preferences = std::make_unique<Platform::Engine::PreferenceStore>(save.folder.Path());
        file = save.Make();
    }
};

TEST_F(Start, FreshInstallIsNoUpdateAndRecordsEverything) {
    Run run = Launch("1.6.7");
    EXPECT_FALSE(run.version->IsUpdate());
    // With no version recorded the previous one falls back to 0.6.0. It differs from 1.6.7, yet
    // this is no update, because "FirstStart" was missing as well.
    EXPECT_EQ(run.version->PreviousString(), "0.6.0");
    EXPECT_EQ(run.version->Previous(), Version::Parse("0.6.0"));
    EXPECT_EQ(run.version->Current(), Version::Parse("1.6.7"));
    EXPECT_EQ(load.count, 1);
    // Reopening the preferences first proves that the three values reached the disk and were not
    // just held in memory.
    Restart();
    EXPECT_EQ(preferences->GetString("FirstStart"), "IsComplete");
    EXPECT_EQ(preferences->GetString("Version"), "1.6.7");
    EXPECT_EQ(preferences->GetString("UpgradeDataService.PlayerPreferences"), "Done");
}

TEST_F(Start, SameVersionLoadsTheSaveFileOnceAndIsNoUpdate) {
    file->SetString("Inventory", "kept");
    // Records 1.6.7 as the last version, so the start after the restart finds the version it is
    // running.
    Launch("1.6.7");
    ASSERT_TRUE(file->Save());
    Restart();

    Run run = Launch("1.6.7");
    EXPECT_FALSE(run.version->IsUpdate());
    EXPECT_EQ(run.version->Previous(), Version::Parse("1.6.7"));
    // The service counts its own loads of the save file: one for this start, although the version
    // provider also works on the same store.
    EXPECT_EQ(run.upgrade->LoadCount(), 1);
    EXPECT_EQ(file->GetString("Inventory"), "kept");
}

// The marker says the move is over; after a save that was not written the move must run again.
TEST_F(Start, TheUpgradeMarkerFollowsOnlyAWrittenSave) {
    // Replaces the save file for one launch. Its Save fails with the given text, which must turn
    // up in the log.
    Support::Persistence::MemoryDataService failing;
    failing.saveFailure = "the disk refused the write";
    {
        Platform::LogCapture capture;
        Run run = Launch("1.6.7", failing);
        // The failed save is tried once and not repeated within the same start.
        EXPECT_EQ(failing.saves, 1);
        EXPECT_EQ(load.count, 1) << "the game still goes on with what it has";
        ASSERT_FALSE(capture.Lines().empty());
        EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
        EXPECT_NE(capture.Lines()[0].text.find("the disk refused the write"), std::string::npos);
    }
    // Checked in memory and again after the restart, so the marker was neither set nor written.
    EXPECT_FALSE(preferences->HasKey(UpgradeDataService::DoneKey));
    Restart();
    EXPECT_FALSE(preferences->HasKey(UpgradeDataService::DoneKey));
    EXPECT_EQ(preferences->GetString("Version"), "1.6.7") << "the rest of the start was recorded";

    // This launch uses the real save file. Its save succeeds, so the marker may now be set.
    Launch("1.6.7");
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");
    Restart();
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");
}

// A preference store whose file can never be written: every Save fails, as on a full or
// read-only device.
class UnwritablePreferences final : public Platform::Engine::IPreferences {
public:
    // Values still go to the inner store and can be read back during the same start, but nothing
    // passed through here gets to disk. The inner store must outlive this object.
    explicit UnwritablePreferences(Platform::Engine::IPreferences& inner) : _inner(inner) {}
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _inner.GetString(key, defaultValue);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        return _inner.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _inner.GetFloat(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { _inner.SetString(key, value); }
    void SetInt(std::string_view key, std::int32_t value) override { _inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _inner.SetFloat(key, value); }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    // Reports the failure without calling the inner store, so the file stays exactly as it was.
    [[nodiscard]] bool Save() override { return false; }
    // The result of reading the file is passed on unchanged: here only writing fails, not reading.
    const Platform::Result<>& ReadAtStart() const override { return _inner.ReadAtStart(); }

private:
    Platform::Engine::IPreferences& _inner;
};

// Whatever happens to the preference file, a save on disk is loaded and never written over before.
TEST_F(Start, TheSaveSurvivesEveryKindOfPreferenceFileLoss) {
    namespace fs = std::filesystem;
    // The damage is done after the first start has saved, and before the two starts that are
    // checked.
    struct Case {
        const char* name;
        bool unwritable; // every preference save fails, from the first start on
        void (*damage)(const fs::path& preferencesFile);
    };
    const Case cases[] = {
        {"deleted", false, [](const fs::path& path) { fs::remove(path); }},
        {"one byte changed", false,
         [](const fs::path& path) {
             std::string bytes = *Platform::Engine::Files::ReadWhole(path);
             // Flips the lowest bit of the middle byte, turning 0x61 into 0x60 for example. The
             // length stays the same, so the change can be noticed only from the content.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
             ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, bytes));
         }},
        // A folder in its place can be neither read nor replaced, even by a privileged user.
        {"unreadable", false,
         [](const fs::path& path) {
             fs::remove(path);
             fs::create_directory(path);
             // With a file inside, the folder is not empty, and a plain fs::remove refuses to
             // delete it.
             std::ofstream(path / "inside") << "x";
         }},
        {"unwritable", true, [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Persistence::SaveFileFixture folder;
        // Everything but the store is created anew inside, so each launch reads the preference
        // file from disk as a new process would.
        auto launch = [&](Zelk::DataService::FileDataService& store) {
            Platform::Engine::PreferenceStore stored(folder.folder.Path());
            UnwritablePreferences unwritable(stored);
            // The two stores are different types, so one has to be cast to the shared interface
            // before ?: can pick between them.
            Platform::Engine::IPreferences& prefs =
                c.unwritable ? static_cast<Platform::Engine::IPreferences&>(unwritable) : stored;
            Platform::Engine::Application application(Platform::Engine::ApplicationSettings{"1.6.7", false, {}, 30});
            UpgradeDataService upgrade({store, {&load}, prefs}, Support::Startup::TestLegacySettings());
            UpdateVersionProvider version(store, upgrade, prefs, application);
        };
        {
            auto first = folder.Make();
            // Also writes the preference file that most of the cases then damage, so it has to
            // come before the damage.
            launch(*first);
            first->SetString("Inventory", "kept");
            ASSERT_TRUE(first->Save());
        }
        const fs::path saveFile = folder.folder.Path() / Zelk::DataService::FileDataService::FileName;
        // The exact bytes are kept, as a rewritten save could hold the same value and still
        // differ.
        const std::string saved = *Platform::Engine::Files::ReadWhole(saveFile);
        c.damage(folder.folder.Path() / Platform::Engine::PreferenceStore::FileName);
        // The first start may repair or replace the preference file. The second one then runs on
        // whatever the first left behind.
        for (int start = 0; start < 2; ++start) {
            auto next = folder.Make();
            Platform::LogCapture capture;
            launch(*next);
            EXPECT_EQ(next->GetString("Inventory", "lost"), "kept") << "start " << start;
            // Compared inside EXPECT_TRUE so that a failure prints the message below and not the
            // whole binary file.
            EXPECT_TRUE(*Platform::Engine::Files::ReadWhole(saveFile) == saved)
                << "the save was written over at start " << start;
        }
    }
}

// Something that is no file at the save's name (a folder, say) is set aside whole as
// "save.sqlite.unsafe" and the start goes on with a new game, with the marker or without it.
TEST_F(Start, SomethingThatIsNoFileAtTheSavesNameIsSetAsideAndTheStartGoesOn) {
    namespace fs = std::filesystem;
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "not marked");
        Support::Persistence::SaveFileFixture folder;
        const fs::path saveFile = folder.folder.Path() / Zelk::DataService::FileDataService::FileName;
        // The folder has to stand there before the store is made, so that the store meets it from
        // the beginning.
        fs::create_directory(saveFile);
        std::ofstream(saveFile / "inside") << "x";
        Platform::Engine::PreferenceStore stored(folder.folder.Path());
        // Set without saving, which is enough because the same object is handed to the service
        // below.
        if (marked) stored.SetString(UpgradeDataService::DoneKey, UpgradeDataService::DoneValue);
        auto store = folder.Make();
        Platform::LogCapture quiet;
        // The temporary object is all that is needed, as opening the save and setting the folder
        // aside happen in its constructor.
        EXPECT_NO_THROW(UpgradeDataService({*store, {&load}, stored}, Support::Startup::TestLegacySettings()));
        fs::path aside = saveFile;
        // += adds to the name itself, giving "save.sqlite.unsafe" beside the folder. The /
        // operator would give a path inside it.
        aside += ".unsafe";
        ASSERT_TRUE(fs::is_directory(aside));
        EXPECT_TRUE(fs::exists(aside / "inside")) << "what stood there is kept whole";
        // Getting the default back shows that the store is open and empty after the folder was
        // moved.
        EXPECT_EQ(store->GetString("Inventory", "new"), "new");
    }
}

// The first four fields set up the start and the last three are the expected answers. previous and
// previousString part ways only for a stored version that can't be parsed: "garbage" is kept as
// the text, while the version falls back to 0.6.0.
struct UpdateCase {
    const char* stored; // "Version" before the start; nullptr for none
    bool firstStart;    // "FirstStart" before the start
    bool playerSave;    // "Player.SaveData" in the save file
    const char* application;
    bool isUpdate;
    const char* previous;
    const char* previousString;
};

class UpdateCases : public Start, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateCases, DecidesUpdateAndPrevious) {
    const UpdateCase& c = GetParam();
    // These values are not saved, since Launch uses the same store objects without a restart.
    if (c.stored != nullptr) preferences->SetString("Version", c.stored);
    if (c.firstStart) preferences->SetString("FirstStart", "IsComplete");
    // Matters when no version is stored: a player save then makes the previous version 1.5.0
    // instead of 0.6.0. Running 1.6.7 is therefore an update, while running 1.5.0 is not.
    if (c.playerSave) file->SetString("Player.SaveData", "{}");

    Run run = Launch(c.application);
    EXPECT_EQ(run.version->IsUpdate(), c.isUpdate);
    EXPECT_EQ(run.version->Previous(), Version::Parse(c.previous));
    EXPECT_EQ(run.version->PreviousString(), c.previousString);
    // The running version is recorded in every case, also after a downgrade and over a text that
    // can't be parsed.
    EXPECT_EQ(preferences->GetString("Version"), c.application);
}

INSTANTIATE_TEST_SUITE_P(Starts, UpdateCases,
                         ::testing::Values(UpdateCase{"1.5.6", true, false, "1.6.7", true, "1.5.6", "1.5.6"},
                                           UpdateCase{"1.6.7", true, false, "1.6.7.0", true, "1.6.7", "1.6.7"},
                                           UpdateCase{"1.7.0", true, false, "1.6.7", true, "1.7.0",
                                                      "1.7.0"}, // a downgrade
                                           UpdateCase{"garbage", true, false, "1.6.7", true, "0.6.0", "garbage"},
                                           UpdateCase{nullptr, true, false, "1.6.7", true, "0.6.0", "0.6.0"},
                                           UpdateCase{nullptr, true, true, "1.6.7", true, "1.5.0", "1.5.0"},
                                           UpdateCase{nullptr, true, true, "1.5.0", false, "1.5.0", "1.5.0"},
                                           UpdateCase{nullptr, false, false, "1.6.7", false, "0.6.0", "0.6.0"}));

// The application's own version has no fallback, unlike a stored one such as "garbage", which is
// read as 0.6.0.
TEST_F(Start, UnparsableApplicationVersionFailsConstruction) { EXPECT_THROW(Launch("1.6.x"), Platform::Exception); }

TEST_F(Start, LegacyIntegersAreCarriedByTheirLengthAndIgnoredKeysDropped) {
    Run run = Launch("1.6.7");
    Support::Persistence::SaveFileFixture legacyFolder;
    auto legacy = legacyFolder.Make();
    // Only this key is set in the legacy store. The other values have to come from the bytes
    // passed to Convert.
    legacy->SetLong("Energy.LastTime", 1700000000123);

    // Four bytes with the lowest first, so 0x2A is 42, the value expected for "RateUs.Counter".
    const std::vector<std::uint8_t> four{0x2A, 0x00, 0x00, 0x00};
    // Only the length of eight counts here. The bytes are zero, yet the result is 1700000000123,
    // so a long is read from the legacy store by its key and not from these bytes.
    const std::vector<std::uint8_t> eight(8, 0);
    const std::vector<std::uint8_t> text{'m', 'a', 'p'};
    run.upgrade->Convert(*legacy, "FreeContainerSave", four);
    run.upgrade->Convert(*legacy, "RateUs.Counter", four);
    run.upgrade->Convert(*legacy, "Energy.LastTime", eight);
    run.upgrade->Convert(*legacy, "Location.Base.Map", text);

    // The key is dropped although its four bytes would make a valid integer. It goes by name, not
    // by content.
    EXPECT_FALSE(file->Has("FreeContainerSave"));
    EXPECT_EQ(file->GetInt("RateUs.Counter"), 42);
    EXPECT_EQ(file->GetLong("Energy.LastTime"), 1700000000123);
    EXPECT_EQ(file->GetString("Location.Base.Map"), "map");
}

using Support::Startup::LegacyStore;

// One legacy entry of every kind the move tells apart.
constexpr const char* LegacyPlayer = R"({"Preset":"Scout",
    "Location":{"_value":"Location.Base"},"LastLocation":{"_value":"Location.City"},
    "FirstRunTimestamp":1600000000.5,"IsPaymentCompliant":true,"Cohort":2,"Customer":1,
    "Inventory":[{"Id":{"_value":"Item.Rope"},"Quantity":3,"Container":6,"Cell":2,"Durability":0.5}],
    "Character":{"Level":7,"Health":55.5,"Experience":12,"Thirst":3.25,
                 "Mutations":[{"Name":{"_value":"Mutation.Claws"},"Level":2},
                              {"Name":{"_value":"Mutation.Skin"},"Level":1}]},
    "Skin":{"IsFemale":false,"Hair":3,"FacialHair":2,"SkinColor":{"r":0.5,"g":0.25,"b":1,"a":1},
            "HairColor":{"r":0.1,"g":0.2,"b":0.3,"a":1}},
    "Stations":[{"Id":{"_value":"Station.Workbench"},"Level":2}],
    "Mutations":{"List":[]},
    "ArenaLevel":4,"ArenaBatch":"Batch.B","ArenaRewardsReceived":[1,2],"ArenaRewardsAvailable":[3],
    "ArenaIsRestarted":true,"DeathOnArena":true,"LastWeaponType":2,
    "Position":{"x":1.5,"y":0,"z":-2},"Rotation":90,"MaxGearScore":120,
    "SituationalOffersData":[{"OfferId":{"_value":"Offer.Pack"},"ResetTimestamp":1700000000000}],
    "GuaranteedDropboxRewards":[{"DropboxId":{"_value":"Dropbox.A"},"Indices":[0,3]}],
    "CountDropboxRewards":[{"DropboxId":{"_value":"Dropbox.B"},"Count":5}]})";

// Dictionaries come as two lists that are paired by position, so "Door" belongs to the first entry
// of "_values". "Buildings" and "Loot" have numbers as keys, the others have text. The second
// building leaves out its position and angle, so absent fields have to be accepted.
constexpr const char* LegacyLocation = R"({"Id":"Location.X","Preset":"Night","Timestamp":1700000000,
    "BuildingVersionPreset":3,
    "Structures":{"_keys":["Door"],"_values":[{"Signal":0.5,"IsLocked":true,"State":1}]},
    "Npc":[{"Version":1,"Group":"Raiders","Id":"Npc.Raider","Max":3,"Available":2,"Team":1}],
    "Containers":{"_keys":["Chest"],"_values":[{"CellsCount":12,"ItemCells":[{"Type":1,"Quantity":2}],
                  "Items":[{"Id":{"_value":"Item.Nails"},"Quantity":9,"Cell":1}]}]},
    "Stations":{"_keys":["Workbench"],"_values":[{"StationId":{"_value":"Station.Workbench"},"IsBuilt":true,
                "Stage":1}]},
    "Stashes":{"_keys":["Stash"],"_values":[{"IsStashUnlocked":true}]},
    "Lootboxes":{"_keys":["Crate"],"_values":[{"IsPickedUp":true,"Grade":2}]},
    "Buildings":{"_keys":[0,1],"_values":[{"Id":"Building.Tent","Name":"Tent","X":1,"Y":2,"Z":3,"Angle":90,
                 "IsBuiltin":true},{"Id":"Building.Fence","Name":"Fence","IsAdditional":true}]},
    "Loot":{"_keys":[0],"_values":[{"Position":{"x":1,"y":0,"z":2},"ItemId":"Item.Nails","Quantity":4}]},
    "Cages":{"_keys":["Cage"],"_values":[{"IsVisible":true,"CapturedNpc":"Npc.Dog"}]},
    "SpawnPoints":{"_keys":["Spawn"],"_values":[{"CurrentCount":2}]}})";

// Paired by position as well: "Kills" takes 12.5, 3 and 4.5, and "Deaths" takes 1, 1 and 1. The
// different numbers would show a swapped pair.
constexpr const char* LegacyStatistics =
    R"({"_keys":["Kills","Deaths"],"_values":[{"Total":12.5,"Count":3,"Last":4.5},{"Total":1,"Count":1,"Last":1}]})";

TEST_F(Start, TheLegacyStoreMovesIntoTheSaveFileOnceEveryEntryIsConverted) {
    {
        // Writes through the fixture's preferences, so it has to be gone before Restart replaces
        // them. That is what the block is for.
        LegacyStore legacy(*preferences);
        legacy.store.SetInt("FreeContainerSave", 3);
        legacy.store.SetInt("RateUs.Counter", 42);
        legacy.store.SetLong("Energy.LastTime", 1700000000123);
        legacy.store.SetString("Player.SaveData", LegacyPlayer);
        legacy.store.SetString("Location.X", LegacyLocation);
        // Shares its beginning with "Location.X" and also holds JSON, but it must stay text and
        // not be converted to a location record.
        legacy.store.SetString("Location.X.Map", R"({"Id":"Location.X"})");
        legacy.store.SetString("GameStatistics", LegacyStatistics);
        // The ü takes more than one byte in UTF-8, so this entry also checks that text outside
        // ASCII comes through unchanged.
        legacy.store.SetString("Tutorial", "Stage ü 3");
        ASSERT_TRUE(legacy.store.Save());
    }
    Restart();

    Launch("1.6.7");
    EXPECT_EQ(load.count, 1);
    // Set in memory now and checked again after the restart, which shows that it was written too.
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");
    Restart();
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");

    // The next start reads all of it back from the save file alone.
    Run run = Launch("1.6.7");
    // This start finds the marker and loads the save file once, without another move.
    EXPECT_EQ(run.upgrade->LoadCount(), 1);
    EXPECT_FALSE(file->Has("FreeContainerSave"));
    EXPECT_EQ(file->GetInt("RateUs.Counter"), 42);
    EXPECT_EQ(file->GetLong("Energy.LastTime"), 1700000000123);
    EXPECT_EQ(file->GetString("Location.X.Map"), R"({"Id":"Location.X"})");
    EXPECT_EQ(file->GetString("Tutorial"), "Stage ü 3");
    // The three records must now be binary. Reading them as text therefore gives the default,
    // where an entry that was copied as JSON would give its text.
    for (const char* record : {"Player.SaveData", "Location.X", "GameStatistics"}) {
        EXPECT_EQ(file->GetString(record, "no text"), "no text") << record << " stayed text";
    }

    const Saves::PlayerSave player = file->GetBinaryObject("Player.SaveData", Saves::PlayerSave{});
    EXPECT_EQ(player.Preset, "Scout");
    EXPECT_EQ(player.Location.Value(), "Location.Base");
    EXPECT_EQ(player.LastLocation.Value(), "Location.City");
    EXPECT_EQ(player.FirstRunTimestamp, 1600000000.5);
    EXPECT_TRUE(player.IsPaymentCompliant);
    // Enums are stored as numbers in the legacy JSON. The 2 in "Cohort" becomes Vip here, and in
    // "Customer" it is the 1 that does.
    EXPECT_EQ(player.Cohort, TradeImplementation::ECohortType::Vip);
    EXPECT_EQ(player.Customer, Ecs::Shared::ECustomerType::Vip);
    ASSERT_EQ(player.Inventory.size(), 1u);
    EXPECT_EQ(player.Inventory[0].Id.Value(), "Item.Rope");
    EXPECT_EQ(player.Inventory[0].Quantity, 3);
    EXPECT_EQ(player.Inventory[0].Cell, 2);
    EXPECT_EQ(player.Inventory[0].Durability, 0.5f);
    EXPECT_EQ(player.Character->Level, 7);
    EXPECT_EQ(player.Character->Health, 55.5f);
    EXPECT_EQ(player.Character->Thirst, 3.25f);
    EXPECT_FALSE(player.Skin->IsFemale);
    EXPECT_EQ(player.Skin->Hair, 3);
    EXPECT_EQ(player.Skin->SkinColor.g, 0.25f);
    EXPECT_EQ(player.Skin->HairColor.b, 0.3f);
    ASSERT_EQ(player.Stations.size(), 1u);
    EXPECT_EQ(player.Stations[0].Id.Value(), "Station.Workbench");
    EXPECT_EQ(player.Stations[0].Level, 2);
    // The character's mutations, not the record's empty list, became the record's mutations.
    ASSERT_TRUE(player.Mutations && player.Mutations->List);
    EXPECT_EQ(*player.Mutations->List,
              (std::vector<Ecs::Shared::MutationElement>{{Ecs::Umpire::MutationId("Mutation.Claws"), 2},
                                                         {Ecs::Umpire::MutationId("Mutation.Skin"), 1}}));
    EXPECT_EQ(player.ArenaLevel, 4);
    EXPECT_EQ(player.ArenaBatch, "Batch.B");
    EXPECT_EQ(player.ArenaRewardsReceived, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(player.ArenaRewardsAvailable, (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(player.ArenaIsRestarted);
    EXPECT_TRUE(player.DeathOnArena);
    // The 2 in the JSON stands for Ranged, so reordering this enum would change the meaning of old
    // data.
    EXPECT_EQ(player.LastWeaponType, Ecs::Shared::EWeaponType::Ranged);
    EXPECT_EQ(player.Position, (Platform::Vector3{1.5f, 0.0f, -2.0f}));
    EXPECT_EQ(player.Rotation, 90.0f);
    EXPECT_EQ(player.MaxGearScore, 120);
    ASSERT_EQ(player.SituationalOffersData.size(), 1u);
    EXPECT_EQ(player.SituationalOffersData[0].OfferId.Value(), "Offer.Pack");
    // Above the 32-bit range, so the value would be cut off if it passed through an int on the
    // way.
    EXPECT_EQ(player.SituationalOffersData[0].ResetTimestamp, 1700000000000);
    ASSERT_EQ(player.GuaranteedDropboxRewards.size(), 1u);
    EXPECT_EQ(player.GuaranteedDropboxRewards[0].DropboxId.Value(), "Dropbox.A");
    EXPECT_EQ(player.GuaranteedDropboxRewards[0].Indices, (std::vector<std::int32_t>{0, 3}));
    ASSERT_EQ(player.CountDropboxRewards.size(), 1u);
    EXPECT_EQ(player.CountDropboxRewards[0].Count, 5);

    const Saves::LocationSave location = file->GetBinaryObject("Location.X", Saves::LocationSave{});
    EXPECT_EQ(location.Id, "Location.X");
    EXPECT_EQ(location.Preset, "Night");
    EXPECT_EQ(location.Timestamp, 1700000000);
    EXPECT_EQ(location.BuildingVersionPreset, 3);
    const auto* door = location.GetStructure("Door");
    // ASSERT and not EXPECT here and for the lookups below: a missing entry gives a null pointer,
    // and the lines after it would dereference that.
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsLocked);
    EXPECT_EQ(door->Signal, 0.5);
    ASSERT_EQ(location.Npc.size(), 1u);
    EXPECT_EQ(location.Npc[0].Group, "Raiders");
    EXPECT_EQ(location.Npc[0].Available, 2);
    EXPECT_EQ(location.Npc[0].Team, 1);
    const Saves::ContainerSave* chest = location.GetContainer("Chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->CellsCount, 12);
    EXPECT_EQ(*chest->ItemCells,
              (std::vector<Ecs::ContainerCell>{{static_cast<Ui::Organizers::EContainerCellType>(1), 2}}));
    ASSERT_EQ(chest->Items.size(), 1u);
    EXPECT_EQ(chest->Items[0].Id.Value(), "Item.Nails");
    EXPECT_EQ(chest->Items[0].Quantity, 9);
    const auto* workbench = location.GetStation("Workbench");
    ASSERT_NE(workbench, nullptr);
    EXPECT_EQ(workbench->StationId.Value(), "Station.Workbench");
    EXPECT_TRUE(workbench->IsBuilt);
    // "Stage":1 in the JSON.
    EXPECT_EQ(workbench->Stage, Ecs::Structures::EStructureStage::Vip);
    const auto* stash = location.GetStash("Stash");
    ASSERT_NE(stash, nullptr);
    EXPECT_TRUE(stash->IsStashUnlocked);
    const auto* crate = location.GetLootbox("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(static_cast<int>(crate->Grade), 2);
    ASSERT_EQ(location.Buildings.Count(), 2u);
    // The keys 0 and 1 must arrive as numbers, as the buildings are looked up by integer and not
    // by name.
    const auto* building0 = location.Buildings.Find(0);
    ASSERT_NE(building0, nullptr);
    EXPECT_EQ(building0->Name, "Tent");
    EXPECT_EQ(building0->Angle, 90.0f);
    EXPECT_TRUE(building0->IsBuiltin);
    const auto* building1 = location.Buildings.Find(1);
    ASSERT_NE(building1, nullptr);
    // This building's JSON holds just an id, a name and this flag, and it is still converted with
    // the rest.
    EXPECT_TRUE(building1->IsAdditional);
    const auto* loot0 = location.Loot.Find(0);
    ASSERT_NE(loot0, nullptr);
    EXPECT_EQ(loot0->ItemId, "Item.Nails");
    EXPECT_EQ(loot0->Quantity, 4);
    const auto* cage = location.GetCage("Cage");
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->CapturedNpc, "Npc.Dog");
    const auto* spawn = location.GetSpawnPoint("Spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->CurrentCount, 2);

    using Counters = Zelk::Statistics::StatisticsRecord<Zelk::Statistics::StatisticsEntry>;
    Counters statistics = file->GetBinaryObject("GameStatistics", Counters{});
    ASSERT_EQ(statistics.Read().Count(), 2u);
    ASSERT_NE(statistics.Read().Find("Kills"), nullptr);
    // Compares total, count and last value together, so numbers paired with the wrong key or field
    // would fail here.
    EXPECT_EQ(*statistics.Read().Find("Kills"), (Zelk::Statistics::StatisticsEntry{12.5, 3, 4.5}));
    ASSERT_NE(statistics.Read().Find("Deaths"), nullptr);
    EXPECT_EQ(*statistics.Read().Find("Deaths"), (Zelk::Statistics::StatisticsEntry{1.0, 1, 1.0}));
}

// A record entry the move can't read stops it before anything is saved, whatever is wrong with it,
// and the error names the key but not what the entry holds.
TEST(LegacyRecords, AnUnreadableRecordStopsTheMoveWithoutMarkerSaveOrItsContentsInTheLog) {
    struct Case {
        const char* key;
        const char* value;
    };
    // Each value breaks in its own way: JSON that is cut off, a list in place of an object, text
    // in place of a number, an id without its "_value" wrapper, two keys for one value, a building
    // key that is no number, or no text at all. A "Max" of 40000 is refused although 3 is accepted
    // in the location above. SECRET-7 marks the content that must not get into the log.
    const Case cases[] = {
        {"Player.SaveData", R"({"Preset":"SECRET-7",)"},
        {"Player.SaveData", R"(["SECRET-7"])"},
        {"Player.SaveData", R"({"Preset":"SECRET-7","ArenaLevel":"four"})"},
        {"Player.SaveData", R"({"Character":{"Mutations":[{"Name":"SECRET-7"}]}})"},
        {"Player.SaveData", R"({"Inventory":[{"Quantity":"SECRET-7"}]})"},
        {"Player.SaveData", ""},
        {"Location.Base", R"({"Structures":{"_keys":["Door","SECRET-7"],"_values":[{}]}})"},
        {"Location.Base", R"({"Buildings":{"_keys":["SECRET-7"],"_values":[{}]}})"},
        {"Location.Base", R"({"Npc":[{"Max":40000,"Group":"SECRET-7"}]})"},
        {"GameStatistics", R"({"_keys":["SECRET-7"],"_values":[{"Count":"many"}]})"},
        {"GameStatistics", R"({"_keys":"SECRET-7"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        Support::Persistence::SaveFileFixture folder;
        {
            // Closed before the starts below, each of which opens the preferences again from disk.
            Platform::Engine::PreferenceStore stored(folder.folder.Path());
            LegacyStore legacy(stored);
            // A readable entry beside the broken one. It must not reach a save file on its own,
            // and it must still be in the legacy store at the end.
            legacy.store.SetString("Tutorial", "kept");
            legacy.store.SetString(c.key, c.value);
            ASSERT_TRUE(legacy.store.Save());
        }
        // The second start has to fail in the same way, which shows that the first left nothing
        // behind that would make the move look finished.
        for (int start = 0; start < 2; ++start) {
            Platform::Engine::PreferenceStore stored(folder.folder.Path());
            auto store = folder.Make();
            CountingLoad load;
            Platform::LogCapture capture;
            EXPECT_THROW(UpgradeDataService({*store, {&load}, stored}, Support::Startup::TestLegacySettings()),
                         Platform::DataException)
                << "start " << start;
            // The exception comes before the game's data is loaded, so no loader ever works on
            // half-moved data.
            EXPECT_EQ(load.count, 0);
            EXPECT_FALSE(stored.HasKey(UpgradeDataService::DoneKey)) << "start " << start;
            // Checks the disk and not just the marker: no save file may have been created at all.
            EXPECT_FALSE(std::filesystem::exists(store->Path())) << "start " << start;
            ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
            std::string line;
            // Other lines may be logged beside the error, so the single error line is picked out
            // by its level.
            for (const auto& logged : capture.Lines())
                if (logged.level == Platform::ELogLevel::Error) line = logged.text;
            // The key is searched for with its quotes, as the message must name exactly this
            // entry.
            EXPECT_NE(line.find(std::string("\"") + c.key + "\""), std::string::npos) << line;
            EXPECT_EQ(line.find("SECRET-7"), std::string::npos) << line;
        }
        Platform::Engine::PreferenceStore stored(folder.folder.Path());
        // Opened anew after both failed starts: the legacy entries are still complete, so no data
        // was lost.
        EXPECT_EQ(LegacyStore(stored).store.GetString("Tutorial"), "kept");
    }
}

// A move that stops half-way has saved nothing and left no marker, so the next start tries again
// from the legacy store as it was.
TEST_F(Start, AMoveThatFailsOnAnEntryLeavesNoMarkerAndNoSave) {
    {
        LegacyStore legacy(*preferences);
        legacy.store.SetString("Tutorial", "kept");
        legacy.store.SetString("VipDefault", "xy"); // an integer key holding neither 4 nor 8 bytes
        ASSERT_TRUE(legacy.store.Save());
    }
    Restart();
    for (int start = 0; start < 2; ++start) {
        // This failure comes from an integer entry and goes through the full Launch, while the
        // records above fail in the upgrade service alone.
        EXPECT_THROW(Launch("1.6.7"), Platform::Exception) << "start " << start;
        EXPECT_FALSE(preferences->HasKey(UpgradeDataService::DoneKey)) << "start " << start;
        EXPECT_FALSE(std::filesystem::exists(file->Path())) << "start " << start;
        // Makes the next round depend on the disk alone, and lets the check below read the legacy
        // store from there.
        Restart();
        EXPECT_EQ(LegacyStore(*preferences).store.GetString("Tutorial"), "kept") << "start " << start;
    }
}

// A folder at the legacy store's name is set aside whole as "preferences.dat.unsafe" and the start
// goes on without it; put back as a file, its values move on a later start.
TEST_F(Start, ALegacyStoreThatIsNoFileIsSetAsideAndTheStartGoesOn) {
    namespace fs = std::filesystem;
    // The legacy store sits in the preference store's own file, so a folder at this name blocks
    // both of them.
    const fs::path path = save.folder.Path() / Platform::Engine::PreferenceStore::FileName;
    {
        LegacyStore legacy(*preferences);
        legacy.store.SetString("Tutorial", "kept");
        ASSERT_TRUE(legacy.store.Save());
    }
    const fs::path aside = save.folder.Path() / "aside";
    // Moves the real file to a name that neither store uses, where the start can't touch it.
    fs::rename(path, aside);
    fs::create_directory(path);
    std::ofstream(path / "inside") << "x";
    // The stores were opened while the real file was in place. They have to be opened again to
    // meet the folder.
    Restart();
    {
        Platform::LogCapture quiet;
        EXPECT_NO_THROW(Launch("1.6.7"));
    }
    fs::path unsafe = path;
    unsafe += ".unsafe";
    EXPECT_TRUE(fs::exists(unsafe / "inside")) << "what stood there is kept whole";
    // The default comes back because the legacy values were out of reach for this start, which
    // still went through.
    EXPECT_EQ(file->GetString("Tutorial", "lost"), "lost");
}

// A processor that records its run and may fail.
class Processor final : public Ecs::Upgrade::IUpgradeVersionProcessor {
public:
    // The journal is held by reference and shared by all processors of a test, so the order of its
    // lines is the order of the runs. It has to outlive them.
    Processor(std::string name, int order, std::vector<std::string>& journal, bool fails = false)
        : _name(std::move(name)), _order(order), _journal(journal), _fails(fails) {}
    int Order() const override { return _order; }
    void Upgrade(const Version& previous, const Version& current) override {
        // Written before the exception, so a processor that fails still shows that it was called.
        _journal.push_back(_name + " " + previous.ToString() + "->" + current.ToString());
        if (_fails) throw Platform::Exception("broken " + _name);
    }

private:
    std::string _name;
    int _order;
    std::vector<std::string>& _journal;
    bool _fails;
};

// Gives the controller a fixed answer in place of the real provider. The flag is independent of
// the versions, which are 1.5.6 and 1.6.7 either way.
class FixedVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    explicit FixedVersion(bool isUpdate) : _isUpdate(isUpdate) {}
    const std::string& PreviousString() const override { return _previousString; }
    const Version& Previous() const override { return _previous; }
    const Version& Current() const override { return _current; }
    bool IsUpdate() const override { return _isUpdate; }

private:
    std::string _previousString = "1.5.6";
    Version _previous = Version::Parse("1.5.6");
    Version _current = Version::Parse("1.6.7");
    bool _isUpdate;
};

TEST(UpgradeProjectControllerTest, RunsByOrderWithTiesInBindingOrderAndSurvivesAFailure) {
    std::vector<std::string> journal;
    // Sorted by order this gives E at -1000, B and F at 11000, then A, C and D at 100000. Equal
    // orders keep the sequence in which they are passed below, so the sort has to be stable. C
    // throws, and D after it shows that the run goes on.
    Processor a("A", 100000, journal), b("B", 11000, journal), c("C", 100000, journal, true), d("D", 100000, journal),
        e("E", -1000, journal), f("F", 11000, journal);
    FixedVersion version(true);
    UpgradeProjectController controller({version, {&a, &b, &c, &d, &e, &f}});

    Platform::LogCapture capture;
    controller.Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"E 1.5.6->1.6.7", "B 1.5.6->1.6.7", "F 1.5.6->1.6.7", "A 1.5.6->1.6.7",
                                                 "C 1.5.6->1.6.7", "D 1.5.6->1.6.7"}));
    // One failure gives one error line, which has to name the processor's type and carry the text
    // of the exception.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Processor"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find("broken C"), std::string::npos) << capture.Lines()[0].text;
}

TEST(UpgradeProjectControllerTest, DoesNothingWithoutAnUpdate) {
    std::vector<std::string> journal;
    Processor a("A", 1, journal);
    // The two versions still differ, so it is the flag alone that keeps the processor from
    // running.
    FixedVersion version(false);
    UpgradeProjectController controller({version, {&a}});
    controller.Initialize();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Start, TheMigrationRunsOnceAlsoAsTheFirstProcessorOfAnUpdate) {
    // Does the move under 1.5.6 and records that version, which makes the next start an update.
    Launch("1.5.6");
    Restart();
    Run run = Launch("1.6.7");
    ASSERT_TRUE(run.version->IsUpdate());
    // The upgrade service is itself a processor, so the controller calls it again after its
    // constructor has already done the work.
    UpgradeProjectController controller({*run.version, {run.upgrade.get()}});
    controller.Initialize();
    // Still 1 after the controller's call, so the save file was not loaded a second time over the
    // data in use.
    EXPECT_EQ(run.upgrade->LoadCount(), 1);
    EXPECT_EQ(load.count, 2); // once per start
}

} // namespace
