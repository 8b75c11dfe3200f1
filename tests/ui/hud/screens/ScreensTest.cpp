// The windows that replace the play screen for a moment: the black cover-up of an action and the
// movie mode's bars and held signals, on the scene's window stack.

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/settings/pause/PauseController.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MovieModePanel.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tarvesk::Windows::EOpenWindowType;

// The tests open and close windows through the opener, move the scene forward in 0.01 s frames,
// and then read the top window's name, the panel views and a few counters. The fixture registers
// builders for both panel views, binds panels and windows in the scene's container, and opens the
// main window before the test body runs. The builders leave plain pointers to the views in the
// fixture, and the helpers read alpha and bar height through them. Cover-up actions add to a
// counter, while signals that get through land in one vector in order of arrival.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    // The reference comes from the owning object, so the behaviour must already be attached to
    // one.
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Writes the text of the key it is given into its label, as the chosen language has it.
class TextWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    // The map is held by reference: it must outlive the writer, and a text added to it later is
    // still found.
    TextWriter(Platform::Ui::Label& label, const std::map<std::string, std::string>& texts)
        : _label(RefTo(label)), _texts(texts) {}
    void Refresh() override {}
    // The first argument is dropped. With one argument left, the call picks the string_view
    // overload below, where both other setters end up as well.
    void Set(std::string, std::string key) override { SetKey(key); }
    void SetKey(std::string_view, std::string_view key) override { SetKey(key); }
    void SetKey(std::string_view domainKey) override {
        // The view is copied into a string because a map with the default comparison can't be
        // searched by string_view. A key without an entry is shown as the key itself, so a missing
        // text is easy to spot in a failed check.
        const auto found = _texts.find(std::string(domainKey));
        if (Platform::Ui::Label* label = _label.Get())
            label->Text(found != _texts.end() ? found->second : std::string(domainKey));
    }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
    const std::map<std::string, std::string>& _texts;
};

class TextWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    // The label is dereferenced unchecked, so the object must carry a Label by the time this runs.
    // The fixture's builder therefore adds the label before the localization behaviour. Both
    // strings are ignored.
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        return std::make_shared<TextWriter>(*component.Owner().GetBehaviour<Platform::Ui::Label>(), texts);
    }
    std::map<std::string, std::string> texts;
};

// The stack's bottom window in these tests. Its name is what Top() gives once everything above it
// has closed.
class MainWindow final : public Tarvesk::Windows::StandInWindow<>, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    MainWindow() : StandInWindow("Hud") {}
};

class OtherWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    OtherWindow() : StandInWindow("Inventory") {}
};

// The number tells the signals apart, so their order can be checked as well as their arrival.
struct Held {
    int Value = 0;
};

// A play scene's stack with the main window shown, the full-screen windows registered and their
// panels' views built as their assets build them.
class Screens : public ::testing::Test {
protected:
    // The order counts here: templates, then bindings, then the initializer that gathers the bound
    // windows, and only then the first open. The builders can run after this constructor has
    // returned, so tweens and scheduler must stay references to the scene's members; local copies
    // captured by reference would dangle.
    Screens() {
        writers.texts["Ui.CoverUp.Sleep"] = "Sleeping...";
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        scene.engine.assets.RegisterTemplate("Ui/MovieModePanel", [&, this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::MovieModePanelView>(tweens, scheduler);
            view._up = RefTo(object.CreateChild("Up").AddBehaviour<Platform::Ui::RectTransform>());
            view._down = RefTo(object.CreateChild("Down").AddBehaviour<Platform::Ui::RectTransform>());
            // The pointer is null until this builder has run, so UpperBar() and LowerBar() may be
            // called only after the panel's view exists.
            movieView = &view;
        });
        scene.engine.assets.RegisterTemplate("Ui/BlackFadePanel", [&, this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::BlackFadePanelView>(tweens, scheduler);
            view.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
            Platform::Engine::SceneObject& text = object.CreateChild("Text");
            text.AddBehaviour<Platform::Ui::RectTransform>();
            // The label is added ahead of the localization behaviour because TextWriters::Create
            // looks it up on the same object.
            label = &text.AddBehaviour<Platform::Ui::Label>();
            auto& localized = text.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
            localized.Construct(writers);
            view.Text = RefTo(localized);
            fadeView = &view;
        });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.Bind<Ui::Dead::SignalAccumulator>();
        scene.BindPanel<Ui::Hud::MovieModePanel>("Ui/MovieModePanel");
        scene.BindPanel<Ui::Hud::BlackFadePanel>("Ui/BlackFadePanel");
        container.Bind<MainWindow>();
        container.Bind<OtherWindow>();
        container.Bind<Ui::MovieModeWindow>();
        container.Bind<Ui::MovieModeNonPauseWindow>();
        container.Bind<Ui::BlackFadeWindow>();
        // ResolveAll can hand over only what is bound by now, so a new window type has to be bound
        // above this statement.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        // Subscribed before the first open, so that the pause controller hears of the main window
        // too and doesn't start with the second one.
        controller.SubscribeWindowChange([this](Tarvesk::Windows::IWindow* window) { pause.OnWindowChange(window); });
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
        Bus().DeclareSignal<Held>();
        Bus().Subscribe<Held>([this](const Held& signal) { heard.push_back(signal.Value); });
    }

    // Runs the transition and turns a faulted task into an exception. Without this, a failed
    // opening in the constructor would go unnoticed and show up later as a puzzling wrong window.
    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    // Seconds of frames (a frame is 0.01 s).
    void Seconds(double seconds) { scene.Frames(static_cast<int>(seconds * 100.0 + 0.5)); }

    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    Platform::Di::SignalBus& Bus() { return scene.container.Bus(); }
    Ui::Dead::SignalAccumulator& Accumulator() { return scene.container.Resolve<Ui::Dead::SignalAccumulator>(); }
    Ui::Hud::BlackFadePanel& Fade() { return scene.container.Resolve<Ui::Hud::BlackFadePanel>(); }
    // The top of the stack is its last element. An empty stack gives an empty name, so a
    // comparison fails cleanly where back() would be undefined.
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }
    // Needs the fade view to have been built; before that fadeView is null.
    float Alpha() const { return fadeView->Group.Get()->Alpha(); }
    float UpperBar() const { return movieView->_up.Get()->Owner().LocalScale().y; }
    float LowerBar() const { return movieView->_down.Get()->Owner().LocalScale().y; }

    // A cover-up request as the features post it.
    DeferredMessageEntity& CoverUp(const std::string& textKey, bool isCloseWindow, int* counter = nullptr) {
        // The entity belongs to the deferred context, so the returned reference stays usable after
        // this call.
        DeferredMessageEntity& message = *deferred.CreateEntity();
        int& count = counter != nullptr ? *counter : actions;
        // The action keeps a reference to the counter, not a copy. A counter passed in by a test
        // must therefore live as long as the action can still run.
        message.AddCoverUpActionData([&count] { ++count; }, textKey, isCloseWindow, false);
        return message;
    }
    void OpenCoverUp(DeferredMessageEntity& message) {
        Opener().OpenWindow<Ui::BlackFadeWindow, DeferredMessageEntity*>(&message, EOpenWindowType::Default);
    }

    // Declared ahead of the scene and so destroyed after it: the scene's localization behaviours
    // and their writers refer to this object and its map.
    TextWriters writers;
    GameContext game;
    GameSettings::PauseController pause{game};
    DeferredMessageContext deferred;
    Support::Windows::PanelScene scene{0.01};
    // Must follow the scene, whose scheduler it takes while being constructed.
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Ui::Hud::MovieModePanelView* movieView = nullptr;
    Ui::Hud::BlackFadePanelView* fadeView = nullptr;
    Platform::Ui::Label* label = nullptr;
    int actions = 0;
    std::vector<int> heard;
};

// Calls the panel directly, without a window, so the exception reaches the test itself. It is
// caught by hand because the message is checked too. The failed call must leave neither an entity
// nor a callback behind.
TEST_F(Screens, ACoverUpWithoutItsDataFails) {
    DeferredMessageEntity& message = *deferred.CreateEntity();
    try {
        Fade().Open(message);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Inconsistent data! 'CoverUpActionData' expected");
    }
    EXPECT_FALSE(Fade().HasCallback());
    EXPECT_EQ(Fade().Entity(), nullptr);
}

// One timeline serves all rows: fully black by 0.55 s, no action yet at 1.45 s, action done by
// 1.55 s, and by 2.5 s either closed or still black, depending on the flag.
TEST_F(Screens, ACoverUpGoesBlackActsAfterASecondAndAHalfAndClosesOnlyWithItsFlag) {
    const struct {
        const char* name;
        std::string textKey;
        bool isCloseWindow;
        bool textShown;
        std::string text;
    } cases[] = {
        {"plain, closing", "", true, false, ""},
        {"with text, closing", "Ui.CoverUp.Sleep", true, true, "Sleeping..."},
        {"with text, staying", "Ui.CoverUp.Sleep", false, true, "Sleeping..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the count of the previous row has to be cleared.
        actions = 0;
        DeferredMessageEntity& message = CoverUp(c.textKey, c.isCloseWindow);
        OpenCoverUp(message);
        Seconds(0.05);
        ASSERT_EQ(Top(), "BlackFade");
        // The whole text object is switched on or off, so the label's content is compared only
        // where it is shown.
        EXPECT_EQ(label->Owner().ActiveSelf(), c.textShown);
        if (c.textShown) {
            EXPECT_EQ(label->Text(), c.text);
        }
        // 0.05 + 0.5 = 0.55 s since the request.
        Seconds(0.5);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        Seconds(0.9); // 1.45 s in
        EXPECT_EQ(actions, 0);
        Seconds(0.1);
        EXPECT_EQ(actions, 1);
        // Running the action doesn't complete the request; completion comes with the hide.
        EXPECT_FALSE(message.isComplete());
        Seconds(0.95); // 2.5 s in
        EXPECT_EQ(Top(), c.isCloseWindow ? "Hud" : "BlackFade");
        EXPECT_FLOAT_EQ(Alpha(), c.isCloseWindow ? 0.0f : 1.0f);
        EXPECT_EQ(message.isComplete(), c.isCloseWindow);
        if (!c.isCloseWindow) {
            // It stays black until another window is opened; that hide completes the request.
            Seconds(3.0);
            EXPECT_EQ(Top(), "BlackFade");
            Opener().OpenWindow<OtherWindow>(EOpenWindowType::Default);
            Seconds(0.1);
            EXPECT_EQ(Top(), "Inventory");
            EXPECT_TRUE(message.isComplete());
            // Returns to the main window, which the last check of the row expects and from which a
            // further row would have to start.
            Opener().RootWindow();
            Seconds(0.1);
        }
        // Closing by the flag and being replaced by another window must both leave the panel
        // empty, and the action must have run once, not again on the hide.
        EXPECT_FALSE(Fade().HasCallback());
        EXPECT_EQ(Fade().Entity(), nullptr);
        EXPECT_EQ(actions, 1);
        ASSERT_EQ(Top(), "Hud");
    }
}

// Hidden at 0.6 s, well before the action is due at a second and a half. The request still counts
// as complete, so whoever waits for it isn't stuck, but its action is lost.
TEST_F(Screens, ACoverUpHiddenBeforeItsActionSkipsTheForgottenAction) {
    DeferredMessageEntity& message = CoverUp("", false);
    OpenCoverUp(message);
    Seconds(0.6);
    Opener().OpenWindow<OtherWindow>(EOpenWindowType::Default);
    Seconds(0.1);
    ASSERT_EQ(Top(), "Inventory");
    EXPECT_FALSE(Fade().HasCallback());
    EXPECT_TRUE(message.isComplete());
    // Takes the clock to 2.7 s, past the time of both the action and a closing, so a step left
    // running would show in the count or in the top window.
    Seconds(2.0);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Top(), "Inventory");
}

// Two counters tell whose action ran. The second request opens 0.7 s after the first, so their due
// times are far enough apart to check separately.
TEST_F(Screens, ANewCoverUpStopsTheStepsOfTheOneHiddenBeforeIt) {
    int first = 0;
    int second = 0;
    OpenCoverUp(CoverUp("", false, &first));
    Seconds(0.6);
    Opener().OpenWindow<OtherWindow>(EOpenWindowType::Default);
    Seconds(0.1);
    OpenCoverUp(CoverUp("", false, &second));
    Seconds(0.1);
    ASSERT_EQ(Top(), "BlackFade");
    // 0.6 + 0.1 + 0.1 + 1.3 = 2.1 s after the first opening but only 1.4 s after the second: the
    // first action would be overdue, the second isn't due yet.
    Seconds(1.3); // the first one's action would have been due here
    EXPECT_EQ(first + second, 0);
    // Now 1.6 s after the second opening, so its own action has run.
    Seconds(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Seconds(2.0);
    EXPECT_EQ(second, 1);
}

// Firing during movie mode must not reach the subscriber. The hide lets the signals out oldest
// first.
TEST_F(Screens, SignalsHeldInMovieModeComeOutInOrderWhenItHides) {
    Opener().OpenWindow<Ui::MovieModeWindow>(EOpenWindowType::Default);
    Seconds(0.02);
    ASSERT_EQ(Top(), "MovieMode");
    Accumulator().Fire(Held{1});
    Accumulator().Fire(Held{2});
    Accumulator().Fire(Held{3});
    EXPECT_TRUE(heard.empty());
    Opener().BackWindow();
    // Two frames are enough: the signals don't wait for the bars, which take far longer to shrink
    // away.
    Seconds(0.02);
    EXPECT_EQ(Top(), "Hud");
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    // Checked without running a frame, so after the hide a signal must pass straight through.
    Accumulator().Fire(Held{4});
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 4}));
}

// The limits follow from the curves. Half way, an out-sine stands at sin(45°), about 0.71, which
// lies between 0.6 and 0.85. An in-sine has covered only 1 - cos(45°), about 0.29, so a shrinking
// bar still has about 0.71 of its height. A linear move would be near 0.5 and fail both ways.
TEST_F(Screens, TheBarsGrowInEasingOutAndShrinkAwayEasingIn) {
    Opener().OpenWindow<Ui::MovieModeWindow>(EOpenWindowType::Default);
    Seconds(0.02);
    ASSERT_TRUE(movieView->IsActive());
    EXPECT_LT(UpperBar(), 0.3f);
    Seconds(0.11); // about half way: an out-sine is well past half
    EXPECT_GT(UpperBar(), 0.6f);
    EXPECT_LT(UpperBar(), 0.85f);
    EXPECT_FLOAT_EQ(UpperBar(), LowerBar());
    Seconds(0.2);
    EXPECT_FLOAT_EQ(UpperBar(), 1.0f);
    EXPECT_FLOAT_EQ(LowerBar(), 1.0f);

    Opener().BackWindow();
    Seconds(0.13); // about half way: an in-sine has hardly begun
    EXPECT_GT(LowerBar(), 0.6f);
    // The view has to stay active while the bars shrink, or they would vanish at once; it is
    // switched off only after they have gone.
    EXPECT_TRUE(movieView->IsActive());
    Seconds(0.2);
    EXPECT_FLOAT_EQ(LowerBar(), 0.0f);
    EXPECT_FALSE(movieView->IsActive());
}

// The second opening comes 0.05 s into the hide. The end of that hide must not switch off the view
// that is now in use again, and the half second afterwards is long enough for it to have tried.
TEST_F(Screens, MovieModeShownAgainWhileItsBarsLeaveStaysShown) {
    Opener().OpenWindow<Ui::MovieModeWindow>(EOpenWindowType::Default);
    Seconds(0.4);
    Opener().BackWindow();
    Seconds(0.05);
    Opener().OpenWindow<Ui::MovieModeWindow>(EOpenWindowType::Default);
    Seconds(0.5);
    EXPECT_EQ(Top(), "MovieMode");
    EXPECT_TRUE(movieView->IsActive());
    EXPECT_FLOAT_EQ(LowerBar(), 1.0f);
}

// The two windows are opened in turn from the main window, so the differing pause flag comes from
// the window type and not from the panel they share.
TEST_F(Screens, TheNonPauseMovieModeLetsTheCreaturesAct) {
    ASSERT_FALSE(game.isNpcPaused());
    Opener().OpenWindow<Ui::MovieModeNonPauseWindow>(EOpenWindowType::Default);
    Seconds(0.05);
    ASSERT_EQ(Top(), "MovieModeNonPause");
    EXPECT_FALSE(game.isNpcPaused());
    // Both share the one panel: the bars are out and the signals held.
    EXPECT_TRUE(movieView->IsActive());
    // A disabled accumulator is one that holds its signals back.
    EXPECT_FALSE(Accumulator().IsEnabled());
    Opener().BackWindow();
    Seconds(0.05);
    Opener().OpenWindow<Ui::MovieModeWindow>(EOpenWindowType::Default);
    Seconds(0.05);
    ASSERT_EQ(Top(), "MovieMode");
    EXPECT_TRUE(game.isNpcPaused());
}

} // namespace
