// The upload after a game save: signed in, each game save that the save facade reports sends the
// save file once; signed out, before the run's cloud check or after the handler went, nothing.

#include "SignInScene.h"

#include "persistence/cloud/LocalServerDataSaveProcessor.h"
#include "persistence/saves/OnGameSavedSignal.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Files.h"
#include "ui/login/GameSavedServerSaveHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace GameSavedServerSaveHandlerTest {

using Support::Persistence::LoopbackAnswer;
using Zelk::ServerSave::ServerSaveUtils;
using namespace std::chrono_literals;

// The declaration order matters: the facade and the handler are built from the scene's bus, cloud
// facade, sign-in facade and preferences, so the scene comes first and, being destroyed last,
// outlives them.
struct SavedGame {
    SavedGame() {
        scene.cloud.server.Answer("/save", LoopbackAnswer("ok"));
        Zelk::ServerSave::LocalServerDataSave record;
        record.Level(3);
        record.Time("1000");
        scene.cloud.data.SetObject(Zelk::ServerSave::LocalServerDataSave::Key, record);
        // The file goes to the path that ServerSaveUtils gives for this application, and it is
        // there before the handler starts listening.
        EXPECT_TRUE(
            Platform::Engine::Files::WriteAtomically(ServerSaveUtils::SavePath(scene.cloud.application), "file"));
        handler.Initialize();
    }
    // One game save, then frames until the upload it started is over.
    void SaveGame() {
        EXPECT_TRUE(facade.Save());
        // Save only starts the upload, so frames are run until IsSaving turns false. With nothing
        // started the loop ends at once, and the 2000 passes of at least 1 ms keep a stuck upload
        // from hanging the test.
        for (int i = 0; i < 2000 && scene.cloud.facade.IsSaving(); ++i) {
            scene.cloud.engine.loop.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
    }
    // Signed in, and this run's cloud check is done.
    void SignedInAndChecked() {
        scene.SignInAs("acc-9");
        // The check is left to finish first, so the flag set on the next line is the last word.
        scene.Settle();
        ServerSaveUtils::SetLoadedServerSave(scene.preferences, true);
    }
    std::size_t Uploads() const {
        std::size_t count = 0;
        for (const auto& request : scene.cloud.server.Received()) count += request.path == "/save" ? 1 : 0;
        return count;
    }

    LogInTests::PlayScene scene;
    Saves::SaveFacade facade{{scene.sign.bus, scene.preferences}};
    Zelk::ServerSave::GameSavedServerSaveHandler handler{{scene.sign.bus, scene.cloud.facade, scene.sign.facade}};
};

TEST(GameSavedServerSaveHandler, UploadsAfterEachReportedSaveOnlyWhileSignedIn) {
    struct Case {
        const char* name;
        bool signedIn;
        bool checked;
        std::size_t uploads;
    };
    // Each row with 0 uploads lacks just one of the two conditions, so neither can stand in for
    // the other.
    const Case cases[] = {
        {"signed in after the cloud check", true, true, 1},
        {"signed out", false, true, 0},
        {"signed in, no cloud check this run", true, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SavedGame game;
        if (test.signedIn) {
            game.scene.SignInAs("acc-9");
            game.scene.Settle();
        }
        ServerSaveUtils::SetLoadedServerSave(game.scene.preferences, test.checked);
        game.SaveGame();
        EXPECT_EQ(game.Uploads(), test.uploads);
    }
}

TEST(GameSavedServerSaveHandler, TheUploadCarriesTheAccountAndASecondSaveMeanwhileSendsNothing) {
    SavedGame game;
    game.SignedInAndChecked();
    // No frame runs between these saves, so the first upload is still open when the second is
    // reported. SaveGame then adds a third save before it runs frames: three saves, one request.
    EXPECT_TRUE(game.facade.Save());
    EXPECT_TRUE(game.facade.Save()) << "while the first upload runs";
    game.SaveGame();
    ASSERT_EQ(game.Uploads(), 1u);
    for (const auto& request : game.scene.cloud.server.Received()) {
        if (request.path == "/save") {
            EXPECT_EQ(request.parts.at(1).value, "acc-9");
        }
    }
}

TEST(GameSavedServerSaveHandler, DisposedItNoLongerUploadsAndTheSignalNeedsNoListener) {
    SavedGame game;
    game.SignedInAndChecked();
    game.handler.Dispose();
    // The count of 0 shows that the handler was the signal's one subscriber. SaveGame below still
    // expects Save to return true with nobody listening.
    EXPECT_EQ(game.scene.sign.bus.SubscriberCount<Saves::OnGameSavedSignal>(), 0u);
    game.SaveGame();
    EXPECT_EQ(game.Uploads(), 0u);
}

} // namespace GameSavedServerSaveHandlerTest
