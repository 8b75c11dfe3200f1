// The start's choice between the local save and the cloud copy, as the start scene runs it: its own
// store over a real save file, a loopback cloud, the save selection view from its template, and the
// load step, which is only asked to load. Each situation ends in the scene's load or the choice.

#include "persistence/cloud/LocalServerDataSaveProcessor.h"
#include "persistence/cloud/ServerSaveLoadFacade.h"
#include "persistence/cloud/ServerSaveRecords.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "persistence/saves/settings/GameSettingsSave.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LanguageGroups.h"
#include "services/localization/LocalizationData.h"
#include "services/localization/LocalizedBehaviours.h"
#include "startup/project/ContainerHost.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "support/engine/TempFolder.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/cloud/CloudSaveWorld.h"
#include "ui/login/LogInSaves.h"
#include "ui/saveselection/SaveSelectionPanelTemplate.h"
#include "ui/saveselection/SaveSelectionPanelView.h"
#include "ui/saveselection/start/ServerLoadBehaviour.h"
#include "ui/saveselection/start/ServerSaveLoadSceneSubstitutor.h"
#include "ui/saveselection/start/StartSceneLocalizationInitializeBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace StartSceneChoiceTest {

using Support::Persistence::LoopbackAnswer;
using Ui::SaveSelectionUi::SaveSelectionPanelView;
using Ui::SaveSelectionUi::Behaviours::StartSceneLocalizationInitializeBehaviour;
using Ui::SaveSelectionUi::Behaviours::StartSceneLocalizationSettings;
using Zelk::DataService::FileDataService;
using Zelk::Localization::Language;
using Zelk::ServerSave::LocalServerDataSave;
using Zelk::ServerSave::ServerSaveUtils;

// Gives an empty string when the file can't be read. The worlds take cloudBytes and localBytes
// through it, and the later comparisons read the same files again the same way.
std::string Read(const std::filesystem::path& path) { return Platform::Engine::Files::ReadWhole(path).ValueOr(""); }

// Ends every text with a zero byte, the last one included: {"Ui.Title", "ui_title"} becomes
// "Ui.Title\0ui_title\0". The zero is added as a char, because a "\0" literal would count as an
// empty string and add nothing.
std::string Terminated(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& text : texts) bytes += text + '\0';
    return bytes;
}

// Texts in three languages; the first two share a font.
std::shared_ptr<Platform::Engine::MemoryResources> Texts() {
    auto resources = std::make_shared<Platform::Engine::MemoryResources>();
    // The keys resource names a single text by its key and its id, and each language resource
    // holds that one text. The localization test gives its label the same key and id.
    resources->Add("Localization/keys", Terminated({"Ui.Title", "ui_title"}));
    resources->Add("Localization/english", Terminated({"Title"}));
    resources->Add("Localization/german", Terminated({"Titel"}));
    resources->Add("Localization/japanese", Terminated({"タイトル"}));
    return resources;
}

// The position in this list is the index a save stores: 0 is English, 1 German and 2 Japanese. The
// localization test's indexes count on this order, so 7 and -1 fall outside it.
std::shared_ptr<const Zelk::Localization::LocalizationData> Languages() {
    return std::make_shared<const Zelk::Localization::LocalizationData>(
        std::vector<std::string>{}, std::vector<Language>{Language::English, Language::German, Language::Japanese},
        std::vector<Zelk::Localization::TextAtlasElement>{{{Language::English, Language::German}, "Fonts/Latin"},
                                                          {{Language::Japanese}, "Fonts/Japanese"}});
}

// The names must be those the text atlases in Languages() use. The font is put into the std::any
// as a FontRef, because an any gives its value back only under the exact type it was stored with.
void RegisterFonts(Platform::Engine::AssetSystem& assets) {
    for (const char* name : {"Fonts/Latin", "Fonts/Japanese"}) {
        auto font = std::make_shared<Platform::Ui::Font>();
        font->Name = name;
        assets.RegisterAsset(name, std::any(Platform::Ui::FontRef(std::move(font))));
    }
}

// What one save holds of the cloud flow: its level, its card's record with the six cached entries,
// and the sign-in record.
struct SaveContent {
    std::int32_t level = 1;
    std::string time = "0";
    // Empty means that no sign-in record is written at all, which is a different situation from a
    // record that says signed out.
    std::optional<Ui::LogIn::Saves::LogInSave> logIn;
    // One value for all the cached entries. The worlds use "cloud" and "local", so a restored
    // preference shows which save it came from.
    std::string cachedValue;
};

// The coins follow from the level, 10 * 9 = 90 for the cloud copy and 10 * 5 = 50 for the local
// save. The 90 is also what CloudLists() reports, so the list and the copy agree.
void Fill(FileDataService& store, const SaveContent& content) {
    store.SetInt("level", content.level);
    LocalServerDataSave record;
    record.Level(content.level);
    record.Coins(10 * content.level);
    record.Time(content.time);
    // Takes the keys from the game's own list, so the saves built here cache exactly the entries
    // the game names there.
    for (const std::string_view key : Zelk::ServerSave::LocalServerDataSaveProcessor::CachedKeys) {
        record.CachedPrefs.push_back({std::string(key), content.cachedValue});
    }
    store.SetObject(LocalServerDataSave::Key, record);
    if (content.logIn) store.SetObject(Ui::LogIn::Saves::LogInSave::Key, *content.logIn);
}

// The start scene over its engine, a loopback cloud and a data folder; the cloud copy is ready.
struct StartWorld {
    StartWorld() {
        // The game's own load never gets further than its first wait here.
        cloud.engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::LoadAsset,
                                        std::string(Zelk::LoadSceneBehaviour::ProjectTemplateKey), 1000000);
        // The view and the fonts must be registered before Start(), since the start scene loads
        // them from this asset system.
        Ui::SaveSelectionUi::RegisterSaveSelectionPanel(cloud.engine.assets, tweens, cloud.scheduler);
        RegisterFonts(cloud.engine.assets);
        // The other device's save, at level 9, uploaded while signed in with the same account.
        FileDataService uploader(Platform::Di::byHand, {json}, elsewhere.Path());
        Fill(uploader, {9, "1767225600123", Ui::LogIn::Saves::LogInSave(true, "acc-1"), "cloud"});
        // An EXPECT because a constructor can't use the fatal macros. If this save failed,
        // cloudBytes would be empty and later comparisons would fail too.
        EXPECT_TRUE(uploader.Save());
        cloudBytes = Read(uploader.Path());
    }
    // Destroys the scenes while all members still exist. The behaviours hold references to the
    // preferences, the tweens and the containers, which are declared after the cloud and would
    // otherwise be gone before the engine that owns the scenes.
    ~StartWorld() { cloud.engine.host.DestroyAll(); }
    // The behaviours keep references and pointers into this object, so a copy would have scenes
    // that point back into the original.
    StartWorld(const StartWorld&) = delete;
    StartWorld& operator=(const StartWorld&) = delete;

    // The local save at level 5, last saved with the given sign-in record.
    void LocalSave(std::optional<Ui::LogIn::Saves::LogInSave> logIn = Ui::LogIn::Saves::LogInSave(true, "acc-1")) {
        // Call it before Start(), which reads this folder. A test without the call is a start with
        // no local save. The file is written once, so there is no backup of it yet, and a backup
        // found later was made by the start.
        FileDataService earlier(Platform::Di::byHand, {json}, cloud.folder.Path());
        Fill(earlier, {5, "0", std::move(logIn), "local"});
        EXPECT_TRUE(earlier.Save());
        localBytes = Read(earlier.Path());
    }
    // A list with one entry, whose time, level and coins match the cloud copy. The id goes into
    // the JSON as it is, so it must not contain quotes or backslashes.
    void CloudLists(const std::string& id = "acc-1") {
        cloud.server.Answer("/data", LoopbackAnswer("[{\"plid\":\"" + id + "\",\"amid\":\"" + id +
                                                    "\",\"time\":\"1767225600123\",\"level\":9,\"coins\":90}]"));
    }

    // The start scene as the game builds it, woken.
    Zelk::ServerSave::ServerLoadBehaviour& Start() {
        // The behaviours are created in the order of their needs: the load step and the
        // localization come first because the server load behaviour takes references to both. The
        // scene owns them, and the two pointers kept here are only for looking.
        Platform::Engine::Scene& scene = cloud.engine.host.AddScene("Start");
        loadScene = &scene.CreateObject("LoadScene")
                         .AddBehaviour<Zelk::LoadSceneBehaviour>(cloud.engine.assets, cloud.scheduler, containers,
                                                                 "Loading", Platform::Engine::ELoadSceneMode::Single);
        Platform::Engine::SceneObject& object = scene.CreateObject("ServerLoad");
        localization = &object.AddBehaviour<StartSceneLocalizationInitializeBehaviour>(StartSceneLocalizationSettings{
            Languages(), std::make_shared<const Zelk::Localization::LanguageGroups>(), Texts(), &cloud.engine.assets,
            &cloud.scheduler, Platform::Engine::DeviceLanguage{}});
        auto& behaviour =
            object.AddBehaviour<Zelk::ServerSave::ServerLoadBehaviour>(Zelk::ServerSave::ServerLoadBehaviourNeeds{
                std::string(Ui::SaveSelectionUi::SaveSelectionPanelAddress), object, *loadScene, cloud.settings,
                *localization, cloud.engine.assets, cloud.scheduler, cloud.http, cloud.engine.network,
                cloud.application, preferences});
        // Woken by hand as the last step, so the answers, files and flags a test sets up before
        // Start() are in place when the first request goes out.
        behaviour.Awake();
        return behaviour;
    }
    // True from the moment the load is asked for. The load never completes here because its first
    // asset is delayed, so a valid handle is the sign to look for. The null check covers calls
    // made before Start().
    bool Loading() const { return loadScene != nullptr && loadScene->Loading().IsValid(); }
    static bool Shown(const Zelk::ServerSave::ServerLoadBehaviour& behaviour) {
        const SaveSelectionPanelView* view = behaviour.View();
        // The view can be loaded and still be hidden, so its existence alone does not mean that
        // the player sees the choice.
        return view != nullptr && view->Owner().ActiveSelf();
    }
    // Returns quietly at the limit, so the caller must check the result. Some tests use that on
    // purpose: with a condition that is never true and a limit of 20, it simply lets 20 frames
    // pass.
    void FramesUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int i = 0; i < limit && !done(); ++i) {
            cloud.engine.loop.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Until the scene loads or the choice shows.
    void Settle(const Zelk::ServerSave::ServerLoadBehaviour& behaviour) {
        // Stops at whichever outcome comes first and does not say which. The tests then check that
        // the expected one holds and, where it matters, that the other doesn't.
        FramesUntil([&] { return Loading() || Shown(behaviour); });
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : cloud.server.Received()) paths.push_back(request.path);
        return paths;
    }
    // The default of -1 tells a flag that was never written from one that was written as 0.
    int Flag(std::string_view key) const { return preferences.GetInt(key, -1); }
    static void Press(const Platform::Engine::Ref<Platform::Ui::Button>& ref) {
        Platform::Ui::Button* button = ref.Get();
        ASSERT_NE(button, nullptr);
        button->Click();
    }

    // Declared first, and so destroyed last, because the tweens and the containers are built from
    // its engine.
    Support::Persistence::CloudSaveWorld cloud;
    Support::Engine::TempFolder elsewhere;
    // The preferences have a folder of their own, so the checks on the data folder see save files
    // alone.
    Support::Engine::TempFolder preferenceFolder;
    Platform::Engine::PreferenceStore preferences{preferenceFolder.Path()};
    Zelk::DataService::BuiltinJsonProvider json;
    Platform::Tween::TweenManager tweens{cloud.engine.time};
    Ecs::Bootstrap::ContainerHost containers{cloud.engine.loop, cloud.engine.host};
    Zelk::LoadSceneBehaviour* loadScene = nullptr;
    StartSceneLocalizationInitializeBehaviour* localization = nullptr;
    std::string cloudBytes;
    std::string localBytes;
};

// The world is a base class, so each test gets a fresh one and uses its members directly. The
// table test below has one test body for many situations and makes a world per case instead.
class StartSceneChoice : public ::testing::Test, protected StartWorld {};

// Every way the start goes on with the local save (or a new game) without asking: the flags it
// leaves and what it asked the cloud. "IsRestored" starts at 1, so "unchanged" shows.
TEST(StartSceneChoiceSituations, LoadWithoutAChoice) {
    // Signed out and no record are kept apart because they are two different states of the save
    // file, although both lead to a start without any request.
    enum class ERecord { SignedIn, SignedOut, None };
    struct Case {
        const char* name;
        bool offline = false;
        bool localSave = true;
        ERecord record = ERecord::SignedIn;
        std::optional<Support::Http::ScriptedAnswer> list;
        // Left empty, the download is a real save: the cloud copy, or the local file's own bytes
        // when sameBytes is set.
        std::optional<Support::Http::ScriptedAnswer> download;
        bool sameBytes = false;
        int hasLoaded = 0;
        int isRestored = 0;
        // The exact paths in order of arrival, so an extra request fails the case just as a
        // missing one does. An empty list means that the start decided without the network.
        std::vector<std::string> asked;
        // Set for the three downloads that bring no usable save. In those cases exactly one log
        // line must name the account, and in all the others none.
        bool namesTheAccount = false;
        // The local file is damaged after it was saved: the start only reads it, and the game's
        // store, which loads next, sets it aside.
        bool damaged = false;
    };
    const std::string listed = "[{\"plid\":\"acc-1\",\"amid\":\"acc-1\",\"time\":\"1\",\"level\":9,\"coins\":90}]";
    const std::vector<std::string> both = {"/data", "/download"};
    // The values are positional, in the order of the fields above. The requests show how far each
    // start got: without internet, a readable save or a signed-in record it asks nothing, without
    // a usable entry it stops after "/data", and the rest go on to "/download". Only the same
    // bytes leave both flags at 1.
    const std::vector<Case> cases = {
        {"no internet", true, true, ERecord::SignedIn, LoopbackAnswer(listed), {}, false, 0, 0, {}},
        {"no local save", false, false, ERecord::SignedIn, LoopbackAnswer(listed), {}, false, 0, 0, {}},
        {"no sign-in record", false, true, ERecord::None, LoopbackAnswer(listed), {}, false, 0, 0, {}},
        {"signed out at the last save", false, true, ERecord::SignedOut, LoopbackAnswer(listed), {}, false, 0, 0, {}},
        {"no entry for the account",
         false,
         true,
         ERecord::SignedIn,
         LoopbackAnswer("[{\"plid\":\"other\"}]"),
         {},
         false,
         0,
         0,
         {"/data"}},
        {"a list that does not parse",
         false,
         true,
         ERecord::SignedIn,
         LoopbackAnswer("[{\"plid\":"),
         {},
         false,
         0,
         0,
         {"/data"}},
        {"a failed list", false, true, ERecord::SignedIn, LoopbackAnswer("", 500), {}, false, 0, 0, {"/data"}},
        {"the same bytes", false, true, ERecord::SignedIn, LoopbackAnswer(listed), {}, true, 1, 1, both},
        {"an empty download", false, true, ERecord::SignedIn, LoopbackAnswer(listed), LoopbackAnswer(""), false, 0, 0,
         both, true},
        {"a download that is no save", false, true, ERecord::SignedIn, LoopbackAnswer(listed),
         LoopbackAnswer("not a save file"), false, 0, 0, both, true},
        {"a failed download", false, true, ERecord::SignedIn, LoopbackAnswer(listed), LoopbackAnswer("", 404), false, 0,
         0, both, true},
        {"a damaged local save",
         false,
         true,
         ERecord::SignedIn,
         LoopbackAnswer(listed),
         {},
         false,
         0,
         0,
         {},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case: the requests, files and flags of one situation must not be
        // counted in the next.
        StartWorld world;
        if (c.localSave) {
            // Passes an explicit nullopt for no record, because leaving the argument out would
            // give LocalSave() its default, a signed-in record.
            world.LocalSave(c.record == ERecord::None
                                ? std::nullopt
                                : std::optional(Ui::LogIn::Saves::LogInSave(c.record == ERecord::SignedIn, "acc-1")));
        }
        const std::filesystem::path folder = world.cloud.folder.Path();
        if (c.damaged) {
            // Cut short: it no longer parses.
            world.localBytes.resize(world.localBytes.size() / 2);
            // Written around the store, since the store would produce a whole save. The shortened
            // bytes stay in localBytes, so the comparison after the start expects the damaged file
            // to be untouched.
            ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(folder / FileDataService::FileName, world.localBytes));
        }
        if (c.list) world.cloud.server.Answer("/data", *c.list);
        world.cloud.server.Answer(
            "/download", c.download ? *c.download : LoopbackAnswer(c.sameBytes ? world.localBytes : world.cloudBytes));
        // The list is scripted even for the offline case, so the empty request list there comes
        // from the missing connection and not from a server with nothing to say.
        if (c.offline) world.cloud.Offline();
        // Starts at 1 so that an expected 0 proves the start cleared it. A flag that was never set
        // could not show that.
        world.preferences.SetInt(ServerSaveUtils::HasLoadedKey, 1);
        world.preferences.SetInt(ServerSaveUtils::IsRestoredKey, 1);
        // Opened after the setup, so the lines counted below come from the start and not from
        // writing the saves.
        Platform::LogCapture log;
        auto& behaviour = world.Start();
        world.Settle(behaviour);

        EXPECT_TRUE(world.Loading());
        EXPECT_FALSE(StartWorld::Shown(behaviour));
        EXPECT_EQ(world.Flag(ServerSaveUtils::HasLoadedKey), c.hasLoaded);
        EXPECT_EQ(world.Flag(ServerSaveUtils::IsRestoredKey), c.isRestored);
        // Compared in full with the order of the requests, so it also shows that the list is asked
        // for before the download.
        EXPECT_EQ(world.Paths(), c.asked);
        // The local file is as it was saved, and nothing is set aside or replaced.
        if (c.localSave) {
            EXPECT_EQ(Read(folder / FileDataService::FileName), world.localBytes);
        }
        EXPECT_FALSE(Platform::Engine::Files::Exists(folder / FileDataService::BackupFileName));
        EXPECT_FALSE(Platform::Engine::Files::Exists(folder / FileDataService::DamagedFileName));
        int naming = 0;
        for (const auto& line : log.Lines()) naming += line.text.find("account acc-1") != std::string::npos ? 1 : 0;
        // Counts lines and not just presence: a failed download that is reported twice fails as
        // well.
        EXPECT_EQ(naming, c.namesTheAccount ? 1 : 0);
    }
}

TEST_F(StartSceneChoice, DifferentBytesShowBothCardsAndWaitForThePlayer) {
    LocalSave();
    CloudLists();
    cloud.server.Answer("/download", LoopbackAnswer(cloudBytes));
    auto& behaviour = Start();
    Settle(behaviour);
    // The start's own task ends once the choice is on screen. It does not wait for the player; the
    // rest of the flow hangs on the two buttons.
    FramesUntil([&] { return behaviour.Running().IsDone(); });

    ASSERT_TRUE(Shown(behaviour));
    EXPECT_FALSE(Loading());
    // No value was set in this test, so the 1 was written by the start itself when it found a
    // usable cloud copy.
    EXPECT_EQ(Flag(ServerSaveUtils::HasLoadedKey), 1);
    const SaveSelectionPanelView& view = *behaviour.View();
    // Joins level and date, which is enough to tell the cards apart: "9 01/01/2026" is the cloud
    // copy and "5 01/01/1970" the local save with time "0".
    const auto text = [](const Platform::Engine::Ref<Ui::SaveSelectionUi::SaveDataUi>& card) {
        return card.Get()->Level.Get()->Text() + " " + card.Get()->Date.Get()->Text();
    };
    EXPECT_EQ(text(view.ServerSave), "9 01/01/2026");
    EXPECT_EQ(text(view.LocalSave), "5 01/01/1970");
    // Frames go by; the start waits.
    FramesUntil([] { return false; }, 20);
    EXPECT_FALSE(Loading());
}

TEST_F(StartSceneChoice, KeepingTheLocalSaveUploadsItAndLoadsOnlyAfterTheUploadEnded) {
    LocalSave();
    CloudLists();
    cloud.server.Answer("/download", LoopbackAnswer(cloudBytes));
    auto slow = LoopbackAnswer("ok");
    // Makes the upload long enough to look at while it runs. The 20 frames below pause about 1 ms
    // each, well short of 300 ms, so a load that did not wait would already show there.
    slow.delay = std::chrono::milliseconds(300);
    cloud.server.Answer("/save", slow);
    // Written as 0 so the check at the end compares with a real value: keeping the local save must
    // not mark it as restored.
    preferences.SetInt(ServerSaveUtils::IsRestoredKey, 0);
    auto& behaviour = Start();
    Settle(behaviour);
    ASSERT_TRUE(Shown(behaviour));

    Press(behaviour.View()->OverwriteButton);
    // The view hides inside the click, before any frame runs, so the player sees the choice taken
    // at once even though the upload is still to come.
    EXPECT_FALSE(Shown(behaviour));
    // A second press starts nothing more.
    Press(behaviour.View()->OverwriteButton);
    // The upload takes its time: the scene waits for its end.
    FramesUntil([] { return false; }, 20);
    EXPECT_FALSE(Loading());
    FramesUntil([&] { return Loading(); });

    EXPECT_TRUE(Loading());
    // Holds one "/save" although the button was pressed twice. It also makes index 2 below the
    // upload.
    ASSERT_EQ(Paths(), (std::vector<std::string>{"/data", "/download", "/save"}));
    const auto requests = cloud.server.Received();
    ASSERT_FALSE(requests[2].parts.empty());
    // The last part of the upload carries the save. It must be the local file byte for byte, not a
    // save written anew from loaded values.
    EXPECT_EQ(requests[2].parts.back().value, localBytes);
    EXPECT_EQ(Flag(ServerSaveUtils::HasLoadedKey), 1);
    EXPECT_EQ(Flag(ServerSaveUtils::IsRestoredKey), 0);
    EXPECT_EQ(Read(cloud.folder.Path() / FileDataService::FileName), localBytes);
}

TEST_F(StartSceneChoice, AnUploadThatFailsStillLoads) {
    LocalSave();
    CloudLists();
    cloud.server.Answer("/download", LoopbackAnswer(cloudBytes));
    // The server refuses the upload, and the game must still start. The local file is compared at
    // the end, since it is what the scene goes on with.
    cloud.server.Answer("/save", LoopbackAnswer("", 500));
    auto& behaviour = Start();
    Settle(behaviour);
    ASSERT_TRUE(Shown(behaviour));

    Press(behaviour.View()->OverwriteButton);
    FramesUntil([&] { return Loading(); });

    EXPECT_TRUE(Loading());
    EXPECT_EQ(Paths().back(), "/save");
    EXPECT_EQ(Read(cloud.folder.Path() / FileDataService::FileName), localBytes);
}

TEST_F(StartSceneChoice, TakingTheCloudCopyInstallsItRestoresTheSixEntriesAndSetsTheFlags) {
    LocalSave();
    CloudLists();
    cloud.server.Answer("/download", LoopbackAnswer(cloudBytes));
    preferences.SetString("Tutorial", "local");
    // An entry no save caches stays as it is.
    preferences.SetString("Other", "kept");
    auto& behaviour = Start();
    Settle(behaviour);
    ASSERT_TRUE(Shown(behaviour));

    // The copy was downloaded before the choice was shown, so nothing is left to wait for.
    // Installing, restoring the preferences, setting the flags and asking for the scene all happen
    // inside this click, and no frame runs before the checks.
    Press(behaviour.View()->RestoreButton);

    EXPECT_FALSE(Shown(behaviour));
    EXPECT_TRUE(Loading());
    const std::filesystem::path folder = cloud.folder.Path();
    EXPECT_EQ(Read(folder / FileDataService::FileName), cloudBytes);
    // The replaced save is kept as the backup, so the local progress is still on disk after the
    // player takes the other copy.
    EXPECT_EQ(Read(folder / FileDataService::BackupFileName), localBytes);
    // Position 0 means that the digest file begins with the hash of the installed bytes. A hash
    // left over from the local save would not match the new file.
    EXPECT_EQ(Read(folder / FileDataService::DigestFileName).find(Platform::Engine::Files::Sha256Hex(cloudBytes)), 0u);
    for (const std::string_view key : Zelk::ServerSave::LocalServerDataSaveProcessor::CachedKeys) {
        // The "<absent>" default separates an entry that is missing from one with a wrong value.
        // "cloud" is what the uploader's Fill() gave every cached entry.
        EXPECT_EQ(preferences.GetString(key, "<absent>"), "cloud") << key;
    }
    EXPECT_EQ(preferences.GetString("Other"), "kept");
    EXPECT_EQ(Flag(ServerSaveUtils::HasLoadedKey), 1);
    EXPECT_EQ(Flag(ServerSaveUtils::IsRestoredKey), 1);
    EXPECT_EQ(Flag(ServerSaveUtils::IsLoadedKey), 1);
    // The game's own store loads the installed save at the next step.
    FileDataService next(Platform::Di::byHand, {json}, folder);
    next.Load();
    // The main file must be accepted as it stands. A fallback to the backup would load the local
    // save at level 5.
    EXPECT_EQ(next.LoadedFrom(), FileDataService::ESource::Save);
    EXPECT_EQ(next.GetInt("level"), 9);
}

TEST_F(StartSceneChoice, ARestoreWritesEmptyCachedValuesAndNoEntryTheSaveDoesNotCache) {
    // A cloud save whose record caches empty values and one entry of its own.
    Support::Engine::TempFolder other;
    // Another uploader in a folder of its own, so this special copy does not touch the world's
    // usual cloud save or the local one.
    FileDataService uploader(Platform::Di::byHand, {json}, other.Path());
    Fill(uploader, {7, "5", Ui::LogIn::Saves::LogInSave(true, "acc-1"), ""});
    auto record = uploader.GetObject<LocalServerDataSave>(LocalServerDataSave::Key);
    // A seventh entry under a flag's name. If the restore wrote whatever the record lists, the
    // flag would read 7, while the expected 1 is the start's own value.
    record.CachedPrefs.push_back({std::string(ServerSaveUtils::HasLoadedKey), "7"});
    // The record changed above is a local object, so it has to be put back into the store before
    // the save, or the file would lack the extra entry.
    uploader.SetObject(LocalServerDataSave::Key, record);
    ASSERT_TRUE(uploader.Save());
    LocalSave();
    CloudLists();
    cloud.server.Answer("/download", LoopbackAnswer(Read(uploader.Path())));
    for (const std::string_view key : Zelk::ServerSave::LocalServerDataSaveProcessor::CachedKeys) {
        // Gives each entry an earlier value. Otherwise an entry the restore skipped would look
        // much like one it wrote as empty.
        preferences.SetString(key, "before");
    }
    auto& behaviour = Start();
    Settle(behaviour);
    ASSERT_TRUE(Shown(behaviour));

    Press(behaviour.View()->RestoreButton);

    for (const std::string_view key : Zelk::ServerSave::LocalServerDataSaveProcessor::CachedKeys) {
        // The two checks together state the rule: the entry must exist and must be empty. Removing
        // it, or keeping "before", would fail.
        EXPECT_TRUE(preferences.HasKey(key)) << key;
        EXPECT_EQ(preferences.GetString(key, "<absent>"), "") << key;
    }
    EXPECT_EQ(Flag(ServerSaveUtils::HasLoadedKey), 1);
}

// Bytes the store will not install (here: no save at all) leave the local save to load, and
// "ServerSave.HasLoaded" at 0: an upload of the local save would replace the copy the player took.
TEST_F(StartSceneChoice, ACopyThatCannotBeInstalledLoadsTheLocalSaveWithoutUploads) {
    LocalSave();
    // Builds the load step and the substitutor directly, without the server load behaviour. The
    // full start ends before the choice when a download is no save, as the situations above show,
    // so such bytes could not reach OnRestore() that way.
    Platform::Engine::Scene& scene = cloud.engine.host.AddScene("Start");
    auto& load = scene.CreateObject("LoadScene")
                     .AddBehaviour<Zelk::LoadSceneBehaviour>(cloud.engine.assets, cloud.scheduler, containers,
                                                             "Loading", Platform::Engine::ELoadSceneMode::Single);
    FileDataService store(Platform::Di::byHand, {json}, cloud.folder.Path());
    // Read() and not Load(), in keeping with the start, which only reads the local save and leaves
    // setting files aside to the game's own store.
    ASSERT_TRUE(store.Read());
    Zelk::ServerSave::ServerSaveLoadFacade facade{store, cloud.loadService, cloud.saveService, cloud.engine.network,
                                                  cloud.application};
    Zelk::ServerSave::ServerSaveLoadSceneSubstitutor substitutor(load, facade, store, preferences);
    // Set to 1 first, so the 0 expected below shows that the refused install cleared it.
    preferences.SetInt(ServerSaveUtils::HasLoadedKey, 1);
    preferences.SetString("Tutorial", "local");

    substitutor.OnRestore("not a save file");

    EXPECT_TRUE(load.Loading().IsValid());
    EXPECT_EQ(Flag(ServerSaveUtils::HasLoadedKey), 0);
    // Still -1, so neither flag was written at all: a copy that was not installed must not be
    // announced as restored or loaded. The preference below keeps its value for the same reason.
    EXPECT_EQ(Flag(ServerSaveUtils::IsRestoredKey), -1);
    EXPECT_EQ(Flag(ServerSaveUtils::IsLoadedKey), -1);
    EXPECT_EQ(preferences.GetString("Tutorial"), "local");
    EXPECT_EQ(Read(cloud.folder.Path() / FileDataService::FileName), localBytes);
}

// The start's texts follow the save's language choice: the old "GameSettings" record over the
// binary "ApplicationSettings", both over the device's language; an index the build does not offer
// leaves the device's.
TEST(StartSceneLocalization, TheSavedLanguageWinsOverTheDevicesLanguage) {
    struct Case {
        const char* name;
        // An empty optional means that the record is not written, so the case covers a save
        // without it and not one with a default language.
        std::optional<std::int32_t> gameSettings;
        std::optional<std::int32_t> applicationSettings;
        Platform::Engine::SystemLanguage device = Platform::Engine::SystemLanguage::English;
        Language language;
        const char* title;
    };
    // Traced through the three languages on offer: "both" has index 2 over 1 and gives Japanese,
    // index 7 is past the end and index -1 before the start, so each falls back to the German
    // device. French is not in the list, and that device gets English.
    const std::vector<Case> cases = {
        {"nothing saved", {}, {}, Platform::Engine::SystemLanguage::German, Language::German, "Titel"},
        {"the device's language not offered",
         {},
         {},
         Platform::Engine::SystemLanguage::French,
         Language::English,
         "Title"},
        {"GameSettings", 2, {}, Platform::Engine::SystemLanguage::English, Language::Japanese, "タイトル"},
        {"ApplicationSettings", {}, 1, Platform::Engine::SystemLanguage::English, Language::German, "Titel"},
        {"both", 2, 1, Platform::Engine::SystemLanguage::English, Language::Japanese, "タイトル"},
        {"an index past the list", 7, {}, Platform::Engine::SystemLanguage::German, Language::German, "Titel"},
        {"a negative index", {}, -1, Platform::Engine::SystemLanguage::German, Language::German, "Titel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Engine::HeadlessEngine engine;
        Platform::Tasks::MainThreadScheduler scheduler{engine.time};
        // Nothing else drives this scheduler, so its work is tied to the engine's loop. Without
        // this the task could not move on while the frames below run.
        engine.loop.OnUpdate().Subscribe([&scheduler] { scheduler.Update(); });
        Platform::Tween::TweenManager tweens{engine.time};
        RegisterFonts(engine.assets);
        Support::Persistence::MemoryDataService data;
        if (c.gameSettings) {
            Saves::GameSettingsSave save;
            save.Language = *c.gameSettings;
            // The two records differ in name and in kind: this one is stored as a plain object and
            // the other as a binary one. Both use the same type here, and its Language field holds
            // the index.
            data.SetObject("GameSettings", save);
        }
        if (c.applicationSettings) {
            Saves::GameSettingsSave save;
            save.Language = *c.applicationSettings;
            data.SetBinaryObject("ApplicationSettings", save);
        }
        Platform::Engine::Scene& scene = engine.host.AddScene("Start");
        Platform::Engine::SceneObject& object = scene.CreateObject("ServerLoad");
        auto& behaviour = object.AddBehaviour<StartSceneLocalizationInitializeBehaviour>(StartSceneLocalizationSettings{
            Languages(), std::make_shared<const Zelk::Localization::LanguageGroups>(), Texts(), &engine.assets,
            &scheduler, Platform::Engine::DeviceLanguage{c.device}});
        Platform::Engine::SceneObject& panel = scene.CreateObject("SaveSelectionPanel");
        // Built straight from the template's builder, since this test needs the view's list of
        // texts and neither the cloud nor the start's flow.
        SaveSelectionPanelView& view = Ui::SaveSelectionUi::BuildSaveSelectionPanelView(panel, tweens, scheduler);
        Platform::Engine::SceneObject& title = panel.CreateChild("Title");
        title.AddBehaviour<Platform::Ui::Label>();
        auto& text = title.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        text.Id("ui_title");
        text.Key("Ui.Title");
        // The list is how the localization finds the texts it must change. Without this entry the
        // title would not be among the view's texts, so its check would prove nothing.
        view.Localizations.push_back(title.GetBehaviourRef<Zelk::Localization::LocalizationBehaviour>());

        auto localizing = behaviour.SetLocalization(data, view);
        // Twenty frames are the limit for loading the texts and the font. The assertion after the
        // loop turns a task that hangs into a failure, and the result is asked for only once the
        // task is done.
        for (int i = 0; i < 20 && !localizing.IsDone(); ++i) engine.loop.RunFrame();

        ASSERT_TRUE(localizing.IsDone());
        localizing.Result();
        EXPECT_EQ(behaviour.CurrentLanguage(), c.language);
        // The view starts hidden; shown, its texts are in the language chosen.
        panel.SetActive(true);
        EXPECT_EQ(title.GetBehaviourRef<Platform::Ui::Label>()->Text(), c.title);
        // Destroys the behaviours while the scheduler, the tweens and the data still exist. These
        // locals go out of scope before the engine, and the scene's objects hold references to
        // them.
        engine.host.DestroyAll();
    }
}

} // namespace StartSceneChoiceTest
