// The deferred queue: posting and its single rule, the one-message-a-frame activation over its
// queue states, delays in game time, self-sufficient windows, the processors that switch the queue
// on, the provider's binding errors, and what becomes of a message that is gone or that fails.

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "progression/quests/deferred/DeferredMessageDestroyedSystem.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/quests/deferred/DeferredMessageInitializer.h"
#include "progression/quests/deferred/UpdateMessageDelaySystem.h"
#include "progression/quests/deferred/activation/ActivateDeferredMessageSystem.h"
#include "progression/quests/deferred/activation/DeferredActivateProcessors.h"
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"
#include "ui/elements/WindowOpenerFacade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace DeferredQueueTest {

namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
namespace Extensions = Ecs::DeferredMessage::DeferredMessageExtensions;

// The entity indices are set up during construction, so the fixture's context and any local one
// made inside a test have them before the initializer runs or an id is looked up with
// GetEntityWithId.
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// A handler whose answers the test sets; it writes down the messages it was given.
class FakeHandler final : public Ecs::DeferredMessage::IDeferredMessageHandler {
public:
    // The type is fixed at construction because the provider routes by it; all other answers are
    // public fields that a test may change between frames.
    explicit FakeHandler(EDeferredMessageType type) : _type(type) {}

    EDeferredMessageType Type() const override { return _type; }
    bool InProgress() const override { return inProgress; }
    // The call is counted before anything can throw, so a failing Accept still shows up in checks.
    // A non-empty refuse set takes over from the accept flag: with one id in it, that message is
    // refused and all others are accepted, even if accept is false.
    bool Accept(DeferredMessageEntity& message) override {
        ++checks;
        if (throwOnAccept) throw Platform::Exception("Inconsistent data!");
        return refuse.empty() ? accept : !refuse.count(message.id().Value.ToString());
    }
    // Keeps the id by value, since the entity itself may be removed by the clean-up before the
    // test compares the list. The hook runs after the record is made, so a test can post to the
    // queue from inside the activation pass.
    void Apply(DeferredMessageEntity& message) override {
        applied.push_back(message.id().Value);
        if (onApply) onApply(message);
    }

    bool accept = true;
    // With the default false a shown message counts as ended at the next activation pass; a test
    // that wants it to stay current must set this before the frame that shows it.
    bool inProgress = false;
    bool throwOnAccept = false;
    std::set<std::string> refuse;
    int checks = 0;
    std::vector<InstanceId> applied;
    std::function<void(DeferredMessageEntity&)> onApply;

private:
    EDeferredMessageType _type;
};

// Writes down every opening; each transition is over at once.
class RecordingController final : public Tarvesk::Windows::IWindowsController {
public:
    struct Opened {
        std::string window;
        std::string argument;
        Tarvesk::Windows::EOpenWindowType openType;
    };
    void AddWindow(Tarvesk::Windows::IWindow&) override {}
    // Stores the names of the window type and the argument type as text, so a test can tell what
    // was passed without keeping the argument itself alive.
    Platform::Tasks::Task<> OnOpenWindow(Ui::WindowTypeKey type, Tarvesk::Windows::EOpenWindowType openType,
                                         Tarvesk::Windows::WindowArgument argument) override {
        opened.push_back({type.Name(), argument.TypeName(), openType});
        co_return;
    }
    // This controller holds no windows, so there is no reference it could return; a lookup fails
    // the test loudly instead.
    Tarvesk::Windows::IWindow& GetWindow(const Ui::WindowTypeKey&) override { throw std::logic_error("no windows"); }
    Platform::Tasks::Task<> OnRoot() override { co_return; }
    Platform::Tasks::Task<> OnBack() override { co_return; }

    std::vector<Opened> opened;
};

// Serves purely as a tag for WindowTypeKey::Of; no object of it is ever made.
class SomeWindow {};

class DeferredQueueTest : public ::testing::Test {
public:
    // Creates the queue entity that Queue() dereferences. The provider and the activation system
    // stay null here, so a test has to call Build() before Frame() or before it executes the
    // activation itself.
    DeferredQueueTest() {
        Ecs::DeferredMessage::DeferredMessageInitializer(deferred).Initialize();
        time.BeginFrame(0.1);
    }

    // The scene's queue over the handlers given (the popup, sound and shop fakes by default).
    void Build(std::vector<Ecs::DeferredMessage::IDeferredMessageHandler*> handlers = {}) {
        // An empty list stands for the three default fakes, which leaves types such as Dialogue or
        // RateUs without a handler; some tests rely on that.
        if (handlers.empty()) handlers = {&popup, &sound, &shop};
        // The provider has to exist first because the activation system is built over a reference
        // to it. The member order matches: the system is declared later and so is destroyed before
        // the provider.
        provider = std::make_unique<Ecs::DeferredMessage::DeferredMessageHandlerProvider>(
            Ecs::DeferredMessage::DeferredMessageHandlerProviderNeeds{facade}, handlers);
        activate = std::make_unique<Ecs::DeferredMessage::ActivateDeferredMessageSystem>(
            Ecs::DeferredMessage::ActivateDeferredMessageSystemNeeds{deferred, *provider});
    }
    // One frame in binding order: delays, activation, then the clean-up at its end.
    void Frame(double seconds = 0.1) {
        // The order matters. Time moves first so the delays count this frame's step, delays run
        // before activation so a message can show in the frame its delay runs out, and the
        // clean-up comes last so activation can still work with a message it ends. If activation
        // throws, the clean-up is skipped, so tests that expect an error run the steps by hand.
        time.BeginFrame(seconds);
        delays.Execute();
        activate->Execute();
        destroyed.Execute();
    }
    DeferredMessageEntity& Post(EDeferredMessageType type, bool single = true) {
        // For posts that must succeed: a refused single message leaves the pointer null, and there
        // would be no entity to return. The reference is good until the clean-up removes the
        // message, so tests that look further copy the id first.
        DeferredMessageEntity* message = nullptr;
        EXPECT_TRUE(Extensions::CreateAndEnqueue(deferred, type, message, single));
        return *message;
    }
    DeferredMessageEntity& PostFirst(EDeferredMessageType type) {
        // Posted as single, so the type must not be present already, neither waiting nor current.
        DeferredMessageEntity* message = nullptr;
        EXPECT_TRUE(Extensions::CreateAndEnqueueFirst(deferred, type, message, true));
        return *message;
    }
    void Activate() { Ecs::DeferredMessage::ActivateQueue(deferred); }
    DeferredMessageEntity& Queue() { return *deferred.queueEntity(); }
    // Returns a copy, which lets a test hold the list from before a frame and compare it with the
    // list after.
    std::vector<InstanceId> Waiting() { return deferred.queue().List; }
    std::vector<InstanceId> Blocking() { return Queue().blockingQueue().List; }
    // The current message's id, or none.
    std::string Current() {
        // Text rather than a pointer, so a failed comparison prints the id and "no current
        // message" needs no null check in the tests.
        DeferredMessageEntity* current = deferred.currentEntity();
        return current != nullptr ? current->id().Value.ToString() : "none";
    }
    static std::string IdOf(DeferredMessageEntity& message) { return message.id().Value.ToString(); }

    // The context, time and controller come first because the facade and the systems below are
    // built over them; members are constructed in declaration order and destroyed in reverse.
    IndexedDeferred deferred;
    Platform::Engine::EngineTime time;
    RecordingController controller;
    Dudero::WindowOpenerFacade facade{controller};
    FakeHandler popup{EDeferredMessageType::Popup};
    FakeHandler sound{EDeferredMessageType::Sound};
    FakeHandler shop{EDeferredMessageType::Shop};
    std::unique_ptr<Ecs::DeferredMessage::DeferredMessageHandlerProvider> provider;
    std::unique_ptr<Ecs::DeferredMessage::ActivateDeferredMessageSystem> activate;
    Ecs::DeferredMessage::UpdateMessageDelaySystem delays{{deferred, time}};
    Ecs::DeferredMessage::DeferredMessageDestroyedSystem destroyed{{deferred}};
};

TEST_F(DeferredQueueTest, TheSceneStartsWithAnEmptyInactiveQueue) {
    ASSERT_NE(deferred.queueEntity(), nullptr);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(Blocking().empty());
    EXPECT_FALSE(Queue().isActive());
    EXPECT_EQ(Queue().queue().ToString({}), "Queue");
}

TEST_F(DeferredQueueTest, ASingleTypeIsRefusedWhileQueuedCurrentOrEndedThisFrame) {
    Build();
    DeferredMessageEntity* refused = &Post(EDeferredMessageType::Popup);
    DeferredMessageEntity& queued = *refused;
    const auto refusedNow = [&] {
        // Starts out pointing at a real message, so finding null afterwards proves that a refusal
        // clears the output and does not merely leave it alone.
        DeferredMessageEntity* message = &queued;
        // Comparing the entity count shows that a refused post creates no stray entity, not just
        // that nothing was queued.
        const int before = deferred.count();
        const bool made = Extensions::CreateAndEnqueue(deferred, EDeferredMessageType::Popup, message, true);
        return !made && message == nullptr && deferred.count() == before;
    };
    EXPECT_TRUE(refusedNow()) << "while queued";
    Activate();
    popup.inProgress = true;
    Frame();
    ASSERT_EQ(Current(), IdOf(queued));
    EXPECT_TRUE(refusedNow()) << "while current";
    popup.inProgress = false;
    // The frame is run by hand without its clean-up, to stop at the moment when the message is
    // marked destroyed but still exists. The type stays taken during that gap and becomes free
    // once the clean-up has run.
    time.BeginFrame(0.1);
    activate->Execute();
    ASSERT_TRUE(queued.isDestroyed());
    EXPECT_TRUE(refusedNow()) << "ended, not yet removed";
    destroyed.Execute();
    EXPECT_FALSE(Extensions::Has(deferred, EDeferredMessageType::Popup));

    // Not single: made and queued whatever exists.
    Post(EDeferredMessageType::Popup);
    DeferredMessageEntity* more = nullptr;
    EXPECT_TRUE(Extensions::CreateAndEnqueue(deferred, EDeferredMessageType::Popup, more, false));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isSingle());
    // One single message and one that is not: the single rule is checked for the message being
    // posted, so an existing Popup does not hold back a post with single set to false.
    EXPECT_EQ(Waiting().size(), 2u);
}

TEST_F(DeferredQueueTest, EnqueueFirstGoesAheadOfTheWaitingButNotOfTheCurrent) {
    Build();
    Activate();
    DeferredMessageEntity& shown = Post(EDeferredMessageType::Popup);
    popup.inProgress = true;
    Frame();
    ASSERT_EQ(Current(), IdOf(shown));
    DeferredMessageEntity& old = Post(EDeferredMessageType::Sound);
    DeferredMessageEntity& head = PostFirst(EDeferredMessageType::Shop);
    // The list goes from [old] to [head, old]. The shown message is in neither, since a message
    // leaves the list when it becomes current; that is why going first cannot overtake it.
    EXPECT_EQ(Waiting(), (std::vector<InstanceId>{head.id().Value, old.id().Value}));
    Frame();
    EXPECT_EQ(Current(), IdOf(shown)) << "the current message is not interrupted";
    popup.inProgress = false;
    // The popup has ended, so this one pass ends it and takes the front of the list: head becomes
    // current and [head, old] shrinks to [old].
    Frame();
    EXPECT_EQ(Current(), IdOf(head));
    EXPECT_EQ(Waiting(), (std::vector<InstanceId>{old.id().Value}));
}

TEST_F(DeferredQueueTest, BlockedRoutesToTheBlockingQueueWhichIsServedWithoutActive) {
    Build();
    // Activate() is deliberately not called in this test, so whatever is shown comes from the
    // blocking queue being served without the active flag.
    Queue().isBlocked(true);
    DeferredMessageEntity& blocked = Post(EDeferredMessageType::Sound);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(Blocking(), (std::vector<InstanceId>{blocked.id().Value}));
    Frame();
    EXPECT_EQ(Current(), IdOf(blocked));
    EXPECT_TRUE(Blocking().empty());

    // Cleared: what was blocked stays where it is, new messages go to the normal queue again.
    Queue().isBlocked(false);
    DeferredMessageEntity& normal = Post(EDeferredMessageType::Shop);
    EXPECT_EQ(Waiting(), (std::vector<InstanceId>{normal.id().Value}));
}

TEST_F(DeferredQueueTest, ABlockingMessageEndsTheCurrentOneSoCurrentKeepsOneHolder) {
    Build();
    Activate();
    DeferredMessageEntity& first = Post(EDeferredMessageType::Popup);
    popup.inProgress = true;
    Frame();
    ASSERT_EQ(Current(), IdOf(first));
    // The popup still reports progress, so on the normal queue the next message would have to
    // wait. Blocking routes the new one to the other queue, which does not wait for the current
    // message to end.
    Queue().isBlocked(true);
    DeferredMessageEntity& blocking = Post(EDeferredMessageType::Sound);
    // Clean-up is left out for now so that the replaced message can still be read: it must have
    // lost its current flag as well as being marked destroyed.
    time.BeginFrame(0.1);
    activate->Execute();
    EXPECT_EQ(Current(), IdOf(blocking));
    EXPECT_FALSE(first.isCurrent());
    EXPECT_TRUE(first.isDestroyed());
    destroyed.Execute();
    // The current entity is looked up as a unique one, so exactly one holder may remain after the
    // switch.
    EXPECT_EQ(deferred.GetGroup(DeferredMessageMatcher::Current()).count(), 1);
}

// Queue states in which a frame shows nothing and leaves the lists as they were.
struct QuietCase {
    // Becomes the suffix of the generated test name, so it has to be unique among the rows and
    // made of characters googletest accepts there.
    const char* name;
    // Runs after Build(), so it can post and activate freely, and gets the popup fake to change
    // its answers.
    std::function<void(DeferredQueueTest&, FakeHandler&)> arrange;
};

class DeferredQueueQuietTest : public DeferredQueueTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(DeferredQueueQuietTest, ShowsNothingAndChangesNothing) {
    Build();
    GetParam().arrange(*this, popup);
    // Taken after the arrangement, so the posted message is part of the expected list: a quiet
    // frame must keep it waiting, not drop it.
    const std::vector<InstanceId> before = Waiting();
    Frame();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Waiting(), before);
    EXPECT_TRUE(popup.applied.empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, DeferredQueueQuietTest,
    ::testing::Values(QuietCase{"Empty", [](DeferredQueueTest& queue, FakeHandler&) { queue.Activate(); }},
                      QuietCase{"NotActive", [](DeferredQueueTest& queue,
                                                FakeHandler&) { queue.Post(EDeferredMessageType::Popup); }},
                      QuietCase{"PausedCompletely",
                                [](DeferredQueueTest& queue, FakeHandler&) {
                                    queue.Activate();
                                    queue.Post(EDeferredMessageType::Popup);
                                    queue.Queue().isPausedCompletely(true);
                                }},
                      QuietCase{"Delayed",
                                [](DeferredQueueTest& queue, FakeHandler&) {
                                    // Far more than the single 0.1 second frame the test runs,
                                    // which leaves the delay well short of its end.
                                    queue.Activate();
                                    queue.Post(EDeferredMessageType::Popup).AddDelay(5.0f);
                                }},
                      QuietCase{"Refused",
                                [](DeferredQueueTest& queue, FakeHandler& handler) {
                                    queue.Activate();
                                    queue.Post(EDeferredMessageType::Popup);
                                    handler.accept = false;
                                }}),
    [](const ::testing::TestParamInfo<QuietCase>& row) { return std::string(row.param.name); });

TEST_F(DeferredQueueTest, ADelayedOrRefusedHeadKeepsItsPlaceWhileTheNextIsShown) {
    for (const bool delayed : {true, false}) {
        SCOPED_TRACE(delayed ? "delayed head" : "refused head");
        // Each round needs its own context and fakes; otherwise the current message and the check
        // counts of the delayed round would carry over into the refused one.
        IndexedDeferred scene;
        Ecs::DeferredMessage::DeferredMessageInitializer(scene).Initialize();
        FakeHandler popupHandler{EDeferredMessageType::Popup};
        FakeHandler soundHandler{EDeferredMessageType::Sound};
        Ecs::DeferredMessage::DeferredMessageHandlerProvider routes({facade}, {&popupHandler, &soundHandler});
        Ecs::DeferredMessage::ActivateDeferredMessageSystem activation({scene, routes});
        Ecs::DeferredMessage::ActivateQueue(scene);
        DeferredMessageEntity* head = nullptr;
        DeferredMessageEntity* next = nullptr;
        ASSERT_TRUE(Extensions::CreateAndEnqueue(scene, EDeferredMessageType::Popup, head, true));
        ASSERT_TRUE(Extensions::CreateAndEnqueue(scene, EDeferredMessageType::Sound, next, true));
        if (delayed)
            head->AddDelay(1.0f);
        else
            popupHandler.accept = false;
        // A single pass without the delay system, so the delay stays untouched. The pass steps
        // over the head and shows the second message, yet leaves the head's id at the front:
        // [head, next] becomes [head].
        activation.Execute();
        EXPECT_TRUE(next->isCurrent());
        EXPECT_EQ(scene.queue().List, (std::vector<InstanceId>{head->id().Value}));
        EXPECT_EQ(popupHandler.checks, delayed ? 0 : 1) << "a delayed message is not even asked";
    }
}

TEST_F(DeferredQueueTest, TheNextMessageIsCurrentInTheFrameTheLastEnds) {
    Build();
    Activate();
    DeferredMessageEntity& first = Post(EDeferredMessageType::Popup);
    DeferredMessageEntity& second = Post(EDeferredMessageType::Sound);
    popup.inProgress = true;
    Frame();
    ASSERT_EQ(Current(), IdOf(first));
    Frame();
    EXPECT_EQ(Current(), IdOf(first)) << "one message a frame, and only once the current one ended";
    popup.inProgress = false;
    // The ids are copied because the next frames remove the entities, after which the references
    // must not be used.
    const InstanceId firstId = first.id().Value;
    const InstanceId secondId = second.id().Value;
    // Ending the first message and showing the second happen in the same pass, so there is no
    // empty frame in between; the clean-up of this frame then removes the first.
    Frame();
    EXPECT_EQ(Current(), secondId.ToString());
    EXPECT_EQ(GetEntityWithId(deferred, firstId), nullptr) << "the ended message is gone by the frame's end";
    // The sound handler is never in progress: its message ends in the next frame.
    Frame();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(sound.applied, (std::vector<InstanceId>{secondId}));
}

TEST_F(DeferredQueueTest, HalfASecondOfDelayWaitsForGameTime) {
    Build();
    Activate();
    Post(EDeferredMessageType::Sound).AddDelay(0.5f);
    time.TimeScale(0.0f);
    // Ten frames of 0.1 make a full second of unscaled time, twice the delay, so a delay counted
    // in real time would have run out here.
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_EQ(Current(), "none") << "no game time passes at time scale 0";
    time.TimeScale(1.0f);
    // Takes the delay from 0.5 to about 0.2, so the message must still wait; the following 0.2
    // uses up the rest.
    Frame(0.3);
    EXPECT_EQ(Current(), "none");
    Frame(0.2);
    EXPECT_NE(Current(), "none") << "shown in the frame its delay ran out";
}

TEST_F(DeferredQueueTest, PausedCompletelyKeepsTheCurrentEvenWhenItEnded) {
    Build();
    Activate();
    Post(EDeferredMessageType::Popup);
    popup.inProgress = true;
    Frame();
    const std::string shown = Current();
    ASSERT_NE(shown, "none");
    // The pause stops both halves of the pass: the popup that has ended is not cleared, and the
    // sound posted behind it is not shown, even over several frames.
    Queue().isPausedCompletely(true);
    popup.inProgress = false;
    Post(EDeferredMessageType::Sound);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Current(), shown);
    EXPECT_TRUE(sound.applied.empty());
}

TEST_F(DeferredQueueTest, MessagesPostedBeforeThePlayerWaitForIt) {
    Build();
    Ecs::DeferredMessage::GameplayDeferredActivateProcessor gameplay(deferred);
    Post(EDeferredMessageType::Popup);
    Frame();
    EXPECT_EQ(Current(), "none");
    // The processor does no more here than switch the queue on; the message posted earlier kept
    // its place in the list and shows in the next frame.
    gameplay.OnCreatePlayer();
    Frame();
    EXPECT_NE(Current(), "none");
}

TEST_F(DeferredQueueTest, OnTheMapOnlyTheSplashBeginningToHideSwitchesTheQueueOn) {
    // No Build() is needed, as the processor works on the queue's active flag and no frame is run.
    // HideBegin is tried last because the flag would stay on and spoil the checks for the other
    // states.
    Ecs::DeferredMessage::MapDeferredActivateProcessor map(deferred);
    for (const Ui::ESplashState state :
         {Ui::ESplashState::ShowBegin, Ui::ESplashState::ShowEnd, Ui::ESplashState::HideEnd}) {
        map.OnSplashStateChanged(state);
        EXPECT_FALSE(Queue().isActive()) << static_cast<int>(state);
    }
    map.OnSplashStateChanged(Ui::ESplashState::HideBegin);
    EXPECT_TRUE(Queue().isActive());
}

TEST_F(DeferredQueueTest, ASelfSufficientMessageOpensItsWindowAndWaitsForComplete) {
    Build();
    Activate();
    // No handler of the Dialogue type is bound, so the window can only open by the self-sufficient
    // path through the facade; without that flag the message would end in a missing handler error.
    DeferredMessageEntity& message = Post(EDeferredMessageType::Dialogue);
    message.AddWindowType(Ui::WindowTypeKey::Of<SomeWindow>());
    message.isSelfSufficient(true);
    Frame();
    ASSERT_EQ(controller.opened.size(), 1u);
    EXPECT_EQ(controller.opened[0].window, Ui::WindowTypeKey::Of<SomeWindow>().Name());
    // The message itself travels as the window's argument, which is how the window knows what it
    // was opened for.
    EXPECT_NE(controller.opened[0].argument.find("DeferredMessageEntity"), std::string::npos)
        << controller.opened[0].argument;
    EXPECT_EQ(controller.opened[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    // With no handler to ask about progress, the complete flag alone decides the end, so passing
    // frames must not clear the message.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(message.isCurrent()) << "however long its window stays";
    message.isComplete(true);
    Frame();
    EXPECT_EQ(Current(), "none");
}

TEST_F(DeferredQueueTest, TwoHandlersOfOneTypeFailTheProviderNamingTheType) {
    FakeHandler again{EDeferredMessageType::Sound};
    try {
        // The clash is found in the constructor, before any message is looked up, so a doubled
        // binding cannot go unnoticed until its type is first posted.
        Ecs::DeferredMessage::DeferredMessageHandlerProvider twice({facade}, {&sound, &again});
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("Sound"), std::string::npos) << error.Message();
    }
}

TEST_F(DeferredQueueTest, AMessageWithoutHandlerIsReportedOnceAndTheNextStillShows) {
    Build();
    Activate();
    DeferredMessageEntity& orphan = Post(EDeferredMessageType::RateUs);
    DeferredMessageEntity& next = Post(EDeferredMessageType::Sound);
    const InstanceId nextId = next.id().Value;
    // Time, activation and clean-up are called separately because the error leaves Execute()
    // early, and the state right after it has to be checked before the clean-up runs.
    time.BeginFrame(0.1);
    try {
        activate->Execute();
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("RateUs"), std::string::npos) << error.Message();
    }
    // The message is marked destroyed although the pass threw. Were it left in the list, the same
    // error would come back in each frame and the sound behind it would never show.
    EXPECT_TRUE(orphan.isDestroyed());
    EXPECT_EQ(Waiting(), (std::vector<InstanceId>{nextId}));
    destroyed.Execute();
    // The error ended the earlier pass before it reached the sound, so it takes this further frame
    // to show it.
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(Current(), nextId.ToString());
}

TEST_F(DeferredQueueTest, AMessageWhoseHandlerThrowsLeavesTheQueueOnce) {
    Build();
    Activate();
    DeferredMessageEntity& failing = Post(EDeferredMessageType::Popup);
    const InstanceId failingId = failing.id().Value;
    // Stays on for the rest of the test, so a second attempt at the same message would throw again
    // in the later frame and also raise the check count above 1.
    popup.throwOnAccept = true;
    time.BeginFrame(0.1);
    EXPECT_THROW(activate->Execute(), Platform::Exception);
    destroyed.Execute();
    EXPECT_EQ(GetEntityWithId(deferred, failingId), nullptr);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(popup.checks, 1);
}

TEST_F(DeferredQueueTest, AnIdWhoseMessageIsGoneIsDroppedWithALoggedError) {
    Build();
    Activate();
    DeferredMessageEntity& gone = Post(EDeferredMessageType::Popup);
    const InstanceId goneId = gone.id().Value;
    DeferredMessageEntity& next = Post(EDeferredMessageType::Sound);
    popup.accept = false;
    // Removes the entity directly and leaves its id in the list, so the queue holds an id that no
    // longer leads to a message.
    gone.Destroy();
    Platform::LogCapture log;
    // One pass handles both ids: the first has no entity, so it is logged and dropped, and the
    // search goes on to the sound. [gone, next] ends up empty, and the popup handler is never
    // asked.
    Frame();
    EXPECT_TRUE(next.isCurrent());
    EXPECT_TRUE(Waiting().empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find(goneId.ToString()), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(popup.checks, 0);
}

TEST_F(DeferredQueueTest, AHandlerPostingWhileItIsAppliedKeepsTheListWhole) {
    Build();
    Activate();
    DeferredMessageEntity& shown = Post(EDeferredMessageType::Popup);
    DeferredMessageEntity& waiting = Post(EDeferredMessageType::Sound);
    InstanceId posted;
    popup.inProgress = true;
    // Posts to the front of the waiting list while the activation pass is still running, the case
    // in which a pass holding on to an old position or copy of the list would lose or misplace an
    // entry.
    popup.onApply = [&](DeferredMessageEntity&) {
        DeferredMessageEntity* message = nullptr;
        ASSERT_TRUE(Extensions::CreateAndEnqueueFirst(deferred, EDeferredMessageType::Shop, message, true));
        posted = message->id().Value;
    };
    Frame();
    EXPECT_EQ(Current(), IdOf(shown));
    // Both the new id at the front and the one that was already waiting must survive, and the
    // shown message must not come back into the list.
    EXPECT_EQ(Waiting(), (std::vector<InstanceId>{posted, waiting.id().Value}));
}

} // namespace

} // namespace DeferredQueueTest
