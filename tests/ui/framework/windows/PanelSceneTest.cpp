// A scene with a canvas provider, through its window stack: the heads-up display, then a window of
// two animated panels over it, back, and the same window again. Panels load once; every show and
// hide waits its fade or animation on the headless clock of 10 ms frames.

#include "support/ui/framework/windows/PanelScene.h"
#include "platform/ui/Canvas.h"
#include "support/ui/framework/windows/RecordingPanels.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace PanelSceneTest {
namespace {

using namespace Support::Windows;
using Platform::Tasks::Task;
using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::WindowArgument;
using Ui::WindowTypeKey;

// The scene's main window: a title panel that fades in.
class HudWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    explicit HudWindow(CallRecorder& log) : _log(log) {}
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<TitlePanel>(); }
    void Open() override { _log.Write("Hud.Open"); }

private:
    CallRecorder& _log;
    std::string _name = "Hud";
};

// Two animated panels: the stash opens in 0.2 s, the currency in 0.3 s; both close backwards.
class InventoryWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    explicit InventoryWindow(CallRecorder& log) : _log(log) {}
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {
        AddController<StashPanel>();
        AddController<CurrencyPanel>();
    }
    void Open() override { _log.Write("Inventory.Open"); }

private:
    CallRecorder& _log;
    std::string _name = "Inventory";
};

class PanelSceneTest : public ::testing::Test {
protected:
    PanelSceneTest() {
        scene.AddViewTemplate("Ui/Title", "TitleView", ViewShape::Faded());
        scene.AddViewTemplate("Ui/Stash", "StashView", ViewShape::AnimatedBy({0.2f}));
        scene.AddViewTemplate("Ui/Currency", "CurrencyView", ViewShape::AnimatedBy({0.1f, 0.3f}));
        scene.BindPanel<TitlePanel>("Ui/Title");
        scene.BindPanel<StashPanel>("Ui/Stash");
        scene.BindPanel<CurrencyPanel>("Ui/Currency");
        scene.container.Bind<HudWindow>();
        scene.container.Bind<InventoryWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, scene.container.ResolveAll<Tarvesk::Windows::IWindow>(), scene.container, scene.dudero})
            .Initialize();
    }

    // Runs the transition to its end; gives the frames it took.
    int Transition(Task<> transition) {
        const int frames = scene.Run(transition);
        EXPECT_TRUE(transition.IsDone());
        if (transition.IsFaulted()) ADD_FAILURE() << Platform::Tasks::DescribeException(transition.Exception());
        return frames;
    }
    int Open(WindowTypeKey type) {
        return Transition(controller.OnOpenWindow(type, EOpenWindowType::Default, WindowArgument()));
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(scene.log.lines.begin(), scene.log.lines.end(), line));
    }
    Platform::Engine::SceneObject& ViewObject(const char* name) const {
        for (RecordingView* view : scene.mainCanvas->GetBehavioursInChildren<RecordingView>(true)) {
            if (view->Owner().Name() == name) return view->Owner();
        }
        throw std::runtime_error(std::string("no view ") + name);
    }
    float Alpha(const char* name) const {
        return ViewObject(name).GetBehaviourRef<Platform::Ui::CanvasGroup>()->Alpha();
    }

    PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(PanelSceneTest, OpensAWindowOfAnimatedPanelsOverTheHudGoesBackAndOpensItAgain) {
    controller.SetMainWindow(WindowTypeKey::Of<HudWindow>());
    // One frame to create the title's view, then its 250 ms fade.
    EXPECT_EQ(Open(WindowTypeKey::Of<HudWindow>()), 1 + 25);
    EXPECT_NEAR(Alpha("Ui/Title"), 1.0f, 1e-4f);

    // The hud hides at once (no animation); both inventory views load in one frame, then the
    // longer of the two opens (0.3 s) is waited for.
    EXPECT_EQ(Open(WindowTypeKey::Of<InventoryWindow>()), 1 + 30);
    EXPECT_FALSE(ViewObject("Ui/Title").ActiveSelf());
    EXPECT_TRUE(ViewObject("Ui/Stash").ActiveSelf());
    EXPECT_NEAR(Alpha("Ui/Stash"), 1.0f, 1e-4f);
    EXPECT_NEAR(Alpha("Ui/Currency"), 1.0f, 1e-4f);
    using Ecs::Duderos::DuderoContextExtensions;
    EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, "Root.Inventory.StashPanel"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, "Root.Inventory.CurrencyPanel"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, "Root.Hud.TitlePanel"), nullptr);
    // Drawn in the order the window lists them.
    EXPECT_LT(ViewObject("Ui/Stash").SiblingIndex(), ViewObject("Ui/Currency").SiblingIndex());

    // Back: both panels play their opens backwards (the longer 0.3 s is waited for), their
    // objects go off at the start, then the hud fades in again (250 ms).
    EXPECT_EQ(Transition(controller.OnBack()), 30 + 25);
    EXPECT_FALSE(ViewObject("Ui/Stash").ActiveSelf());
    EXPECT_FALSE(ViewObject("Ui/Currency").ActiveSelf());
    EXPECT_TRUE(ViewObject("Ui/Title").ActiveSelf());
    EXPECT_EQ(controller.Stack().size(), 1u);

    // Again: nothing loads, the views open again.
    EXPECT_EQ(Open(WindowTypeKey::Of<InventoryWindow>()), 30);
    EXPECT_TRUE(ViewObject("Ui/Stash").ActiveSelf());
    EXPECT_TRUE(ViewObject("Ui/Currency").ActiveSelf());
    EXPECT_EQ(scene.engine.assets.Requests().size(), 3u);
    EXPECT_EQ(Count("StashPanel.LoadPanel"), 1);
    EXPECT_EQ(Count("StashPanel.BindViews"), 1);
    EXPECT_EQ(Count("StashPanel.OnShow"), 2);
    EXPECT_EQ(Count("Inventory.Open"), 2);
    EXPECT_EQ(Count("Hud.Open"), 2);
}

} // namespace

} // namespace PanelSceneTest
