// The small interface services: the player's id, the splash relay, the panel updater and the
// visual-hide settings.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "support/platform/analytics/FakeProductAnalytics.h"
#include "ui/services/SmallServices.h"
#include "ui/services/SplashStateRelay.h"
#include "ui/services/UserIdProvider.h"
#include "ui/services/VisualHideBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Requests go through the provider to the fake analytics, which answers or fails when a test says
// so; each callback then leaves a "name=id" entry in answers. A test can therefore see who was
// answered, with what and in which order.
class UserId : public ::testing::Test {
protected:
    UserId() { provider.Initialize(); }

    // A callback that writes its name and the id it got.
    Ui::UserIdProvider::Callback Writes(const std::string& name) {
        // The name is captured by copy because the callback runs later, when the argument may be
        // gone; the fixture is captured by pointer and has to outlive the pending request.
        return [this, name](const std::string& id) { answers.push_back(name + "=" + id); };
    }

    Support::Analytics::FakeProductAnalytics sdk;
    Ui::UserIdProvider provider{sdk};
    std::vector<std::string> answers;
};

TEST_F(UserId, TwoRequestsBeforeAnAnswerAreBothAnsweredOnce) {
    provider.GetId(Writes("options"));
    provider.GetId(Writes("profile"));
    // Both requests reach the analytics; the second is not folded into the first. Still, one
    // answer serves both callbacks, in the order they asked.
    EXPECT_EQ(sdk.PendingCount(), 2u);
    sdk.Answer("device-7");
    EXPECT_EQ(answers, (std::vector<std::string>{"options=device-7", "profile=device-7"}));
    sdk.Answer("device-7");
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(UserId, AFailedAnswerKeepsTheCallbacksForTheNext) {
    provider.GetId(Writes("options"));
    provider.GetId(Writes("profile"));
    // A failure calls nobody and drops nobody: both stay counted as waiting, and the next answer
    // reaches them in the asking order without a new GetId.
    sdk.Fail("no network");
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(provider.WaitingCount(), 2u);
    sdk.Answer("device-7");
    EXPECT_EQ(answers, (std::vector<std::string>{"options=device-7", "profile=device-7"}));
    EXPECT_EQ(provider.WaitingCount(), 0u);
}

TEST_F(UserId, ACallbackAskedDuringAnAnswerWaitsForItsOwnRequest) {
    provider.GetId([this](const std::string& id) {
        answers.push_back("first=" + id);
        // Asks from inside the answer being delivered. The new callback must not get "a" in the
        // same pass; it stays waiting, counted as 1, until "b" arrives.
        provider.GetId(Writes("again"));
    });
    sdk.Answer("a");
    EXPECT_EQ(answers, std::vector<std::string>{"first=a"});
    EXPECT_EQ(provider.WaitingCount(), 1u);
    sdk.Answer("b");
    EXPECT_EQ(answers, (std::vector<std::string>{"first=a", "again=b"}));
}

class SplashListener final : public Ui::IOnSplashStateChangedListener {
public:
    void OnSplashStateChanged(Ui::ESplashState state) override { seen.push_back(state); }
    std::vector<Ui::ESplashState> seen;
};

TEST(SplashRelay, HearsTheProjectsSignalOnlyFromTheScenesStartToItsEnd) {
    Platform::Di::SignalBus project("Project");
    // The signal is fired here before Initialize and after Dispose as well, when the relay is not
    // subscribed, so the declaration allows for no subscriber.
    project.DeclareSignal<Ui::OnSplashStateChangedSignal>().OptionalSubscriber();
    Platform::Di::SignalBus scene("Scene", &project);
    SplashListener first;
    SplashListener second;
    // The handler is given the scene's bus alone, yet hears what is fired on the project's: the
    // subscription works through the parent bus.
    Ui::OnSplashStateChangedSignalHandler handler({{&first, &second}}, scene);

    // Each fire carries a different state, so the lists show which of the three came through:
    // HideEnd, the one between Initialize and Dispose.
    project.Fire(Ui::OnSplashStateChangedSignal{Ui::ESplashState::ShowBegin});
    handler.Initialize();
    project.Fire(Ui::OnSplashStateChangedSignal{Ui::ESplashState::HideEnd});
    handler.Dispose();
    project.Fire(Ui::OnSplashStateChangedSignal{Ui::ESplashState::ShowEnd});

    EXPECT_EQ(first.seen, std::vector<Ui::ESplashState>{Ui::ESplashState::HideEnd});
    EXPECT_EQ(second.seen, std::vector<Ui::ESplashState>{Ui::ESplashState::HideEnd});
    // Dispose has to clear the subscription on the parent bus too, or that bus would go on holding
    // a handler whose scene is over.
    EXPECT_EQ(project.SubscriberCount<Ui::OnSplashStateChangedSignal>(), 0u);
}

class StationPanel final : public Ui::IUpdatablePanel {
public:
    explicit StationPanel(bool active) : _active(active) {}
    bool IsActive() const override { return _active; }
    void Update() override { ++updates; }
    int updates = 0;

private:
    bool _active;
};

TEST(PanelUpdater, RedrawsOnlyThePanelsThatAreShowing) {
    StationPanel shown(true);
    StationPanel hidden(false);
    StationPanel alsoShown(true);
    // The hidden panel stands between two showing ones, so stopping at the first inactive panel
    // would leave alsoShown at 0.
    Ui::PanelUpdater updater({{&shown, &hidden, &alsoShown}});
    updater.Update();
    EXPECT_EQ(shown.updates, 1);
    EXPECT_EQ(hidden.updates, 0);
    EXPECT_EQ(alsoShown.updates, 1);
}

TEST(VisualHide, GivesTheStructureItsHideSettingsAndPrintsThem) {
    using Ecs::Structures::EStructureOperate;
    StructureContext structures;
    StructureEntity* entity = structures.CreateEntity();
    Ui::VisualHideBehaviour behaviour(EStructureOperate::Broken, true);
    behaviour.AcceptSettings(*entity);
    behaviour.AcceptSettings(*entity); // linked again: replaced, not added twice
    ASSERT_TRUE(entity->hasVisualHide());
    EXPECT_EQ(entity->visualHide().HideStates, EStructureOperate::Broken);
    EXPECT_TRUE(entity->visualHide().NeedAllToHide);

    Platform::LogCapture capture;
    behaviour.PrintValues();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("VisualHideBehaviour"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("8"), std::string::npos);
}

} // namespace

namespace UiServicesLocationLoaded {

struct Heard {
    std::vector<std::string> names;
};

// The number makes each listener a type of its own, which lets a container bind several under the
// one interface and lets the list tell them apart.
template <int N>
class Listener final : public Ui::IOnLocationLoadedListener {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener>;
    explicit Listener(Heard& heard) : _heard(heard) {}
    void OnLocationLoaded() override { _heard.names.push_back("listener " + std::to_string(N)); }

private:
    Heard& _heard;
};

// A location's load is heard by its own container's listeners first, then by the project's, which
// live for the whole run; a container between them adds none of its own.
TEST(OnLocationLoadedHandler, TellsItsOwnListenersThenThoseOfTheProjectContainer) {
    Heard heard;
    Platform::Di::Container project{"Project"};
    // Bound in the outermost container so that listeners created in the children are given this
    // same list, which then keeps the order across containers.
    project.BindInstance(heard);
    project.Bind<Listener<1>>();
    project.Bind<Listener<2>>();
    Platform::Di::Container& manager = project.CreateChild("Manager");
    // A listener in the middle container that must stay silent: "listener 3" is absent from the
    // expected names.
    manager.Bind<Listener<3>>();
    Platform::Di::Container& location = manager.CreateChild("Location");
    location.Bind<Listener<4>>();
    location.Bind<Ui::OnLocationLoadedHandler>();
    project.Build();
    manager.Build();
    location.Build();

    location.Resolve<Ui::OnLocationLoadedHandler>().Process();
    EXPECT_EQ(heard.names, (std::vector<std::string>{"listener 4", "listener 1", "listener 2"}));

    // Bound in the project container itself, its listeners are told once.
    heard.names.clear();
    // Here the handler's own listeners and the project's are the same two; without telling this
    // case apart it would write 1, 2, 1, 2.
    Ui::OnLocationLoadedHandler own{{project.ResolveAll<Ui::IOnLocationLoadedListener>()}, project};
    own.Process();
    EXPECT_EQ(heard.names, (std::vector<std::string>{"listener 1", "listener 2"}));
}

} // namespace UiServicesLocationLoaded
