// The daily reward event's handler in the scene's queue: taken once the tutorial of the player's
// location is over, it tells the daily reward presenter and stays current only while the daily
// reward window is on top.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "progression/quests/deferred/DeferredMessageDestroyedSystem.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/quests/deferred/DeferredMessageInitializer.h"
#include "progression/quests/deferred/activation/ActivateDeferredMessageSystem.h"
#include "progression/quests/deferred/activation/DeferredActivateProcessors.h"
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"
#include "progression/quests/deferred/handlers/DailyRewardDeferredMessageHandler.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/hud/daily/DailyRewardPanel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace DailyRewardHandlerTest {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
namespace Extensions = Ecs::DeferredMessage::DeferredMessageExtensions;

// Each transition is over at once; nothing is opened for real.
class NoWindows final : public Tarvesk::Windows::IWindowsController {
public:
    void AddWindow(Tarvesk::Windows::IWindow&) override {}
    Platform::Tasks::Task<> OnOpenWindow(Ui::WindowTypeKey, Tarvesk::Windows::EOpenWindowType,
                                         Tarvesk::Windows::WindowArgument) override {
        // A body with only co_return is still a coroutine, so the caller gets a task that has
        // nothing to wait for. No window is put on top by it, which is why the tests call
        // OnWindowChange themselves.
        co_return;
    }
    Tarvesk::Windows::IWindow& GetWindow(const Ui::WindowTypeKey&) override {
        // There is no window to return a reference to, so a test that gets here ends with an error
        // instead of going on with a made-up window.
        throw Platform::Exception("[DailyRewardHandlerTest] no windows");
    }
    Platform::Tasks::Task<> OnRoot() override { co_return; }
    Platform::Tasks::Task<> OnBack() override { co_return; }
};

// Stands for whatever window other than the daily reward one comes on top; the handler must not
// count it as its own.
class OtherWindow final : public Tarvesk::Windows::AWindow {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Other";
};

// The player at the base, whose tutorial stands at the given step; one daily reward event queued.
class DailyQueue {
public:
    // The player and the tutorial are tied only by name: "Tutorial." followed by the location id
    // "Location.Base" gives "Tutorial.Location.Base". In these tests INT_MAX is a tutorial that is
    // over and 1005 one that still runs.
    explicit DailyQueue(int tutorialIndex) {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId("Location.Base"));
        SharedEntity& tutorial = *contexts.shared().CreateEntity();
        tutorial.AddName("Tutorial.Location.Base");
        tutorial.AddTutorial(tutorialIndex, tutorialIndex, "", false);
        presenter.OnDaily.Subscribe(Dudero::Delegate<void()>::Of(dailies, [this] { ++dailies; }));

        Ecs::DeferredMessage::DeferredMessageInitializer(deferred).Initialize();
        DeferredMessageEntity* posted = nullptr;
        // A fatal ASSERT cannot be used in a constructor, so a failed enqueue is only recorded
        // here, and message may then stay null.
        EXPECT_TRUE(Extensions::CreateAndEnqueue(deferred, EDeferredMessageType::DailyRewardEvent, posted, true));
        message = posted;
        Ecs::DeferredMessage::ActivateQueue(deferred);
    }

    // Activation runs before destruction, so a message that activation finds finished is already
    // out of the context when the same Frame returns.
    void Frame() {
        time.BeginFrame(0.1);
        activate.Execute();
        destroyed.Execute();
    }
    // The null check matters when nothing was posted: an empty current entity would otherwise
    // equal the null message and pass as current.
    bool Current() const { return deferred.currentEntity() == message && message != nullptr; }
    // Asks the context by type and does not touch the message pointer, which may refer to an
    // entity that has been destroyed by then.
    bool Ended() const { return !Extensions::Has(deferred, EDeferredMessageType::DailyRewardEvent); }

    ::Contexts contexts;
    // Members are built in the order they are declared, and each one below takes references or
    // pointers to those above it, such as the provider to the handler. Keep a new member below
    // whatever it uses; the constructor's body runs when all of them exist.
    DeferredMessageContext& deferred = contexts.deferredMessage();
    ::Shared::SharedContextProvider shared{contexts.shared()};
    Platform::Engine::EngineTime time;
    NoWindows controller;
    Dudero::WindowOpenerFacade facade{controller};
    DailyRewards::DailyRewardPresenter presenter;
    Ecs::DeferredMessage::DailyRewardPanelDeferredMessageHandler handler{{presenter}, facade, shared};
    Ecs::DeferredMessage::DeferredMessageHandlerProvider provider{{facade}, {&handler}};
    Ecs::DeferredMessage::ActivateDeferredMessageSystem activate{{deferred, provider}};
    Ecs::DeferredMessage::DeferredMessageDestroyedSystem destroyed{{deferred}};
    DeferredMessageEntity* message = nullptr;
    int dailies = 0;
    Ui::DailyRewardWindow dailyWindow;
    OtherWindow otherWindow;
};

// No window change is reported at all, so the handler is not in progress at the second frame and
// the message goes. The count stays at 1: the second frame must not tell the presenter again.
TEST(DailyRewardHandler, EndsTheFrameAfterItTellsThePresenterUnlessTheDailyRewardWindowIsOnTop) {
    DailyQueue queue(INT_MAX);
    queue.Frame();
    EXPECT_EQ(queue.dailies, 1);
    EXPECT_TRUE(queue.Current());
    queue.Frame();
    EXPECT_TRUE(queue.Ended()) << "no window came up";
    EXPECT_EQ(queue.dailies, 1);
}

// The window is reported between the first and second frame, in time for the next check. Two
// frames pass with it on top to show that the message is held, and the frame after another window
// is reported ends it.
TEST(DailyRewardHandler, StaysCurrentWhileTheDailyRewardWindowIsOnTop) {
    DailyQueue queue(INT_MAX);
    queue.Frame();
    queue.handler.OnWindowChange(&queue.dailyWindow);
    queue.Frame();
    queue.Frame();
    EXPECT_TRUE(queue.Current());
    queue.handler.OnWindowChange(&queue.otherWindow);
    queue.Frame();
    EXPECT_TRUE(queue.Ended());
    EXPECT_EQ(queue.dailies, 1);
}

TEST(DailyRewardHandler, WaitsWhileTheTutorialOfThePlayersLocationRuns) {
    DailyQueue queue(1005);
    queue.Frame();
    queue.Frame();
    EXPECT_EQ(queue.dailies, 0);
    EXPECT_FALSE(queue.Current());
    EXPECT_FALSE(queue.Ended()) << "the message waits in the queue";
    // Only the tutorial's step changes here; the message is not posted again. The next frame takes
    // the one that was refused twice, so the count goes from 0 to 1.
    GetEntityWithName(queue.contexts.shared(), "Tutorial.Location.Base")->ReplaceTutorial(INT_MAX, INT_MAX, "", false);
    queue.Frame();
    EXPECT_EQ(queue.dailies, 1);
}

} // namespace
} // namespace DailyRewardHandlerTest
