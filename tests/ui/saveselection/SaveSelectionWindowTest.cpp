// The save selection window during play, on a scene's window stack with its shipped view, over a
// loopback cloud and a real save file: the cards, keeping the local save (one upload), and taking
// the cloud copy (installed for the next start, nothing saved after it), with each way a download
// that holds no save leaves everything as it was.

#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/cloud/ServerSaveLoadFacade.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/ISaveProcess.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/reporters/SessionAnalytics.h"
#include "support/engine/TempFolder.h"
#include "support/persistence/cloud/CloudSaveWorld.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/GameSavedServerSaveHandler.h"
#include "ui/login/LogInSaves.h"
#include "ui/login/ServerSavePopups.h"
#include "ui/saveselection/SaveSelectionPanel.h"
#include "ui/saveselection/SaveSelectionPanelModel.h"
#include "ui/saveselection/SaveSelectionPanelPresenter.h"
#include "ui/saveselection/SaveSelectionPanelTemplate.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace SaveSelectionWindowTest {

using Support::Persistence::LoopbackAnswer;
using Ui::SaveSelectionUi::SaveSelectionPanelView;
using Ui::SaveSelectionUi::SaveSelectionPanelWindow;
using Zelk::DataService::FileDataService;
using Zelk::ServerSave::LocalServerDataSave;
using Zelk::ServerSave::OutputDataFromServer;
using Zelk::ServerSave::ServerSaveUtils;

// Stands for a signed-in player whose state no call can change: signing in, signing out and status
// changes do nothing. The id "acc-1" is the one Entry() puts into plid and amid, so the cloud
// entry belongs to this account.
class SignedIn final : public Ui::LogIn::IGameAccountLogInFacade {
public:
    bool IsLoggedIn() const override { return true; }
    std::string GetId() const override { return "acc-1"; }
    void LogIn() override {}
    void LogInSilently() override {}
    void LogOut() override {}
    void ChangeLogStatus(bool) override {}
};

// A save process that notes whether the wait overlay shows while the pass runs.
class OverlayWitness final : public Saves::ISaveProcess {
public:
    // Keeps a reference, so the context must outlive the witness. In the test the context belongs
    // to the fixture's scene and the witness is a local.
    explicit OverlayWitness(DuderoContext& dudero) : _dudero(dudero) {}
    std::int32_t Order() const override { return 1; }
    // Samples the overlay at the moment the pass reaches this process. The has-check comes first
    // because the component may not be set. One element is added per pass, so a result of {true}
    // says both that one pass ran and that the overlay stood over it.
    void Save() override { shown.push_back(_dudero.hasPurchaseOverlay() && _dudero.purchaseOverlay().IsVisible); }
    bool SkippedLastSave() const override { return false; }
    std::vector<bool> shown;

private:
    DuderoContext& _dudero;
};

// A file that can't be read gives an empty string, so a comparison with saved bytes fails as an
// ordinary expectation instead of ending the test.
std::string Read(const std::filesystem::path& path) { return Platform::Engine::Files::ReadWhole(path).ValueOr(""); }

// The time is text holding Unix milliseconds, as the cards show: "0" appears as 01/01/1970 and
// "1767225600123" as 01/01/2026 00:00:00, with the 123 ms not shown.
LocalServerDataSave Record(std::int32_t level, std::int32_t coins, std::string time) {
    LocalServerDataSave record;
    record.Level(level);
    record.Coins(coins);
    record.Time(std::move(time));
    return record;
}

// The window's model is wired by hand from members, so their declaration order is also the build
// order: the cloud with its data folder first, then the stores on that folder, then the scene, and
// the model last because it takes references to nearly all of them.
class SaveSelectionWindow : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the store was built over an empty folder.
    // The order below matters: write the local save, load the store from it, initialize the save
    // handlers, bind the panel, and then open the first window.
    SaveSelectionWindow() {
        // The cloud copy: another device's save of the same format at level 9.
        {
            // The uploader works in its own folder, so writing the cloud copy leaves the local
            // save's folder untouched.
            FileDataService uploader(Platform::Di::byHand, {json}, elsewhere.Path());
            uploader.SetInt("level", 9);
            uploader.SetObject(LocalServerDataSave::Key, Record(9, 50, "1767225600123"));
            // Non-fatal on purpose of the language: the ASSERT macros return a value expression,
            // which a constructor can't do, so the checks here are EXPECT ones.
            EXPECT_TRUE(uploader.Save());
            // The raw file is kept rather than its values, because the tests compare the installed
            // save byte for byte and serve the same bytes as the download.
            cloudBytes = Read(uploader.Path());
        }
        // The local save at level 5, which the running game loaded.
        {
            // A second store object on the same folder as the member store. It stands for the
            // previous run, and its file must be complete before the member store loads.
            FileDataService earlier(Platform::Di::byHand, {json}, cloud.folder.Path());
            earlier.SetInt("level", 5);
            earlier.SetObject(LocalServerDataSave::Key, Record(5, 100, "0"));
            EXPECT_TRUE(earlier.Save());
            localBytes = Read(earlier.Path());
        }
        store.Load();
        shared.isSaveEnable(true);
        // Creates the queue entity with nothing in it. The tests read the paused state from that
        // entity, and the null checks on it rely on this call.
        deferred.SetQueue({});
        logInSaver.Initialize();
        handler.Initialize();
        // The answer for uploads is the same in this fixture's tests, while "/download" is
        // scripted by the tests that take the cloud copy.
        cloud.server.Answer("/save", LoopbackAnswer("ok"));

        auto& scene = common.scene;
        // The scene may already carry the overlay, so it is added only when absent. It starts
        // hidden, which lets the tests see it rise and fall.
        if (!scene.dudero.hasPurchaseOverlay()) scene.dudero.SetPurchaseOverlay(false);
        Ui::SaveSelectionUi::RegisterSaveSelectionPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        auto& container = scene.container;
        container.BindInstance(presenter);
        container.BindInstance(model);
        scene.BindPanel<Ui::SaveSelectionUi::SaveSelectionPanel>("Ui/SaveSelectionPanel");
        container.Bind<SaveSelectionPanelWindow>();
        // The window is resolved from the container here, so the presenter, the model, the panel
        // and the window itself have to be bound before this point.
        Tarvesk::Windows::WindowsInitializer(
            {common.controller, {&container.Resolve<SaveSelectionPanelWindow>()}, container, scene.dudero})
            .Initialize();
        // Puts a window at the bottom of the stack. The refused opening is checked against it: the
        // top must still be "Hud" afterwards.
        common.Open<CommonPanels::HudWindow>();
    }
    // The scene's container disposes the model it was handed while the model is still there: the
    // model is declared after the scene it is built from.
    ~SaveSelectionWindow() override {
        // The handler goes first, so that it no longer acts on the bus while the scene's container
        // is taken down. The container is then disposed only if a test has not done so already.
        handler.Dispose();
        if (!common.scene.container.Kernel().IsDisposed()) common.scene.container.Kernel().Dispose();
    }

    // Carries the same time, level 9 and 50 coins as the record inside the cloud copy, so the card
    // filled from this list entry and the save behind it agree.
    static OutputDataFromServer Entry() {
        OutputDataFromServer entry;
        entry.plid = entry.amid = "acc-1";
        entry.time = "1767225600123";
        entry.level = 9;
        entry.coins = 50;
        return entry;
    }
    // Frames of both loops: the scene's and the one the cloud's requests are polled on.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            common.scene.Frames(1);
            cloud.engine.loop.RunFrame();
            // The loopback exchange needs real time as well as frames. Without the pause a frame
            // limit could be used up before the answer arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The condition is tested before each round, so one that already holds costs no frame. At the
    // limit, 3000 rounds or at least three seconds, it returns without a failure, and the caller
    // has to check the outcome itself.
    void FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Frames();
    }
    void OpenWith(const OutputDataFromServer& entry) {
        common.Opener().OpenWindow<SaveSelectionPanelWindow>(entry, Tarvesk::Windows::EOpenWindowType::Default);
        // Both conditions are needed: the window can be on top of the stack before its view has
        // loaded, and the cards can't be read without the view. The 30 frames after it leave time
        // for the opening to finish.
        FramesUntil([this] { return common.Top() == SaveSelectionPanelWindow::WindowName && View() != nullptr; });
        Frames(30);
    }
    SaveSelectionPanelView* View() {
        return common.scene.container.Resolve<Ui::SaveSelectionUi::SaveSelectionPanel>()
            .GetView<SaveSelectionPanelView>();
    }
    // The view, which every test after the opening needs.
    SaveSelectionPanelView& LoadedView() {
        SaveSelectionPanelView* view = View();
        // A function that returns a reference can't use ASSERT, which needs a void return.
        // GoogleTest reports the exception as a failure of the running test, and no null view is
        // dereferenced.
        if (view == nullptr) throw std::runtime_error("the panel's view is not loaded");
        return *view;
    }
    // Gives the texts in the order level, coins, date, time. A missing card or label becomes a
    // marked placeholder, so it shows in the comparison's message and can't be mistaken for a
    // label that is there but empty.
    static std::vector<std::string> Texts(const Platform::Engine::Ref<Ui::SaveSelectionUi::SaveDataUi>& ref) {
        const Ui::SaveSelectionUi::SaveDataUi* card = ref.Get();
        if (card == nullptr) return {"<no card>"};
        std::vector<std::string> texts;
        for (const auto* field : {&card->Level, &card->Coins, &card->Date, &card->Time}) {
            const Platform::Ui::Label* label = field->Get();
            texts.push_back(label != nullptr ? label->Text() : std::string("<no label>"));
        }
        return texts;
    }
    // The view's button pressed, as the engine's click of it.
    static void Press(const Platform::Engine::Ref<Platform::Ui::Button>& ref) {
        Platform::Ui::Button* button = ref.Get();
        // A fatal assertion leaves this function but not the test that called it. The null button
        // is not clicked, the failure is recorded, and the test goes on.
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    bool Overlay() {
        DuderoContext& dudero = common.scene.dudero;
        return dudero.hasPurchaseOverlay() && dudero.purchaseOverlay().IsVisible;
    }
    // Counts what reached the server, not what the game asked for. Downloads arrive at the same
    // server and are left out by the path.
    std::size_t Uploads() const {
        std::size_t count = 0;
        for (const auto& request : cloud.server.Received()) count += request.path == "/save" ? 1 : 0;
        return count;
    }
    // The capture keeps growing over a test, so a test that repeats a failure compares with the
    // count taken before it, not with a fixed number.
    std::size_t ModelErrors() const {
        std::size_t count = 0;
        for (const auto& line : common.scene.capture.Lines()) {
            if (line.level == Platform::ELogLevel::Error &&
                line.text.find("[SaveSelectionPanelModel]") != std::string::npos)
                ++count;
        }
        return count;
    }
    std::filesystem::path Path(std::string_view name) const { return cloud.folder.Path() / name; }

    Support::Persistence::CloudSaveWorld cloud;
    Support::Engine::TempFolder elsewhere;
    Zelk::DataService::BuiltinJsonProvider json;
    std::string cloudBytes;
    std::string localBytes;
    FileDataService store{Platform::Di::byHand, {json}, cloud.folder.Path()};
    // The preferences sit in the same folder as the save files, next to the store's own.
    Platform::Engine::PreferenceStore preferences{cloud.folder.Path()};
    // This bus joins saving and uploading: the save facade and the server save handler both take
    // it, and a finished save's signal on it starts the upload.
    Platform::Di::SignalBus bus{"Project"};
    SignedIn logIn;
    Zelk::ServerSave::ServerSaveLoadFacade facade{store, cloud.loadService, cloud.saveService, cloud.engine.network,
                                                  cloud.application};
    Saves::SaveFacade saveFacade{{bus, preferences}};
    Saves::SaveDataServiceProcessor writer{{saveFacade, store}};
    Ui::LogIn::Saves::LogInSaveProcessor logInSaver{{store, logIn}, saveFacade};
    Zelk::ServerSave::GameSavedServerSaveHandler handler{{bus, facade, logIn}};
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Saves::SaveManager saves{{saveFacade, shared}};
    DeferredMessageContext deferred;
    Support::Analytics::RecordingAnalyticsProvider sent;
    // The recording provider is the single target, so one report from the game is one element in
    // sent.calls.
    Zelk::Analytics::CompoundAnalyticsProvider compound{{&sent}};
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{compound, time};
    Ecs::Analytics::ServerSaveAnalytics serverSaveAnalytics{{analytics}};
    PopupTests::RecordingPopupBuilder popups;
    Ui::LogIn::BaseServerSavePopupBuilder base{{popups}};
    // The restart popup is built through the recording builder, so popups.flushed tells whether
    // the player was told to restart, and no real popup is needed.
    Ui::LogIn::AccountConnectedQuitPopupBuilder restart{{base, cloud.application}};
    Ui::SaveSelectionUi::SaveSelectionPanelPresenter presenter;
    CommonPanels::CommonPanelScene common;
    // The store fills two of the model's parameters, so what the model reads and what it installs
    // go through one object. The opener and the overlay's context come from the scene, which must
    // therefore be declared earlier.
    Ui::SaveSelectionUi::SaveSelectionPanelModel model{{presenter, store, store, logInSaver, facade, common.Opener(),
                                                        restart, logIn, saves, sharedProvider, common.scene.dudero,
                                                        deferred, serverSaveAnalytics, preferences}};
};

TEST_F(SaveSelectionWindow, OpenedBeforeItsPanelIsBuiltBothCardsFill) {
    OpenWith(Entry());
    SaveSelectionPanelView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Texts(view->ServerSave), (std::vector<std::string>{"9", "50", "01/01/2026", "00:00:00"}));
    EXPECT_EQ(Texts(view->LocalSave), (std::vector<std::string>{"5", "100", "01/01/1970", "00:00:00"}));
    ASSERT_EQ(sent.calls.size(), 1u) << "the screen is reported once";
    EXPECT_NE(sent.calls[0].find("CloudSaving"), std::string::npos) << sent.calls[0];
}

TEST_F(SaveSelectionWindow, ALocalRecordMissingLeavesTheLocalCardEmpty) {
    // Four empty texts are expected below, not placeholders: the labels exist and stay blank. The
    // server card comes from the entry, so the missing local record does not affect it.
    store.Delete(LocalServerDataSave::Key);
    OpenWith(Entry());
    EXPECT_EQ(Texts(LoadedView().LocalSave), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Texts(LoadedView().ServerSave)[0], "9");
}

TEST_F(SaveSelectionWindow, AnOpenWithoutAnEntryIsRefusedBeforeTheStackChanges) {
    auto open =
        common.controller.OnOpenWindow(Ui::WindowTypeKey::Of<SaveSelectionPanelWindow>(),
                                       Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument());
    // The empty argument makes the open task fault. The top window is then compared to show that
    // the refusal came before anything was pushed.
    common.scene.Run(open);
    EXPECT_TRUE(open.IsFaulted());
    EXPECT_EQ(common.Top(), "Hud");
}

TEST_F(SaveSelectionWindow, KeepingTheLocalSaveSavesUnderTheOverlayAndUploadsOnce) {
    ServerSaveUtils::SetLoadedServerSave(preferences, true);
    OverlayWitness witness(common.scene.dudero);
    saveFacade.Register(witness);
    OpenWith(Entry());
    // Taken after the opening, so the check below counts the button's save alone, whatever was
    // written earlier.
    const std::uint64_t before = store.SavesWritten();
    Press(LoadedView().OverwriteButton);
    // No frame runs between the press and these checks: the forced save, its pass under the
    // overlay and the start of the upload all happen inside the click.
    EXPECT_EQ(store.SavesWritten(), before + 1) << "the forced save";
    EXPECT_EQ(witness.shown, (std::vector<bool>{true})) << "the overlay stands over the forced save";
    EXPECT_TRUE(facade.IsSaving()) << "the save's signal started the upload";
    // Waits for both ends, since the overlay need not fall in the same frame in which the upload
    // finishes.
    FramesUntil([this] { return !facade.IsSaving() && !Overlay(); });
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Uploads(), 1u) << "the model's call found the save's upload running";
    EXPECT_NE(common.Top(), SaveSelectionPanelWindow::WindowName);
    // The witness is a local while the save facade is a fixture member that lives longer, so it
    // must be taken out before this scope ends.
    saveFacade.Unregister(witness);
}

TEST_F(SaveSelectionWindow, TakingTheCloudCopyInstallsItForTheNextStartAndNothingSavesAfter) {
    ServerSaveUtils::SetLoadedServerSave(preferences, true);
    cloud.server.Answer("/download", LoopbackAnswer(cloudBytes));
    OpenWith(Entry());
    Press(LoadedView().RestoreButton);
    // The overlay must be up right after the press, because the download then runs over many
    // frames during which the player could otherwise act.
    EXPECT_TRUE(Overlay());
    FramesUntil([this] { return !popups.flushed.empty(); });
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_EQ(popups.flushed[0].data->ToString(), "[IconBackground][Text][Text][Background][Button][Background]");
    EXPECT_FALSE(Overlay());
    EXPECT_NE(common.Top(), SaveSelectionPanelWindow::WindowName);

    // The three files change together: the cloud bytes become the save, the old save becomes the
    // backup, and the digest is that of the new bytes. A digest of the old save would not match
    // the installed file.
    EXPECT_EQ(Read(Path(FileDataService::FileName)), cloudBytes);
    EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), localBytes);
    EXPECT_NE(Read(Path(FileDataService::DigestFileName)).find(Platform::Engine::Files::Sha256Hex(cloudBytes)),
              std::string::npos);
    ASSERT_NE(deferred.queueEntity(), nullptr);
    EXPECT_TRUE(deferred.queueEntity()->isPausedCompletely());
    // The switch stays off after the install. The running game still holds the level 5 state, and
    // a save from it would overwrite the copy that waits for the next start.
    EXPECT_FALSE(shared.isSaveEnable());
    EXPECT_EQ(preferences.GetInt(ServerSaveUtils::IsRestoredKey), 1);
    EXPECT_EQ(preferences.GetInt(ServerSaveUtils::IsLoadedKey), 1);
    EXPECT_EQ(ModelErrors(), 0u);

    // A requested save, a forced one (a purchase, a scene left) and the quit's pass: none writes.
    saves.Save(false);
    // A requested save is not forced, so frames are run to give it the chance to reach its pass
    // before the files are compared.
    Frames(10);
    saves.Save(true);
    // Goes to the facade directly, past the save manager, and is refused too.
    EXPECT_FALSE(saveFacade.Save());
    Frames(5);
    EXPECT_EQ(Read(Path(FileDataService::FileName)), cloudBytes);
    EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), localBytes);
    EXPECT_EQ(Uploads(), 0u);

    FileDataService next(Platform::Di::byHand, {json}, cloud.folder.Path());
    next.Load();
    // The source must be the main file. A load that fell back to the backup would bring level 5
    // instead of 9.
    EXPECT_EQ(next.LoadedFrom(), FileDataService::ESource::Save);
    EXPECT_EQ(next.GetInt("level"), 9);
}

TEST_F(SaveSelectionWindow, ADownloadWithoutASaveInItLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        Support::Http::ScriptedAnswer answer;
    };
    // The cases fail at different depths: the request itself, an empty body, JSON that parses but
    // is not in the save format, and the first half of a real save. All of them must end the same
    // way.
    const std::vector<Case> cases = {
        {"an error status", LoopbackAnswer("gone", 500)},
        {"no bytes", LoopbackAnswer("")},
        {"not a save", LoopbackAnswer("{\"level\": 9}")},
        {"a cut copy", LoopbackAnswer(cloudBytes.substr(0, cloudBytes.size() / 2))},
    };
    const std::string sum = Read(Path(FileDataService::DigestFileName));
    // The cases share one fixture, so the window is opened again in each. Anything a failed
    // download left behind, such as a paused queue or disabled saving, would carry over into the
    // next case.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::size_t errors = ModelErrors();
        cloud.server.Answer("/download", test.answer);
        OpenWith(Entry());
        Press(LoadedView().RestoreButton);
        // The press raises the overlay at once, so this wait can't pass before the download has
        // begun. The overlay's fall marks the end of the attempt.
        FramesUntil([this] { return !Overlay(); });
        EXPECT_FALSE(Overlay());
        EXPECT_EQ(ModelErrors(), errors + 1);
        EXPECT_TRUE(popups.flushed.empty());
        EXPECT_EQ(Read(Path(FileDataService::FileName)), localBytes);
        EXPECT_EQ(Read(Path(FileDataService::DigestFileName)), sum);
        ASSERT_NE(deferred.queueEntity(), nullptr);
        // The opposite of a successful install on every point: the queue runs, saving is enabled,
        // and no restore is noted for the next start.
        EXPECT_FALSE(deferred.queueEntity()->isPausedCompletely());
        EXPECT_TRUE(shared.isSaveEnable());
        EXPECT_EQ(preferences.GetInt(ServerSaveUtils::IsRestoredKey), 0);
        EXPECT_EQ(preferences.GetInt(ServerSaveUtils::IsLoadedKey), 0);
    }
    EXPECT_TRUE(saveFacade.Save()) << "saving goes on";
}

} // namespace SaveSelectionWindowTest
