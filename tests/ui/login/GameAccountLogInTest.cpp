// The game-account sign-in: the Android service over scripted game services, the facade and its
// status signal, the stored record at start and at every save, and the cloud check a sign-in during
// play makes on a loopback service.

#include "SignInScene.h"

#include "ecs/Dudero/DuderoContext.h"
#include "persistence/cloud/ServerSaveRecords.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "platform/tasks/Task.h"
#include "support/persistence/cloud/CloudSaveWorld.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/platform/services/ScriptedServices.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/login/AnalyticsIdProvider.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/GameAccountLoginServices.h"
#include "ui/login/LogInSaves.h"
#include "ui/login/OnGameAccountLogInStatusChangedSignal.h"
#include "ui/login/OnGameAccountLoggedShowPopup.h"
#include "ui/services/UserIdProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameAccountLogInTest {

using Platform::Services::EGameServicesKind;
using Platform::Services::ESignInResult;
using Support::Persistence::LoopbackAnswer;
using Ui::LogIn::Saves::LogInLoadProcessor;
using Ui::LogIn::Saves::LogInSave;
using Ui::LogIn::Saves::LogInSaveProcessor;
using Ui::LogIn::Signals::OnGameAccountLogInStatusChangedSignal;
using Zelk::ServerSave::ServerSaveUtils;
using namespace std::chrono_literals;
using LogInTests::NotingOpener;
using LogInTests::PlayScene;
using LogInTests::SignIn;

// LogIn leaves a request pending, and nothing is raised until Respond answers it. A cancelled
// request raises false, just as a sign-out does, so listeners can't tell the two apart from the
// signal alone.
TEST(GameAccountSignIn, TheAndroidServiceRaisesTheInteractiveAnswerAndTheSignOut) {
    SignIn sign;
    EXPECT_EQ(sign.facade.GetId(), "");
    sign.facade.LogIn();
    ASSERT_EQ(sign.services.PendingCount(), 1u);
    EXPECT_FALSE(sign.services.LastWasSilent());
    sign.services.Respond(ESignInResult::Cancelled);
    sign.facade.LogIn();
    sign.services.Respond(ESignInResult::Success, "acc-7");
    EXPECT_EQ(sign.signals, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sign.facade.IsLoggedIn());
    EXPECT_EQ(sign.facade.GetId(), "acc-7");

    // Signing out needs no answer: the status is raised within the call and the id is empty again
    // at once.
    sign.facade.LogOut();
    EXPECT_FALSE(sign.services.IsSignedIn());
    EXPECT_EQ(sign.facade.GetId(), "");
    // Signed out already: the status is raised all the same.
    sign.facade.LogOut();
    EXPECT_EQ(sign.signals, (std::vector<bool>{false, true, false, false}));

    // A silent answer is never reported.
    sign.facade.LogInSilently();
    EXPECT_TRUE(sign.services.LastWasSilent());
    sign.services.Respond(ESignInResult::Success);
    EXPECT_EQ(sign.signals.size(), 4u);
    EXPECT_TRUE(sign.facade.IsLoggedIn());

    // Disposed, the facade no longer follows the service.
    sign.facade.Dispose();
    sign.facade.LogOut();
    EXPECT_EQ(sign.signals.size(), 4u);
}

// The iOS service reports interactive answers and sign-outs but ignores a silent request, and its
// sign-out doesn't end the platform's own session. The mock signs in without any services behind
// it.
TEST(GameAccountSignIn, TheOtherServicesKeepTheirOwnRules) {
    Platform::LogCapture capture;
    Support::Services::ScriptedGameServices centre(EGameServicesKind::Ios);
    Ui::LogIn::GameCenterLoginService gameCenter{centre};
    std::vector<bool> raised;
    gameCenter.ChangedLogStatus().Subscribe([&](bool status) { raised.push_back(status); });
    gameCenter.LogIn();
    centre.Respond(ESignInResult::Failure);
    gameCenter.LogIn();
    centre.Respond(ESignInResult::Success, "gc-1");
    // No request may be pending after this call, so the silent sign-in asked the platform for
    // nothing.
    gameCenter.LogInSilently();
    EXPECT_EQ(centre.PendingCount(), 0u);
    // Listeners are told false although the platform still counts the player as signed in.
    gameCenter.LogOut();
    EXPECT_TRUE(centre.IsSignedIn());
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
    std::vector<std::string> logged;
    // The capture takes lines from any source, so only those with the service's tag are counted.
    // The two interactive answers account for both; the silent call and the sign-out write none.
    for (const auto& line : capture.Lines())
        if (line.text.find("[GameCenterLoginManager]") != std::string::npos) logged.push_back(line.text);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("Failed to authenticate"), std::string::npos);
    EXPECT_NE(logged[1].find("Success"), std::string::npos);

    Ui::LogIn::MockGameAccountLoginService mock;
    // The list is shared with the subscription above and is emptied so that it holds the mock's
    // signals alone.
    raised.clear();
    mock.ChangedLogStatus().Subscribe([&](bool status) { raised.push_back(status); });
    EXPECT_EQ(mock.GetId(), "MockId");
    // The mock signs in at once and keeps quiet about it: the two values checked below come from
    // LogOut and LogIn.
    mock.LogInSilently();
    EXPECT_TRUE(mock.IsLogIn());
    mock.LogOut();
    mock.LogIn();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

// At start the stored record is believed first: true is raised while IsLoggedIn is still false and
// the silent request is pending. The later answer fills in the state and the id without a second
// signal.
TEST(GameAccountSignIn, AStoredSignedInRecordFiresTrueBeforeTheSilentAnswer) {
    SignIn sign;
    Support::Persistence::MemoryDataService data;
    data.SetObject(LogInSave::Key, LogInSave(true, "acc-7"));
    // The processor is a temporary, gone at the end of this statement. The answer that comes later
    // must therefore depend on the facade and its services, not on the processor.
    LogInLoadProcessor{data, sign.facade}.Initialize();
    EXPECT_EQ(sign.signals, (std::vector<bool>{true}));
    ASSERT_EQ(sign.services.PendingCount(), 1u);
    EXPECT_TRUE(sign.services.LastWasSilent());
    EXPECT_FALSE(sign.facade.IsLoggedIn());
    sign.services.Respond(ESignInResult::Success, "acc-7");
    EXPECT_EQ(sign.signals, (std::vector<bool>{true}));
    EXPECT_EQ(sign.facade.GetId(), "acc-7");
}

// Listeners get exactly one false in each case, so a start without a usable record still settles
// the status, and no silent request is made.
TEST(GameAccountSignIn, WithoutAUsableRecordTheStartFiresFalseAndSignsNothingIn) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"no record", std::nullopt},
        {"signed out", "{\"IsLoggedIn\":false,\"GameAccountId\":\"\"}"},
        {"damaged", "{\"IsLoggedIn\":\"yes\"}"},
    };
    for (const Case& c : cases) {
        // A new scene and store for each case, so that signals and requests from one can't be
        // counted in the next.
        SignIn sign;
        Support::Persistence::MemoryDataService data;
        if (c.stored) data.SetString(LogInSave::Key, *c.stored);
        LogInLoadProcessor{data, sign.facade}.Initialize();
        EXPECT_EQ(sign.signals, (std::vector<bool>{false})) << c.name;
        EXPECT_EQ(sign.services.PendingCount(), 0u) << c.name;
        if (std::string(c.name) == "damaged") {
            // The damaged text is kept unchanged under the key with ".bak" added, so it isn't lost
            // when a later save writes the key anew.
            EXPECT_EQ(data.GetString(std::string(LogInSave::Key) + ".bak"), *c.stored);
        }
    }
}

// The processor asks the facade at each Save and doesn't remember an earlier answer: the same
// object writes a signed-out record first and a signed-in one after the sign-in.
TEST(GameAccountSignIn, EverySaveStoresTheStatusAndTheId) {
    SignIn sign;
    Support::Persistence::MemoryDataService data;
    Support::Persistence::NullSaveFacade saves;
    LogInSaveProcessor processor{{data, sign.facade}, saves};
    EXPECT_EQ(processor.Order(), 15000);
    processor.Save();
    EXPECT_EQ(data.GetString(LogInSave::Key), "{\"IsLoggedIn\":false,\"GameAccountId\":\"\"}");
    sign.facade.LogIn();
    // The quotes in the id must be escaped in the stored JSON and come back as they were. Without
    // escaping the record would end early and couldn't be read at the next start.
    sign.services.Respond(ESignInResult::Success, "acc \"7\"");
    processor.Save();
    EXPECT_EQ(data.GetString(LogInSave::Key), "{\"IsLoggedIn\":true,\"GameAccountId\":\"acc \\\"7\\\"\"}");
    const auto back = data.GetObject<LogInSave>(LogInSave::Key);
    EXPECT_TRUE(back.IsLoggedIn);
    EXPECT_EQ(back.GameAccountId, "acc \"7\"");
}

// Signing out leaves the overlay hidden whether it was hidden or shown before. The frame run
// afterwards gives a request the chance to leave, and the server must have received none.
TEST(GameAccountSignIn, SigningOutHidesTheOverlayAndAsksNothing) {
    PlayScene scene;
    scene.dudero.ReplacePurchaseOverlay(false);
    scene.sign.facade.LogOut();
    EXPECT_FALSE(scene.dudero.purchaseOverlay().IsVisible);
    scene.dudero.ReplacePurchaseOverlay(true);
    scene.sign.facade.LogOut();
    EXPECT_FALSE(scene.dudero.purchaseOverlay().IsVisible);
    scene.cloud.engine.loop.RunFrame();
    EXPECT_TRUE(scene.cloud.server.Received().empty());
    EXPECT_FALSE(ServerSaveUtils::HasLoadedServerSave(scene.preferences));
}

// The flag records that the cloud was really asked and gave a readable answer. Having no save
// there counts as an answer; a failure to reach or read it does not, so the flag stays unset. The
// overlay goes away in all six cases, or the player would be stuck behind it.
TEST(GameAccountSignIn, ASignInSetsTheFlagOnlyOnceTheCloudAnswered) {
    enum class EAnswer { Entry, NoEntry, Offline, Late, ServerError, NotJson };
    struct Case {
        const char* name;
        EAnswer answer;
        bool loaded;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"a cloud save", EAnswer::Entry, true, true},         {"no cloud save", EAnswer::NoEntry, true, false},
        {"offline", EAnswer::Offline, false, false},          {"time-out", EAnswer::Late, false, false},
        {"server error", EAnswer::ServerError, false, false}, {"not JSON", EAnswer::NotJson, false, false},
    };
    for (const Case& c : cases) {
        PlayScene scene;
        auto late = LoopbackAnswer("[]");
        // The delay has to be longer than the cloud call's time-out. The body is a valid empty
        // list, so if it came in time this case would turn into the one with no cloud save and set
        // the flag.
        late.delay = 1500ms;
        switch (c.answer) {
        case EAnswer::Entry:
            scene.cloud.server.Answer("/data", LoopbackAnswer("[{\"plid\":\"acc-7\",\"level\":4}]"));
            break;
        case EAnswer::NoEntry:
            // The list isn't empty but holds another player's entry: a save is offered when its
            // plid is the id that signed in, not merely because something came back.
            scene.cloud.server.Answer("/data", LoopbackAnswer("[{\"plid\":\"someone\",\"level\":4}]"));
            break;
        case EAnswer::Offline:
            scene.cloud.Offline();
            break;
        case EAnswer::Late:
            scene.cloud.server.Answer("/data", late);
            break;
        case EAnswer::ServerError:
            scene.cloud.server.Answer("/data", LoopbackAnswer("", 503));
            break;
        case EAnswer::NotJson:
            scene.cloud.server.Answer("/data", LoopbackAnswer("<html>"));
            break;
        }
        scene.SignInAs("acc-7");
        scene.Settle();
        EXPECT_FALSE(scene.dudero.purchaseOverlay().IsVisible) << c.name;
        EXPECT_EQ(ServerSaveUtils::HasLoadedServerSave(scene.preferences), c.loaded) << c.name;
        // A failed check writes no key at all, which is different from storing false.
        EXPECT_EQ(scene.preferences.HasKey(ServerSaveUtils::HasLoadedKey), c.loaded) << c.name;
        // This scene has no selection window bound, so a found save shows as a logged line and the
        // opener receives nothing.
        EXPECT_EQ(scene.NoWindowLogged(), c.offered) << c.name;
        EXPECT_TRUE(scene.opener.opened.empty()) << c.name;
    }
}

// The save selection window as the sign-in finds it, by its name: its class sits above the sign-in.
class NamedSaveSelection final : public Tarvesk::Windows::IWindow,
                                 public Tarvesk::Windows::IOpenWindow<Zelk::ServerSave::OutputDataFromServer> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    // Showing and hiding finish at once, so nothing waits on an animation.
    Platform::Tasks::Task<> OnShow() override { co_return; }
    Platform::Tasks::Task<> OnHide() override { co_return; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    void Open(const Zelk::ServerSave::OutputDataFromServer& entry) override { opened.push_back(entry); }

    std::vector<Zelk::ServerSave::OutputDataFromServer> opened;

private:
    // Name returns a reference, so the text has to live in the object. The sign-in looks the
    // window up by this name; with another one it would not be found.
    std::string _name = "SaveSelection";
};

TEST(GameAccountSignIn, AFoundCloudSaveOpensTheSaveSelectionWindowWithIt) {
    PlayScene scene;
    NamedSaveSelection window;
    // Bound before the sign-in, so that the window is there to be found when the cloud's answer
    // arrives.
    scene.container.BindInstance(window);
    scene.cloud.server.Answer("/data", LoopbackAnswer("[{\"plid\":\"acc-7\",\"level\":4,\"time\":\"5\"}]"));
    scene.SignInAs("acc-7");
    scene.Settle();
    ASSERT_EQ(scene.opener.arguments.size(), 1u);
    EXPECT_EQ(scene.opener.opened, (std::vector<std::string>{Ui::WindowTypeKey::OfObject(window).Name()}));
    EXPECT_FALSE(scene.NoWindowLogged());
    // The opener only notes the window and its argument. HandTo then passes the argument on, which
    // shows that it carries the entry in the type this window's Open expects.
    scene.opener.arguments[0].HandTo(window);
    ASSERT_EQ(window.opened.size(), 1u);
    EXPECT_EQ(window.opened[0].plid, "acc-7");
    EXPECT_EQ(window.opened[0].level, 4);
    // The time stays text, while the level arrives as a number.
    EXPECT_EQ(window.opened[0].time, "5");
}

// Disposing the reaction abandons a check that is already under way. The late answer must neither
// hide the overlay nor set the flag, although it holds a matching entry.
TEST(GameAccountSignIn, ACheckStillRunningWhenTheSceneGoesNeverComesBack) {
    PlayScene scene;
    auto slow = LoopbackAnswer("[{\"plid\":\"acc-7\"}]");
    slow.delay = 300ms;
    scene.cloud.server.Answer("/data", slow);
    scene.SignInAs("acc-7");
    scene.reaction.Dispose();
    // The answer is due after 300 ms and frames run for 800 ms, leaving about 500 ms in which a
    // callback that wasn't cut off would show itself.
    const auto end = std::chrono::steady_clock::now() + 800ms;
    while (std::chrono::steady_clock::now() < end) {
        scene.cloud.engine.loop.RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(scene.dudero.purchaseOverlay().IsVisible);
    EXPECT_FALSE(ServerSaveUtils::HasLoadedServerSave(scene.preferences));
}

// The analytics SDK's answer comes when it comes, maybe after the provider is gone.
class PendingUserIds final : public Ui::IUserIdProvider {
public:
    void GetId(std::function<void(const std::string&)> callback) override { waiting.push_back(std::move(callback)); }
    void Answer(const std::string& id) {
        // The list is moved out before the callbacks run. One that calls GetId again then adds to
        // an empty list for the next answer and doesn't disturb the loop.
        auto callbacks = std::move(waiting);
        waiting.clear();
        for (auto& callback : callbacks) callback(id);
    }
    std::vector<std::function<void(const std::string&)>> waiting;
};

// Initialize asks for the id, and GetId gives nullopt until it comes. A listener added while the
// request is still open is told once, when the answer arrives.
TEST(GameAccountSignIn, TheAnalyticsIdIsNothingBeforeTheAnswer) {
    PendingUserIds ids;
    auto provider = std::make_unique<Ui::LogIn::AnalyticsIdProvider>(ids);
    provider->Initialize();
    EXPECT_EQ(provider->GetId(), std::nullopt);
    std::vector<std::string> told;
    provider->DoOnIdProvided([&](const std::string& id) { told.push_back(id); });
    ids.Answer("device-1");
    EXPECT_EQ(provider->GetId(), "device-1");
    EXPECT_EQ(told, (std::vector<std::string>{"device-1"}));

    // The first answer emptied the waiting list, so a second Initialize is needed to leave a
    // callback open. The provider is then destroyed and the answer given: the callback must not
    // touch the dead object, and the test passes by getting through this call.
    provider->Initialize();
    provider.reset();
    ids.Answer("device-2");
}

} // namespace GameAccountLogInTest
