// The window stack: the order of every call its transitions make on the windows, the gate that
// runs them one at a time, and what is left after each kind of failure.

#include "ui/framework/windows/WindowsController.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/framework/windows/FakeWindows.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/WindowSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace WindowsControllerTest {
namespace {

using namespace Support::Windows;
using Platform::Tasks::Task;
using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::IOpenWindow;
using Tarvesk::Windows::IWindow;
using Tarvesk::Windows::WindowArgument;
using Tarvesk::Windows::WindowsController;
using Ui::WindowTypeKey;

// Takes an element entity and writes whether it still is the one it was given.
class ElementWindow final : public FakeWindow, public IOpenWindow<DuderoEntity*> {
public:
    using FakeWindow::FakeWindow;
    // Reads the entity's flag at the moment of delivery, so the log tells whether it had been
    // destroyed while the request waited. The read depends on someone still retaining the entity.
    void Open(DuderoEntity* const& entity) override {
        Write("Open(" + std::string(entity->isEnabled() ? "live" : "destroyed") + " entity)");
        received = entity;
    }
    // Kept for comparing identity; the window takes no hold of its own on the entity.
    DuderoEntity* received = nullptr;
};

// Windows and the change callback write to the same log, which lets one list show how
// announcements fall between the calls on the windows. DeadWindow is not registered here, and a
// test depends on that.
class StackTest : public ::testing::Test {
protected:
    StackTest() {
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        for (IWindow* window : std::vector<IWindow*>{&hud, &inventory, &shop, &popup, &notice, &quests, &element}) {
            controller.AddWindow(*window);
        }
        controller.SubscribeWindowChange([this](IWindow* window) { log.push_back("change:" + window->Name()); });
    }

    // Runs a transition until it ends (a few frames at most).
    Task<> Run(Task<> transition) {
        // The state is checked before each frame, so a transition that is already done costs no
        // frames. The limit of 20 turns one that hangs into a failed expectation instead of an
        // endless loop.
        for (int frame = 0; frame < 20 && !transition.IsDone(); ++frame) engine.loop.RunFrame();
        // An EXPECT and not an ASSERT, because ASSERT macros need a function that returns void.
        EXPECT_TRUE(transition.IsDone());
        return transition;
    }
    // Puts the exception's text into the failure message, which would otherwise say nothing about
    // why the transition failed.
    void Succeeds(Task<> transition) {
        Task<> done = Run(std::move(transition));
        if (done.IsFaulted()) ADD_FAILURE() << Platform::Tasks::DescribeException(done.Exception());
    }
    // Returns the error text for the caller to check. If the transition did not fault, the result
    // is empty, so a caller searching it for a word fails as well.
    std::string Fails(Task<> transition) {
        Task<> done = Run(std::move(transition));
        EXPECT_TRUE(done.IsFaulted());
        return done.IsFaulted() ? Platform::Tasks::DescribeException(done.Exception()) : std::string();
    }

    // Hands the request to the controller and returns its task without waiting. Pass the task to
    // Succeeds or Fails, or run frames, to bring it to an end; two calls in a row leave two
    // requests pending together.
    template <typename TWindow>
    Task<> Open(EOpenWindowType type = EOpenWindowType::Default, WindowArgument argument = {}) {
        return controller.OnOpenWindow(WindowTypeKey::Of<TWindow>(), type, std::move(argument));
    }
    // Opens windows one after another, then forgets what they did.
    template <typename... TWindows>
    void Arrange() {
        (Succeeds(Open<TWindows>()), ...);
        // The openings above run from left to right, each finished before the next starts.
        // Clearing afterwards means that expectations list nothing from the arrangement, including
        // the first-time Initialize calls.
        log.clear();
    }

    // Names run from the bottom of the stack to the top: Popup opened over Hud gives {"Hud",
    // "Popup"}.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (IWindow* window : controller.Stack()) names.push_back(window->Name());
        return names;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    CallLog log;
    HudWindow hud{log, scheduler};
    InventoryWindow inventory{log, scheduler};
    ShopWindow shop{log, scheduler};
    PopupWindow popup{log, scheduler};
    NoticeWindow notice{log, scheduler};
    QuestsWindow quests{log, scheduler};
    ElementWindow element{"Element", log, scheduler};
    // Declared after the windows it refers to, so it is destroyed before them.
    WindowsController controller{{scheduler}};
};

// Needed because the two types refer to each other: the case's callbacks take a Transitions, while
// Transitions names the case type in its base class.
class Transitions;

// One transition over an arranged stack: the exact calls and the stack it leaves.
struct TransitionCase {
    // Serves as the test's name too, so it has to be unique in the table and made of characters
    // that GoogleTest accepts in names.
    const char* name;
    std::function<void(Transitions&)> arrange;
    // Returns the task that the test waits for. It may run frames itself first, for cases that
    // look at a transition half way.
    std::function<Task<>(Transitions&)> act;
    // Compared with the whole log, so an extra call fails the case just as a missing one does.
    CallLog calls;
    std::vector<std::string> stack;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TransitionCase& tested, std::ostream* out) { *out << tested.name; }

// StackTest already derives from Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Transitions : public StackTest, public ::testing::WithParamInterface<TransitionCase> {
public:
    // Fixture helpers for the table, which can't reach protected members.
    template <typename... TWindows>
    void Given() {
        Arrange<TWindows...>();
    }
    template <typename TWindow>
    Task<> OpenWith(EOpenWindowType type) {
        return Open<TWindow>(type);
    }
    Task<> Back() { return controller.OnBack(); }
    Task<> Root() { return controller.OnRoot(); }
    void SetMain() { controller.SetMainWindow(WindowTypeKey::Of<HudWindow>()); }
    // Puts a marker among the recorded calls, which splits them into those made before and those
    // made after a certain moment.
    void Note(const std::string& text) { log.push_back(text); }
    void Frames(int count) { engine.loop.RunFrames(count); }
    HudWindow& Hud() { return hud; }
    InventoryWindow& Inventory() { return inventory; }
};

// Every row goes through these checks: exact calls, final stack, and a gate that is free again
// once the transition has ended.
TEST_P(Transitions, CallTheWindowsInTheirOrder) {
    const TransitionCase& c = GetParam();
    c.arrange(*this);
    Succeeds(c.act(*this));
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(StackNames(), c.stack);
    EXPECT_FALSE(controller.IsTransitionRunning());
}

// In each row the first list holds the expected calls and the second the stack, bottom first.
// Initialize appears just for windows that the arrangement has not opened, as it runs once per
// window.
const TransitionCase transitionCases[] = {
    {"BackWithOneWindowHidesAndShowsItAgain",
     [](Transitions& t) { t.Given<HudWindow>(); },
     [](Transitions& t) { return t.Back(); },
     {"Hud.OnHide", "change:Hud", "Hud.OnShow"},
     {"Hud"}},
    {"RootHidesEveryOtherWindowTopFirstAndDropsMainWindowsUnhidden",
     [](Transitions& t) {
         // Root needs a main window, so Hud is named before anything is opened.
         t.SetMain();
         // Hud is on the stack twice. Root takes off Popup, the upper Hud and Inventory; the upper
         // Hud goes without an OnHide because it is the very window about to be shown.
         t.Given<HudWindow, InventoryWindow, HudWindow, PopupWindow>();
     },
     [](Transitions& t) { return t.Root(); },
     {"Popup.OnHide", "Inventory.OnHide", "change:Hud", "Hud.OnShow"},
     {"Hud"}},
    {"PopupOverTheHudKeepsItVisibleAndWaitsUntilItHasLoaded",
     [](Transitions& t) {
         t.Given<HudWindow>();
         // Set after Given has finished, so that Hud's own opening is not affected and only the
         // popup meets a loading window.
         t.Hud().loading = true;
     },
     [](Transitions& t) {
         Task<> open = t.OpenWith<PopupWindow>(EOpenWindowType::Default);
         // Gives the popup three frames in which it could show itself too early. If it did,
         // "Popup.OnShow" would land before the "(loaded)" marker and the comparison would fail.
         t.Frames(3);
         t.Note("(loaded)");
         t.Hud().loading = false;
         return open;
     },
     {"Popup.Initialize", "Hud.OnFocusLost", "change:Popup", "(loaded)", "Popup.OnShow"},
     {"Hud", "Popup"}},
    {"PopupOverAPopupHidesTheLowerOne",
     [](Transitions& t) { t.Given<HudWindow, NoticeWindow>(); },
     [](Transitions& t) { return t.OpenWith<PopupWindow>(EOpenWindowType::Default); },
     {"Popup.Initialize", "Notice.OnHide", "Notice.OnFocusLost", "change:Popup", "Popup.OnShow"},
     {"Hud", "Notice", "Popup"}},
    {"ClosingAPopupOverAPopupShowsTheWindowUnderBothThenTheLowerPopup",
     [](Transitions& t) { t.Given<HudWindow, NoticeWindow, PopupWindow>(); },
     [](Transitions& t) { return t.Back(); },
     {"Popup.OnHide", "Hud.OnShow", "Hud.OnBack(false,true)", "change:Notice", "Notice.OnShow",
      "Notice.OnBack(true,true)"},
     {"Hud", "Notice"}},
    {"ClearStackUnderAPopupHidesTheWindowBelowFirstThenThePopup",
     [](Transitions& t) { t.Given<HudWindow, InventoryWindow, PopupWindow>(); },
     [](Transitions& t) { return t.OpenWith<ShopWindow>(EOpenWindowType::ClearStack); },
     {"Shop.Initialize", "Inventory.OnHide", "Popup.OnHide", "Popup.OnFocusLost", "change:Shop", "Shop.OnShow"},
     {"Shop"}},
    {"RemoveCurrentForAPopupOnlyTakesFocusFromTheRemovedWindow",
     [](Transitions& t) { t.Given<HudWindow, InventoryWindow>(); },
     [](Transitions& t) { return t.OpenWith<PopupWindow>(EOpenWindowType::RemoveCurrent); },
     {"Popup.Initialize", "Inventory.OnFocusLost", "change:Popup", "Popup.OnShow"},
     {"Hud", "Popup"}},
    {"ReopeningTheCurrentWindowPushesItASecondTime",
     [](Transitions& t) { t.Given<HudWindow, InventoryWindow>(); },
     [](Transitions& t) { return t.OpenWith<InventoryWindow>(EOpenWindowType::Default); },
     {"Inventory.OnHide", "Inventory.OnFocusLost", "change:Inventory", "Inventory.OnShow"},
     {"Hud", "Inventory", "Inventory"}},
    {"BackFromATwicePushedWindowShowsItAgain",
     [](Transitions& t) { t.Given<HudWindow, InventoryWindow, InventoryWindow>(); },
     [](Transitions& t) { return t.Back(); },
     {"Inventory.OnHide", "change:Inventory", "Inventory.OnShow", "Inventory.OnBack(true,false)"},
     {"Hud", "Inventory"}},
    {"TwoOpensInOneFrameRunOneAfterTheOther",
     [](Transitions& t) { t.Given<HudWindow>(); },
     [](Transitions& t) {
         // Holds the first transition inside its show, so it is still running when the second
         // request arrives.
         t.Inventory().holdShow = true;
         Task<> first = t.OpenWith<InventoryWindow>(EOpenWindowType::Default);
         // No frame runs between the two requests. The second must wait whole: even
         // "Shop.Initialize" is expected after the marker, so the window is not fetched ahead of
         // its turn.
         Task<> second = t.OpenWith<ShopWindow>(EOpenWindowType::Default);
         t.Frames(3);
         t.Note("(shown)");
         t.Inventory().holdShow = false;
         // Waiting for the second is enough, since it cannot start until the first has ended.
         return second;
     },
     {"Inventory.Initialize", "Hud.OnHide", "Hud.OnFocusLost", "change:Inventory", "Inventory.OnShow", "(shown)",
      "Shop.Initialize", "Inventory.OnHide", "Inventory.OnFocusLost", "change:Shop", "Shop.OnShow"},
     {"Hud", "Inventory", "Shop"}},
};

// Names each test after its row instead of the default index, so a failure points straight at the
// case.
std::string CaseName(const ::testing::TestParamInfo<TransitionCase>& tested) { return tested.param.name; }

INSTANTIATE_TEST_SUITE_P(WindowStack, Transitions, ::testing::ValuesIn(transitionCases), CaseName);

// The stack tells the local layer of each window it opens, in the transition that opens it; a back
// or a root that returns to a window tells nobody, and a scene whose bus has no listener is told
// nothing (the signal is not optional on the bus).
TEST_F(StackTest, AnOpenedWindowIsSignalledOnTheLocalLayerAndAReturnedToOneIsNot) {
    using Imra::SimpleUi::EWindowLayer;
    using Imra::SimpleUi::SignalOpenWindow;
    Platform::Di::SignalBus bus{"Scene"};
    // Declared without an optional subscriber, so firing with nobody listening would be an error.
    // The first opening below thus passes only if the controller holds the signal back.
    bus.DeclareSignal<SignalOpenWindow>(EWindowLayer::Local);
    // A second controller over the fixture's windows. The fixture's own controller opens nothing
    // in this test, so the two do not compete for them.
    WindowsController signalling{{scheduler}, bus};
    for (IWindow* window : std::vector<IWindow*>{&hud, &inventory, &shop}) signalling.AddWindow(*window);
    signalling.SetMainWindow(WindowTypeKey::Of<HudWindow>());

    // Nobody listens yet: opening goes on and fires nothing.
    Succeeds(signalling.OnOpenWindow(WindowTypeKey::Of<HudWindow>(), EOpenWindowType::Default, {}));

    std::vector<std::string> opened;
    // The lambda refers to the local list, so the subscription has to end before the list goes out
    // of scope.
    const Platform::Di::SignalToken token = bus.Subscribe<SignalOpenWindow>(
        [&opened](const SignalOpenWindow& signal) { opened.push_back(signal.Type.Name()); }, EWindowLayer::Local);
    Succeeds(signalling.OnOpenWindow(WindowTypeKey::Of<InventoryWindow>(), EOpenWindowType::Default, {}));
    Succeeds(signalling.OnOpenWindow(WindowTypeKey::Of<ShopWindow>(), EOpenWindowType::Default, {}));
    // From Hud, Inventory, Shop this returns to Inventory, and the root call after it returns to
    // Hud. Neither adds a name, so the list stays at the two windows opened while listening; Hud
    // was opened before that.
    Succeeds(signalling.OnBack());
    Succeeds(signalling.OnRoot());
    EXPECT_EQ(opened, (std::vector<std::string>{"Support::Windows::InventoryWindow", "Support::Windows::ShopWindow"}));
    EXPECT_TRUE(bus.Unsubscribe<SignalOpenWindow>(token, EWindowLayer::Local));
    signalling.Dispose();
}

TEST_F(StackTest, AWindowIsInitializedOnceWhenFirstHandedOutAndDisposedOnlyThen) {
    EXPECT_EQ(&controller.GetWindow(WindowTypeKey::Of<ShopWindow>()), &shop);
    // The same instance comes back and the log still holds a single Initialize.
    EXPECT_EQ(&controller.GetWindow(WindowTypeKey::Of<ShopWindow>()), &shop);
    controller.Dispose();
    // Seven windows are registered, but Shop alone was handed out, so it alone is disposed. The
    // other six were not initialized and have nothing to release.
    EXPECT_EQ(log, (CallLog{"Shop.Initialize", "Shop.Dispose"}));
}

TEST_F(StackTest, ASecondWindowOfAClassIsRefused) {
    // A different object of the same class: registration goes by class, so being a separate
    // instance does not help.
    InventoryWindow another{log, scheduler};
    try {
        controller.AddWindow(another);
        FAIL() << "a second inventory window was registered";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Window with name Support::Windows::InventoryWindow was added already!");
    }
    // The refusal must leave the first registration usable.
    Succeeds(Open<InventoryWindow>());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Inventory"});
}

TEST_F(StackTest, AnUnregisteredClassFailsItsTransitionAndLeavesTheGateFree) {
    Arrange<HudWindow>();
    EXPECT_EQ(Fails(Open<DeadWindow>()), "Window with name Support::Windows::DeadWindow don't found");
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Hud"});
    // Would not finish if the failed transition had kept the gate.
    Succeeds(Open<ShopWindow>());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hud", "Shop"}));
}

TEST_F(StackTest, AnOpenTypeOutOfRangeFailsBeforeTheStackChanges) {
    Arrange<HudWindow, InventoryWindow>();
    // The cast makes a value outside the enumeration, as a caller working with plain numbers
    // could.
    const std::string error = Fails(Open<ShopWindow>(static_cast<EOpenWindowType>(3)));
    EXPECT_NE(error.find("openType"), std::string::npos) << error;
    // The window is fetched, and so initialized, before the open type is examined. That is the one
    // trace left: Inventory is neither hidden nor robbed of focus.
    EXPECT_EQ(log, CallLog{"Shop.Initialize"});
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hud", "Inventory"}));
    Succeeds(controller.OnBack());
}

TEST_F(StackTest, RootBeforeAMainWindowIsSetFailsAndLeavesTheStackAsItIs) {
    Arrange<HudWindow, InventoryWindow>();
    const std::string error = Fails(controller.OnRoot());
    EXPECT_NE(error.find("no main window"), std::string::npos) << error;
    // The check comes before any hiding, so Inventory remains shown and not just listed.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hud", "Inventory"}));
    // Setting the main window afterwards is enough; the same controller then carries out the root
    // call.
    controller.SetMainWindow(WindowTypeKey::Of<HudWindow>());
    Succeeds(controller.OnRoot());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Hud"});
}

TEST_F(StackTest, BackWithAnEmptyStackFailsClearlyAndFreesTheGate) {
    // Nothing was arranged, so the stack is empty. The failure has to arrive as a faulted task
    // with a readable message, not as an access to a missing top entry.
    const std::string error = Fails(controller.OnBack());
    EXPECT_NE(error.find("no window to go back from"), std::string::npos) << error;
    EXPECT_TRUE(controller.Stack().empty());
    Succeeds(Open<HudWindow>());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Hud"});
}

TEST_F(StackTest, AnArgumentTheWindowDoesNotTakeIsRefusedBeforeTheStackChanges) {
    Arrange<HudWindow>();
    // ClearStack is the harshest choice here: were the argument checked late, Hud would already be
    // hidden and popped when the failure came.
    const std::string error = Fails(Open<QuestsWindow>(EOpenWindowType::ClearStack, WindowArgument::Of(2.5)));
    EXPECT_NE(error.find("Support::Windows::QuestsWindow"), std::string::npos) << error;
    EXPECT_NE(error.find("double"), std::string::npos) << error;
    // Nothing hidden, popped or pushed: the display stays shown and current.
    EXPECT_EQ(log, CallLog{"Quests.Initialize"});
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Hud"});
    Succeeds(Open<QuestsWindow>(EOpenWindowType::Default, WindowArgument::Of(7)));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hud", "Quests"}));
}

TEST_F(StackTest, AFailedShowLeavesTheStackAsItStoodAndLaterTransitionsRun) {
    Arrange<HudWindow>();
    shop.failShow = true;
    EXPECT_EQ(Fails(Open<ShopWindow>()), "Shop failed to show");
    // Shop was pushed before its show was attempted, and the failure does not roll that back.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Hud", "Shop"}));
    shop.failShow = false;
    log.clear();
    Succeeds(controller.OnBack());
    // Because Shop stayed on top, going back hides it and returns to Hud like after an ordinary
    // opening.
    EXPECT_EQ(log, (CallLog{"Shop.OnHide", "change:Hud", "Hud.OnShow", "Hud.OnBack(true,false)"}));
}

TEST_F(StackTest, AWaitingEntityArgumentIsHeldUntilItsWindowGotIt) {
    DuderoContext dudero;
    Arrange<HudWindow>();
    // Keeps the first transition running, so the request with the entity has to wait behind it.
    shop.holdShow = true;
    Task<> first = Open<ShopWindow>();
    DuderoEntity* entity = dudero.CreateEntity();
    Task<> second = Open<ElementWindow>(EOpenWindowType::Default, WindowArgument::Of(entity));
    entity->Destroy();
    // Retained by the waiting request, the destroyed entity can't come back as a new one.
    DuderoEntity* next = dudero.CreateEntity();
    // Contexts reuse entities that nobody holds. Without the request's hold, the window could be
    // handed the same pointer now standing for an unrelated entity.
    EXPECT_NE(next, entity);
    // Destroying gave up the context's hold, so the one left belongs to the waiting request.
    EXPECT_EQ(entity->retainCount(), 1);
    shop.holdShow = false;
    Succeeds(std::move(second));
    EXPECT_EQ(element.received, entity);
    EXPECT_EQ(log.back(), "Element.OnShow");
    EXPECT_NE(std::find(log.begin(), log.end(), "Element.Open(destroyed entity)"), log.end());
    // The request lets go once its transition has ended; a hold left here would keep the entity
    // from reuse for good.
    EXPECT_EQ(entity->retainCount(), 0);
    EXPECT_TRUE(first.IsDone());
}

TEST_F(StackTest, DisposingCancelsTheTransitionsWaitingOrRunning) {
    DuderoContext dudero;
    Arrange<HudWindow>();
    shop.holdShow = true;
    Task<> running = Open<ShopWindow>();
    DuderoEntity* entity = dudero.CreateEntity();
    Task<> waiting = Open<ElementWindow>(EOpenWindowType::Default, WindowArgument::Of(entity));
    // Catches one transition inside its held show and one that has not started, so both paths of
    // cancelling are covered.
    controller.Dispose();
    EXPECT_EQ(entity->retainCount(), 1); // the context's own hold; the request let go
    // Drops what disposing itself wrote, so anything found later comes from a transition that went
    // on regardless.
    log.clear();
    shop.holdShow = false;
    // The show is released and five frames run, giving a cancelled transition the chance to resume
    // if it still could.
    engine.loop.RunFrames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_TRUE(waiting.IsCanceled());
    // A request made after disposal faults at once with a message instead of waiting for a turn
    // that will not come.
    EXPECT_NE(Fails(Open<InventoryWindow>()).find("disposed"), std::string::npos);
}

} // namespace

} // namespace WindowsControllerTest
