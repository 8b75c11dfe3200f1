// The signal bus: declared and optional signals, subscribe, unsubscribe inside a handler, and the
// parent's declarations seen from a scene whose subscriptions end with it.

#include "platform/di/Container.h"
#include "platform/di/SignalBusExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SignalBusTest {

namespace {

namespace Di = Platform::Di;

struct PauseSignal {
    bool isPaused = false;
};

struct QuitSignal {};

struct GameSavedSignal {};

// Both handlers append to one shared list, so the comparison covers the order across subscribers
// as well as the payload. Fire has to run every handler before it returns: the paused pair must be
// complete before the resumed pair begins.
TEST(SignalBusTest, DeliversTheSignalToEverySubscriberInOrder) {
    Di::SignalBus bus("Project");
    bus.DeclareSignal<PauseSignal>();
    std::vector<std::string> calls;
    bus.Subscribe<PauseSignal>([&](const PauseSignal& s) { calls.push_back(s.isPaused ? "a:paused" : "a:resumed"); });
    bus.Subscribe<PauseSignal>([&](const PauseSignal& s) { calls.push_back(s.isPaused ? "b:paused" : "b:resumed"); });
    bus.Fire(PauseSignal{true});
    bus.Fire(PauseSignal{false});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:paused", "b:paused", "a:resumed", "b:resumed"}));
}

// The two declarations differ only in the chained OptionalSubscriber() call, so that call alone
// decides whether firing to nobody is ignored or throws.
TEST(SignalBusTest, FiringWithoutSubscriberIsAnErrorUnlessOptional) {
    Di::SignalBus bus("Project");
    bus.DeclareSignal<QuitSignal>().OptionalSubscriber();
    bus.DeclareSignal<GameSavedSignal>();
    EXPECT_NO_THROW(bus.Fire<QuitSignal>());
    try {
        bus.Fire<GameSavedSignal>();
        // FAIL returns from the test function, so a Fire that does not throw cannot slip past the
        // message checks in the handler.
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(std::string(Di::TypeName<GameSavedSignal>())), std::string::npos) << message;
        EXPECT_NE(message.find("no subscriber"), std::string::npos) << message;
        EXPECT_NE(message.find("'Project'"), std::string::npos) << message;
    }
}

// Optional waives only the missing-subscriber error. The first fire is dropped and not kept for
// later: the handler subscribed afterwards hears just the second one, so the count ends at 1.
TEST(SignalBusTest, AnOptionalDeclarationIgnoresAFireWithoutSubscriber) {
    Di::SignalBus bus("Project");
    Di::SignalBusExtensions::DeclareOptionalSignal<QuitSignal>(bus);
    EXPECT_TRUE(bus.IsDeclared<QuitSignal>());
    EXPECT_NO_THROW(bus.Fire<QuitSignal>());
    int heard = 0;
    bus.Subscribe<QuitSignal>([&](const QuitSignal&) { ++heard; });
    bus.Fire<QuitSignal>();
    EXPECT_EQ(heard, 1);
}

// A declaration has to precede both firing and subscribing, and a bus accepts only one for each
// signal type; the second attempt throws instead of replacing the first.
TEST(SignalBusTest, UndeclaredSignalsAreRefused) {
    Di::SignalBus bus("Scene");
    EXPECT_THROW(bus.Fire<QuitSignal>(), Platform::Exception);
    EXPECT_THROW(bus.Subscribe<QuitSignal>([](const QuitSignal&) {}), Platform::Exception);
    bus.DeclareSignal<QuitSignal>();
    EXPECT_THROW(bus.DeclareSignal<QuitSignal>(), Platform::Exception);
}

TEST(SignalBusTest, HandlersMayUnsubscribeThemselvesAndOthersWhileFiring) {
    Di::SignalBus bus("Project");
    bus.DeclareSignal<QuitSignal>().OptionalSubscriber();
    std::vector<std::string> calls;
    // The tokens are declared before the lambdas because the first handler captures them by
    // reference. Both get their real values once Subscribe returns, which is before the first Fire
    // reads them.
    Di::SignalToken self = 0;
    Di::SignalToken later = 0;
    self = bus.Subscribe<QuitSignal>([&](const QuitSignal&) {
        calls.push_back("self");
        EXPECT_TRUE(bus.Unsubscribe<QuitSignal>(self));
        // This removes a subscriber whose turn in the running fire has not come yet. It must be
        // skipped at once, while the one after it is still reached: the first fire gives "self",
        // "last" and the second only "last".
        EXPECT_TRUE(bus.Unsubscribe<QuitSignal>(later));
    });
    later = bus.Subscribe<QuitSignal>([&](const QuitSignal&) { calls.push_back("later"); });
    bus.Subscribe<QuitSignal>([&](const QuitSignal&) { calls.push_back("last"); });

    bus.Fire<QuitSignal>();
    bus.Fire<QuitSignal>();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last", "last"}));
    // Unsubscribing a token that is already gone reports false and does not throw.
    EXPECT_FALSE(bus.Unsubscribe<QuitSignal>(self));
}

// The scene's bus holds no declaration of its own here, so its subscribe and fire calls resolve to
// the project's.
TEST(SignalBusTest, SceneSubscriptionsToProjectSignalsEndWithTheScene) {
    Di::Container project("Project");
    project.Bus().DeclareSignal<PauseSignal>();
    int sceneCalls = 0;
    {
        Di::Container& scene = project.CreateChild("Scene");
        EXPECT_TRUE(scene.Bus().IsDeclared<PauseSignal>());
        scene.Bus().Subscribe<PauseSignal>([&](const PauseSignal&) { ++sceneCalls; });
        project.Bus().Fire(PauseSignal{true});
        scene.Bus().Fire(PauseSignal{false}); // reaches the same declaration
        EXPECT_EQ(sceneCalls, 2);
        // The scene reference is dead after this call, hence the block that limits its scope.
        project.DestroyChild(scene);
    }
    // The declaration is not optional, so the throw itself proves that no subscriber is left. A
    // leftover handler would let this fire succeed and raise sceneCalls to 3.
    EXPECT_THROW(project.Bus().Fire(PauseSignal{true}), Platform::Exception) << "the scene's subscription is gone";
    EXPECT_EQ(sceneCalls, 2);
}

TEST(SignalBusTest, SceneUnsubscribesFromAProjectSignal) {
    Di::Container project("Project");
    // Optional, because the later fire has no subscriber and would otherwise throw before the call
    // count is checked.
    project.Bus().DeclareSignal<PauseSignal>().OptionalSubscriber();
    Di::Container& scene = project.CreateChild("Scene");
    int calls = 0;
    Di::SignalToken token = scene.Bus().Subscribe<PauseSignal>([&](const PauseSignal&) { ++calls; });
    EXPECT_TRUE(scene.Bus().Unsubscribe<PauseSignal>(token));
    project.Bus().Fire(PauseSignal{});
    EXPECT_EQ(calls, 0);
    project.DestroyChild(scene); // nothing left to end twice
}

TEST(SignalBusTest, SceneDeclarationShadowsTheProjects) {
    Di::Container project("Project");
    project.Bus().DeclareSignal<QuitSignal>().OptionalSubscriber();
    Di::Container& scene = project.CreateChild("Scene");
    scene.Bus().DeclareSignal<QuitSignal>();
    int projectCalls = 0;
    project.Bus().Subscribe<QuitSignal>([&](const QuitSignal&) { ++projectCalls; });
    // The nearest declaration wins. The project's is optional and has a subscriber, so a fire that
    // went on to the parent would not throw and would raise projectCalls to 1.
    EXPECT_THROW(scene.Bus().Fire<QuitSignal>(), Platform::Exception)
        << "the scene's own declaration has no subscriber";
    EXPECT_EQ(projectCalls, 0);
}

} // namespace

} // namespace SignalBusTest
