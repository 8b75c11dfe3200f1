// Version tracking across starts and the run of upgrade processors after an update.

#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/dataservice/SecuredDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "startup/upgrade/UpdateVersionProvider.h"
#include "startup/upgrade/UpgradeDataService.h"
#include "startup/upgrade/UpgradeProjectController.h"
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

// Checks how a start decides whether the application was updated, how old data moves into the save
// file, and how upgrade processors are run. Most tests use the Start fixture: Launch builds the
// upgrade service and then the version provider over the same two stores, and Restart reopens both
// stores from disk, so that later checks see only what was really written. The controller tests at
// the end replace this with hand-made processors and a fixed version. The evidence is mostly the
// done marker, the recorded version, the load counts and the contents of the save file.
TEST(VersionTest, ParsesTwoToFourComponentsAndRanksUndefinedBelowZero) {
    EXPECT_EQ(Version::Parse("1.6.7").ToString(), "1.6.7");
    EXPECT_EQ(Version::Parse("1.6.7.0").Revision(), 0);
    EXPECT_EQ(Version::Parse("1.4").Build(), -1);
    EXPECT_LT(Version::Parse("1.4"), Version::Parse("1.4.0"));
    EXPECT_LT(Version::Parse("1.5.6"), Version::Parse("1.6.7"));
    EXPECT_LT(Version::Parse("1.10"), Version::Parse("2.0"));
    // Components compare as numbers: 10 is above 9, although as text "1.10.0" would sort before
    // "1.9.9".
    EXPECT_GT(Version::Parse("1.10.0"), Version::Parse("1.9.9"));
    // Rejected here are too few or too many components, empty ones, a sign, letters, a trailing
    // space and a number too big for 32 bits. TryParse reports these as an empty optional, while
    // Parse throws.
    for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "a.b", "1.2 ", "99999999999.1"}) {
        EXPECT_FALSE(Version::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(Version::Parse("x"), Platform::Exception);
}

// Stands in for the game's loaders. The counter lives in the fixture, so it keeps adding up across
// Restart, unlike LoadCount, which starts anew with each upgrade service.
class CountingLoad final : public Zelk::DataService::ILoad {
public:
    void Load() override { ++count; }
    int count = 0;
};

// One start of the process: the save file, the preference store and the application of a run.
struct Start : ::testing::Test {
    // Must stay the first member: the initializers of the preferences and the save store below
    // both use its folder, and members are initialized in order of declaration.
    Support::Persistence::SaveFileFixture save;
    std::unique_ptr<Platform::Engine::PreferenceStore> preferences =
        std::make_unique<Platform::Engine::PreferenceStore>(save.folder.Path());
    std::unique_ptr<Zelk::DataService::FileDataService> file = save.Make();
    CountingLoad load;

    // The version provider is built on the upgrade service, so it is declared second and therefore
    // destroyed first.
    struct Run {
        std::unique_ptr<UpgradeDataService> upgrade;
        std::unique_ptr<UpdateVersionProvider> version;
    };

    Run Launch(const std::string& applicationVersion) { return Launch(applicationVersion, *file); }

    // Takes the save store as a parameter so that a test can put in one whose saves fail. The work
    // of a start happens inside the two constructors, so a failing start shows up as an exception
    // out of this call.
    Run Launch(const std::string& applicationVersion, Zelk::DataService::IDataService& store) {
        Platform::Engine::Application application(
            Platform::Engine::ApplicationSettings{applicationVersion, false, {}, 30});
        Run run;
        // The upgrade service comes first because the version provider takes a reference to it. By
        // the time the provider is built, the save has been loaded or the legacy data moved.
        run.upgrade = std::make_unique<UpgradeDataService>(store, std::vector<Zelk::DataService::ILoad*>{&load},
                                                           *preferences, Support::Startup::TestLegacySettings());
        run.version = std::make_unique<UpdateVersionProvider>(store, *run.upgrade, *preferences, application);
        return run;
    }

    // What the next process sees: the stores as they are on disk.
    void Restart() {
        // Replacing the stores destroys the old ones, so a Run from before this call must not be
        // used afterwards. Values that were set but not saved are gone, which is what makes the
        // checks after a restart meaningful.
        preferences = std::make_unique<Platform::Engine::PreferenceStore>(save.folder.Path());
        file = save.Make();
    }
};

TEST_F(Start, FreshInstallIsNoUpdateAndRecordsEverything) {
    Run run = Launch("1.6.7");
    EXPECT_FALSE(run.version->IsUpdate());
    // With no recorded version and no player save, the previous version falls back to 0.6.0. It
    // differs from 1.6.7, yet this is no update, because "FirstStart" was not set either.
    EXPECT_EQ(run.version->PreviousString(), "0.6.0");
    EXPECT_EQ(run.version->Previous(), Version::Parse("0.6.0"));
    EXPECT_EQ(run.version->Current(), Version::Parse("1.6.7"));
    EXPECT_EQ(load.count, 1);
    // From here on the values come from the preference file, so a start that only set them in
    // memory would fail the checks below.
    Restart();
    EXPECT_EQ(preferences->GetString("FirstStart"), "IsComplete");
    EXPECT_EQ(preferences->GetString("Version"), "1.6.7");
    EXPECT_EQ(preferences->GetString("UpgradeDataService.PlayerPreferences"), "Done");
}

TEST_F(Start, SameVersionLoadsTheSaveFileOnceAndIsNoUpdate) {
    file->SetString("Inventory", "kept");
    Launch("1.6.7");
    // Launch has already marked the move as done, so the next start takes the path that reads this
    // file back.
    ASSERT_TRUE(file->Save());
    Restart();

    Run run = Launch("1.6.7");
    EXPECT_FALSE(run.version->IsUpdate());
    EXPECT_EQ(run.version->Previous(), Version::Parse("1.6.7"));
    EXPECT_EQ(run.upgrade->LoadCount(), 1);
    EXPECT_EQ(file->GetString("Inventory"), "kept");
}

// The marker says the move is over; after a save that was not written the move must run again.
TEST_F(Start, TheUpgradeMarkerFollowsOnlyAWrittenSave) {
    Support::Persistence::MemoryDataService failing;
    // A non-empty text makes the memory store refuse its saves; the same text has to turn up in
    // the logged error below.
    failing.saveFailure = "the disk refused the write";
    {
        Platform::LogCapture capture;
        Run run = Launch("1.6.7", failing);
        EXPECT_EQ(failing.saves, 1);
        EXPECT_EQ(load.count, 1) << "the game still goes on with what it has";
        ASSERT_FALSE(capture.Lines().empty());
        EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
        EXPECT_NE(capture.Lines()[0].text.find("the disk refused the write"), std::string::npos);
    }
    // Checked twice: here the marker must not even be set in memory, and after the restart it must
    // not have reached the disk.
    EXPECT_FALSE(preferences->HasKey(UpgradeDataService::DoneKey));
    Restart();
    EXPECT_FALSE(preferences->HasKey(UpgradeDataService::DoneKey));
    EXPECT_EQ(preferences->GetString("Version"), "1.6.7") << "the rest of the start was recorded";

    // This start uses the real save file, whose save succeeds, so the marker may now be set. The
    // check after the restart proves that it was also written.
    Launch("1.6.7");
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");
    Restart();
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");
}

// A preference store whose file can never be written: every Save fails, as on a full or
// read-only device.
class UnwritablePreferences final : public Platform::Engine::IPreferences {
public:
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
    // Setters still reach the inner store, so a value can be read back within the same start. It
    // does not get to disk through this class, because Save below returns false without calling
    // the inner Save.
    void SetString(std::string_view key, std::string_view value) override { _inner.SetString(key, value); }
    void SetInt(std::string_view key, std::int32_t value) override { _inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _inner.SetFloat(key, value); }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    [[nodiscard]] bool Save() override { return false; }
    // Passed through so that a start still learns about a real read failure; only writing is
    // broken here.
    const std::string& ReadFailure() const override { return _inner.ReadFailure(); }

private:
    Platform::Engine::IPreferences& _inner;
};

// Whatever happens to the preference file, a save on disk is loaded and never written over before.
TEST_F(Start, TheSaveSurvivesEveryKindOfPreferenceFileLoss) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool unwritable; // every preference save fails, from the first start on
        // Run once, after the first start has written its save. The entries are lambdas without
        // captures, since only those convert to a plain function pointer.
        void (*damage)(const fs::path& preferencesFile);
    };
    const Case cases[] = {
        {"deleted", false, [](const fs::path& path) { fs::remove(path); }},
        {"one byte changed", false,
         [](const fs::path& path) {
             std::string bytes = *Platform::Engine::Files::ReadWhole(path);
             // Flips the lowest bit of the middle byte, for example 0x41 to 0x40. The length stays
             // the same, so the damage can't be noticed by file size.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
             ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, bytes));
         }},
        // A folder in its place can be neither read nor replaced, even by a privileged user.
        {"unreadable", false,
         [](const fs::path& path) {
             // The file has to go first, as a folder can't be created under a name that is taken.
             fs::remove(path);
             fs::create_directory(path);
             // The file inside keeps the folder from being empty, so a plain remove can't clear it
             // out of the way.
             std::ofstream(path / "inside") << "x";
         }},
        {"unwritable", true, [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Persistence::SaveFileFixture folder;
        // Opens the preferences anew on each call and drops them at the end, so every call acts as
        // a separate process. Only the save store comes from outside, because the checks read it
        // afterwards.
        auto launch = [&](Zelk::DataService::FileDataService& store) {
            Platform::Engine::PreferenceStore stored(folder.folder.Path());
            UnwritablePreferences unwritable(stored);
            // The cast on one arm is needed because the two classes are unrelated to each other;
            // with it, both arms become a reference to the common interface.
            Platform::Engine::IPreferences& prefs =
                c.unwritable ? static_cast<Platform::Engine::IPreferences&>(unwritable) : stored;
            Platform::Engine::Application application(Platform::Engine::ApplicationSettings{"1.6.7", false, {}, 30});
            UpgradeDataService upgrade(store, {&load}, prefs, Support::Startup::TestLegacySettings());
            UpdateVersionProvider version(store, upgrade, prefs, application);
        };
        {
            // The first start runs on an intact folder. The scope closes its store before the raw
            // bytes are read as the reference for later.
            auto first = folder.Make();
            launch(*first);
            first->SetString("Inventory", "kept");
            ASSERT_TRUE(first->Save());
        }
        const fs::path saveFile = folder.folder.Path() / Zelk::DataService::FileDataService::FileName;
        const std::string saved = *Platform::Engine::Files::ReadWhole(saveFile);
        c.damage(folder.folder.Path() / Platform::Engine::PreferenceStore::FileName);
        // Two starts, because the first may leave a different preference file behind than the one
        // it found. The second must cope with that too.
        for (int start = 0; start < 2; ++start) {
            auto next = folder.Make();
            Platform::LogCapture capture;
            launch(*next);
            // The default "lost" tells a missing entry apart from one that was loaded.
            EXPECT_EQ(next->GetString("Inventory", "lost"), "kept") << "start " << start;
            // Compares the whole file byte for byte, so even a rewrite that kept the inventory but
            // changed anything else would be caught.
            EXPECT_TRUE(*Platform::Engine::Files::ReadWhole(saveFile) == saved)
                << "the save was written over at start " << start;
        }
    }
}

// A save that is there but out of reach stops the start with that reason; it is not taken for
// damaged, and nothing in the folder is written, with the marker or without it.
TEST_F(Start, ASaveThatCantBeReadStopsTheStartAndIsLeftAlone) {
    namespace fs = std::filesystem;
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "not marked");
        Support::Persistence::SaveFileFixture folder;
        const fs::path saveFile = folder.folder.Path() / Zelk::DataService::FileDataService::FileName;
        fs::create_directory(saveFile); // unreadable even for a privileged user
        std::ofstream(saveFile / "inside") << "x";
        Platform::Engine::PreferenceStore stored(folder.folder.Path());
        // The marker is set in memory only and deliberately not saved: a preference file in the
        // folder would break the check below that the save is its only entry.
        if (marked) stored.SetString(UpgradeDataService::DoneKey, UpgradeDataService::DoneValue);
        auto store = folder.Make();
        try {
            UpgradeDataService upgrade(*store, {&load}, stored, Support::Startup::TestLegacySettings());
            ADD_FAILURE() << "the start went on";
        } catch (const Platform::DataException& error) {
            ADD_FAILURE() << "taken for damaged: " << error.what();
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("Can't read"), std::string::npos) << error.what();
        }
        std::vector<fs::path> entries;
        // The iterator does not descend into folders, so the file placed inside the save's folder
        // is not listed. A new preference file, temporary file or backup beside it would be.
        for (const auto& entry : fs::directory_iterator(folder.folder.Path())) entries.push_back(entry.path());
        EXPECT_EQ(entries, std::vector<fs::path>{saveFile});
        EXPECT_TRUE(fs::is_directory(saveFile));
    }
}

struct UpdateCase {
    const char* stored; // "Version" before the start; nullptr for none
    bool firstStart;    // "FirstStart" before the start
    bool playerSave;    // "Player.SaveData" in the save file
    const char* application;
    bool isUpdate;
    // Previous and previousString are separate because they can differ: an unparsable "garbage"
    // gives version 0.6.0 but keeps its text.
    const char* previous;
    const char* previousString;
};

class UpdateCases : public Start, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateCases, DecidesUpdateAndPrevious) {
    const UpdateCase& c = GetParam();
    // The state must be in place before Launch, since the provider reads the old version and
    // records the new one while it is being constructed. No restart is needed, as Launch uses
    // these same store objects.
    if (c.stored != nullptr) preferences->SetString("Version", c.stored);
    if (c.firstStart) preferences->SetString("FirstStart", "IsComplete");
    if (c.playerSave) file->SetString("Player.SaveData", "{}");

    Run run = Launch(c.application);
    EXPECT_EQ(run.version->IsUpdate(), c.isUpdate);
    EXPECT_EQ(run.version->Previous(), Version::Parse(c.previous));
    EXPECT_EQ(run.version->PreviousString(), c.previousString);
    // The current version replaces the stored one in every case, after a downgrade or an
    // unreadable entry as well.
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

TEST_F(Start, UnparsableApplicationVersionFailsConstruction) { EXPECT_THROW(Launch("1.6.x"), Platform::Exception); }

TEST_F(Start, LegacyIntegersAreCarriedByTheirLengthAndIgnoredKeysDropped) {
    Run run = Launch("1.6.7");
    // The legacy entries get a folder of their own, so they can't mix with the fixture's save
    // file, which receives the converted values.
    Support::Persistence::SaveFileFixture legacyFolder;
    auto legacy = legacyFolder.Make();
    // Needs more than 32 bits, so it would not survive being carried as an int.
    legacy->SetLong("Energy.LastTime", 1700000000123);

    // Little-endian bytes: 0x2A is 42, the value expected for "RateUs.Counter".
    const std::vector<std::uint8_t> four{0x2A, 0x00, 0x00, 0x00};
    // Only the length matters here. Eight bytes mark a 64-bit value, which is then fetched from
    // the legacy store by its key; that is why the result is 1700000000123 and not 0.
    const std::vector<std::uint8_t> eight(8, 0);
    const std::vector<std::uint8_t> text{'m', 'a', 'p'};
    // The same four bytes are given to an ignored key and a kept one, so the key alone decides
    // that the first is dropped.
    run.upgrade->Convert(*legacy, "FreeContainerSave", four);
    run.upgrade->Convert(*legacy, "RateUs.Counter", four);
    run.upgrade->Convert(*legacy, "Energy.LastTime", eight);
    run.upgrade->Convert(*legacy, "Location.Base.Map", text);

    EXPECT_FALSE(file->Has("FreeContainerSave"));
    EXPECT_EQ(file->GetInt("RateUs.Counter"), 42);
    EXPECT_EQ(file->GetLong("Energy.LastTime"), 1700000000123);
    EXPECT_EQ(file->GetString("Location.Base.Map"), "map");
}

using Support::Startup::LegacyStore;

TEST_F(Start, TheLegacyStoreMovesIntoTheSaveFileOnceEveryEntryIsConverted) {
    {
        // The scope ends the legacy store before Restart replaces the preferences it was built on.
        LegacyStore legacy(*preferences);
        legacy.store.SetInt("FreeContainerSave", 3);
        legacy.store.SetInt("RateUs.Counter", 42);
        legacy.store.SetLong("Energy.LastTime", 1700000000123);
        legacy.store.SetString("Player.SaveData", R"({"Preset":"Scout"})");
        legacy.store.SetString("Location.Base", R"({"Cells":[]})");
        legacy.store.SetString("Location.Base.Map", "map");
        legacy.store.SetString("GameStatistics", R"({"Kills":{}})");
        // The non-ASCII letter takes more than one byte in UTF-8, so this entry shows that text is
        // moved without loss.
        legacy.store.SetString("Tutorial", "Stage ü 3");
        ASSERT_TRUE(legacy.store.Save());
    }
    Restart();

    Launch("1.6.7");
    EXPECT_EQ(load.count, 1);
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");
    Restart();
    EXPECT_EQ(preferences->GetString(UpgradeDataService::DoneKey), "Done");

    // The next start reads all of it back from the save file alone.
    Run run = Launch("1.6.7");
    // A fresh service counts from zero, so 1 means one load in this start. The fixture's own
    // counter stands at 2 by now.
    EXPECT_EQ(run.upgrade->LoadCount(), 1);
    EXPECT_FALSE(file->Has("FreeContainerSave"));
    EXPECT_EQ(file->GetInt("RateUs.Counter"), 42);
    EXPECT_EQ(file->GetLong("Energy.LastTime"), 1700000000123);
    EXPECT_EQ(file->GetString("Player.SaveData"), R"({"Preset":"Scout"})");
    EXPECT_EQ(file->GetString("Location.Base"), R"({"Cells":[]})");
    EXPECT_EQ(file->GetString("Location.Base.Map"), "map");
    EXPECT_EQ(file->GetString("GameStatistics"), R"({"Kills":{}})");
    EXPECT_EQ(file->GetString("Tutorial"), "Stage ü 3");
}

// A move that stops half-way has saved nothing and left no marker, so the next start tries again
// from the legacy store as it was.
TEST_F(Start, AMoveThatFailsOnAnEntryLeavesNoMarkerAndNoSave) {
    {
        LegacyStore legacy(*preferences);
        legacy.store.SetString("Tutorial", "kept");
        // Two bytes fit neither integer width, so converting this entry throws. The valid
        // "Tutorial" entry beside it must not be saved on its own.
        legacy.store.SetString("VipDefault", "xy"); // an integer key holding neither 4 nor 8 bytes
        ASSERT_TRUE(legacy.store.Save());
    }
    Restart();
    // The second round shows that a failed move changed nothing: the same start fails in the same
    // way, and the legacy entry is still readable from disk each time.
    for (int start = 0; start < 2; ++start) {
        EXPECT_THROW(Launch("1.6.7"), Platform::Exception) << "start " << start;
        EXPECT_FALSE(preferences->HasKey(UpgradeDataService::DoneKey)) << "start " << start;
        EXPECT_FALSE(std::filesystem::exists(file->Path())) << "start " << start;
        Restart();
        EXPECT_EQ(LegacyStore(*preferences).store.GetString("Tutorial"), "kept") << "start " << start;
    }
}

// Without a save, a preference file out of reach may still hold the legacy store: the start stops
// rather than write an empty save that would hide it, and a later start moves it.
TEST_F(Start, ALegacyStoreOutOfReachStopsTheStartInsteadOfBeingSkipped) {
    namespace fs = std::filesystem;
    const fs::path path = save.folder.Path() / Platform::Engine::PreferenceStore::FileName;
    {
        LegacyStore legacy(*preferences);
        legacy.store.SetString("Tutorial", "kept");
        ASSERT_TRUE(legacy.store.Save());
    }
    const fs::path aside = save.folder.Path() / "aside";
    // Moving the file aside keeps its contents intact, so that it can come back below as if the
    // disk had recovered.
    fs::rename(path, aside);
    fs::create_directory(path); // out of reach even for a privileged user
    std::ofstream(path / "inside") << "x";
    Restart();
    {
        Platform::LogCapture quiet;
        EXPECT_THROW(Launch("1.6.7"), Platform::Exception);
    }
    EXPECT_FALSE(fs::exists(file->Path()));

    fs::remove_all(path);
    fs::rename(aside, path);
    // Needed because the current preference store was opened while the folder was in the way; only
    // a new one reads the returned file.
    Restart();
    Launch("1.6.7");
    EXPECT_EQ(file->GetString("Tutorial", "lost"), "kept");
}

// A processor that records its run and may fail.
class Processor final : public Ecs::Upgrade::IUpgradeVersionProcessor {
public:
    // The journal is shared by reference between the processors of a test, so it records their
    // common order and must outlive them.
    Processor(std::string name, int order, std::vector<std::string>& journal, bool fails = false)
        : _name(std::move(name)), _order(order), _journal(journal), _fails(fails) {}
    int Order() const override { return _order; }
    void Upgrade(const Version& previous, const Version& current) override {
        // Written before the throw, so a failing processor still appears in the journal at its
        // place.
        _journal.push_back(_name + " " + previous.ToString() + "->" + current.ToString());
        if (_fails) throw Platform::Exception("broken " + _name);
    }

private:
    std::string _name;
    int _order;
    std::vector<std::string>& _journal;
    bool _fails;
};

// Gives the controller a known answer without any stores. The versions stay 1.5.6 and 1.6.7 even
// when isUpdate is false, so the flag alone has to hold the controller back.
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
    // Sorted by order this gives E (-1000), then B and F (11000), then A, C and D (100000). Equal
    // orders keep their place in the list passed to the controller, so the sort must be stable. C
    // fails in the middle of its group, so D shows that the run goes on.
    Processor a("A", 100000, journal), b("B", 11000, journal), c("C", 100000, journal, true), d("D", 100000, journal),
        e("E", -1000, journal), f("F", 11000, journal);
    FixedVersion version(true);
    UpgradeProjectController controller(version, {&a, &b, &c, &d, &e, &f});

    Platform::LogCapture capture;
    controller.Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"E 1.5.6->1.6.7", "B 1.5.6->1.6.7", "F 1.5.6->1.6.7", "A 1.5.6->1.6.7",
                                                 "C 1.5.6->1.6.7", "D 1.5.6->1.6.7"}));
    // An assertion rather than an expectation, because the lines below index the first log entry
    // and need it to exist.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Processor"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find("broken C"), std::string::npos) << capture.Lines()[0].text;
}

TEST(UpgradeProjectControllerTest, DoesNothingWithoutAnUpdate) {
    std::vector<std::string> journal;
    Processor a("A", 1, journal);
    FixedVersion version(false);
    UpgradeProjectController controller(version, {&a});
    controller.Initialize();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Start, TheMigrationRunsOnceAlsoAsTheFirstProcessorOfAnUpdate) {
    // Records 1.5.6 as the version and completes the move, so the next start is a real update with
    // nothing left to migrate.
    Launch("1.5.6");
    Restart();
    Run run = Launch("1.6.7");
    ASSERT_TRUE(run.version->IsUpdate());
    // The upgrade service is itself a processor, so the controller calls it again after its
    // constructor has already done the work.
    UpgradeProjectController controller(*run.version, {run.upgrade.get()});
    controller.Initialize();
    // Still 1 after Initialize: the call through the controller must not load a second time. A
    // repeated load would also push the shared counter below to 3.
    EXPECT_EQ(run.upgrade->LoadCount(), 1);
    EXPECT_EQ(load.count, 2); // once per start
}

} // namespace
