// The opener facade over the window stack, and the element tree and multi-touch switch that follow
// the current window.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/EventSystem.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/framework/windows/FakeElementWindows.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/elements/WindowMultitouchHandler.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/listeners/OnWindowChangeListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace WindowOpenerTest {
namespace {

using namespace Support::Windows;
using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Platform::ELogLevel;
using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::IOnWindowChangeListener;
using Tarvesk::Windows::IWindow;

// The indices are built in the constructor, so they are in place before the windows, which take
// this context by reference, can use it.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// The active-window signal is declared with an optional subscriber because no test here subscribes
// to it. Firing it into an empty bus must not count as an error, since several tests check the
// error log.
struct SceneSignals : Platform::Di::SignalBus {
    SceneSignals() : SignalBus("Scene") {
        DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local).OptionalSubscriber();
    }
};

// Member order matters in this fixture. Members are built from top to bottom and later ones hold
// references to earlier ones, so moving a declaration can hand out a reference to something not
// yet constructed.
class OpenerTest : public ::testing::Test {
protected:
    OpenerTest() {
        // Transitions are tasks on this scheduler, and it moves on when the engine loop runs a
        // frame. Without the subscription an opened window would stay half way through its
        // transition.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        engine.host.AddScene("Ui");
        // The multi-touch handler is given just the host, so the input module has to live on an
        // object in that host. The pointer is kept so that a test can read the switch back.
        input = &engine.host.CreateObject("EventSystem").AddBehaviour<Platform::Ui::PointerInputModule>(device);
        // ShopWindow is left out of this list on purpose: the failure test opens it to get the
        // "don't found" error.
        for (IWindow* window : std::vector<IWindow*>{&hud, &popup, &inventory, &quests}) controller.AddWindow(*window);
        fanOut.Initialize();
    }

    // Lets the started transitions finish, and the element tree follow, as frames do.
    void Frames(int count = 3) {
        // The frame comes first because it advances the transition. The activation system then
        // runs against whatever window that frame made current; in the opposite order the element
        // tree would lag one round behind.
        for (int i = 0; i < count; ++i) {
            engine.loop.RunFrame();
            static_cast<Platform::Ecs::IExecuteSystem&>(activation).Execute();
        }
    }

    // Collects from the start of the test and consumes nothing, so counts add up: after two
    // failures the size is 2, and it stays 2 if a later opening succeeds.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& line : capture.Lines()) {
            if (line.level == ELogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }

    // Declared first, so it is already capturing while the engine, windows and controller are
    // built, and is destroyed after them.
    Platform::LogCapture capture;
    Support::Engine::HeadlessEngine engine;
    Behaviours::HeadlessInput device;
    Platform::Ui::PointerInputModule* input = nullptr;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    CallLog log;
    SceneSignals signals;
    IndexedDudero dudero;
    Ecs::Duderos::UiHierarchyBuilder tree{{signals, dudero}};
    HudElementWindow hud{log, scheduler, dudero};
    PopupElementWindow popup{log, scheduler, dudero};
    InventoryWindow inventory{log, scheduler};
    QuestsWindow quests{log, scheduler};
    Tarvesk::Windows::WindowsController controller{{scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    Tarvesk::Windows::Listeners::OnWindowChangeListener activeWindow{dudero};
    Dudero::WindowMultitouchHandler multitouch{engine.host};
    // The listeners are passed as raw pointers to the two members above. Being declared after
    // them, this object is destroyed before they are.
    Tarvesk::Windows::WindowChangeControllerSystem fanOut{
        {controller, std::vector<IOnWindowChangeListener*>{&activeWindow, &multitouch}}};
    Ecs::Duderos::WindowActivationSystem activation{{dudero}};
};

TEST_F(OpenerTest, TheArgumentReachesItsOpenBeforeTheWindowIsAnnouncedAndShown) {
    opener.OpenWindow<HudElementWindow>(EOpenWindowType::Default);
    Frames();
    // Drops Hud's own opening calls, leaving just what the second opening does.
    log.clear();
    opener.OpenWindow<QuestsWindow>(7, EOpenWindowType::Default);
    Frames();
    // The whole log is compared, so the order is fixed: the outgoing window is hidden and loses
    // focus, then the argument is delivered, and only then is the new window shown. A window can
    // therefore rely on its argument in OnShow.
    EXPECT_EQ(log,
              (CallLog{"Quests.Initialize", "Hud.OnHide", "Hud.OnFocusLost", "Quests.Open(int 7)", "Quests.OnShow"}));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(OpenerTest, TheArgumentTypePassedChoosesWhichOpenRuns) {
    struct Case {
        std::function<void(Dudero::WindowOpenerFacade&)> open;
        const char* call;
    };
    // The cases share one controller and its stack is not reset. From the second case on, Quests
    // is opened over itself, and the argument must still be delivered although the window is
    // already current.
    const Case cases[] = {
        {[](Dudero::WindowOpenerFacade& o) { o.OpenWindow<QuestsWindow>(12, EOpenWindowType::Default); },
         "Quests.Open(int 12)"},
        {[](Dudero::WindowOpenerFacade& o) {
             // Wrapped in std::string because a bare literal would be a character pointer, and the
             // type of the argument is what selects the overload.
             o.OpenWindow<QuestsWindow>(std::string("Quest.Radio"), EOpenWindowType::Default);
         },
         "Quests.Open(string Quest.Radio)"},
        // The run-time form, as a deferred message names its window.
        {[](Dudero::WindowOpenerFacade& o) {
             o.OpenWindow(Ui::WindowTypeKey::Of<QuestsWindow>(), std::string("Quest.Daily"), EOpenWindowType::Default);
         },
         "Quests.Open(string Quest.Daily)"},
    };
    for (const Case& c : cases) {
        log.clear();
        c.open(opener);
        Frames();
        // Looks for one entry and does not compare the log, as hide and show calls surround it and
        // differ between the first case and the later ones.
        EXPECT_NE(std::find(log.begin(), log.end(), c.call), log.end()) << c.call;
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(OpenerTest, AFailedTransitionLogsOneErrorLineAndLaterOnesStillRun) {
    opener.OpenWindow<ShopWindow>(EOpenWindowType::Default);
    Frames();
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{"[Error!] Window with name Support::Windows::ShopWindow don't found"});
    // 2.5 is a double, and the int overload does not pick it up by conversion: the type has to
    // match one that the window opens with.
    opener.OpenWindow<QuestsWindow>(2.5, EOpenWindowType::Default);
    Frames();
    ASSERT_EQ(ErrorLines().size(), 2u);
    EXPECT_EQ(ErrorLines()[1],
              "[Error!] [WindowsController] Invalid cast: window Support::Windows::QuestsWindow does not "
              "open with an argument of type double");
    opener.OpenWindow<InventoryWindow>(EOpenWindowType::Default);
    Frames();
    // Inventory alone on the stack shows that neither failed opening left an entry behind.
    EXPECT_EQ(controller.Stack(), std::vector<IWindow*>{&inventory});
    EXPECT_EQ(ErrorLines().size(), 2u);
}

TEST_F(OpenerTest, OnlyTheCurrentWindowsElementsAreActive) {
    opener.OpenWindow<HudElementWindow>(EOpenWindowType::Default);
    // hud.element is dereferenced on the next line, so the opening has to have run before the
    // children are created.
    Frames(1);
    DuderoEntity* panel = DuderoContextExtensions::Create(dudero, *hud.element, "Panel", EUiType::Panel);
    // Button and label hang below the panel, not directly below the window, so the test also
    // proves that activation reaches deeper than one level.
    DuderoEntity* button = DuderoContextExtensions::Create(dudero, *panel, "Button", EUiType::Button);
    DuderoEntity* hidden = DuderoContextExtensions::Create(dudero, *panel, "Hidden", EUiType::Label);
    // Visibility and activity are separate flags. This element stays invisible throughout, yet is
    // expected to turn active and inactive with its window like its siblings.
    hidden->isVisible(false);
    const std::vector<DuderoEntity*> below{panel, button, hidden};
    // Reads the flags afresh at each call, in the order panel, button, hidden.
    auto activeBelow = [&] {
        std::vector<bool> flags;
        for (DuderoEntity* element : below) flags.push_back(element->isActive());
        return flags;
    };
    Frames();
    EXPECT_TRUE(hud.element->isActive());
    EXPECT_EQ(activeBelow(), std::vector<bool>(3, true)); // the hidden widget too

    opener.OpenWindow<PopupElementWindow>(EOpenWindowType::Default);
    Frames();
    EXPECT_FALSE(hud.element->isActive());
    EXPECT_TRUE(popup.element->isActive());
    EXPECT_EQ(activeBelow(), std::vector<bool>(3, false));

    // Going back must reactivate the elements that the popup's opening switched off, not merely
    // leave them as they were.
    opener.BackWindow();
    Frames();
    EXPECT_TRUE(hud.element->isActive());
    EXPECT_FALSE(popup.element->isActive());
    EXPECT_EQ(activeBelow(), std::vector<bool>(3, true));
}

TEST_F(OpenerTest, MultiTouchIsOnOnlyWhileAWindowThatAsksForItIsCurrent) {
    struct Case {
        std::function<void()> change;
        bool multitouch;
    };
    // The steps form one sequence and cannot be reordered: going back yields true because Hud lies
    // under Popup at that point. The last step calls the handler directly with null, meaning no
    // current window, and expects the switch to go from on to off.
    const Case cases[] = {
        {[&] { opener.OpenWindow<InventoryWindow>(EOpenWindowType::Default); }, false},
        {[&] { opener.OpenWindow<HudElementWindow>(EOpenWindowType::Default); }, true},
        {[&] { opener.OpenWindow<PopupElementWindow>(EOpenWindowType::Default); }, false},
        {[&] { opener.BackWindow(); }, true},
        {[&] { multitouch.OnWindowChange(nullptr); }, false},
    };
    int step = 0;
    for (const Case& c : cases) {
        c.change();
        Frames();
        EXPECT_EQ(input->MultiTouchEnabled(), c.multitouch) << "step " << step;
        ++step;
    }
}

} // namespace

} // namespace WindowOpenerTest
