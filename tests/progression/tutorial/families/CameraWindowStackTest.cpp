// The camera shots on a play scene's own window stack: the movie mode's bars on top during a shot
// in movie mode, and the main window back once it ends; a shot without movie mode leaves the stack
// alone.

#include "InterfaceFamilyWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/screens/MovieModePanel.h"

#include <gtest/gtest.h>

#include <string>

namespace CameraWindowStackTest {
namespace {

using namespace Tests::TutorialFamilies;
using Ecs::Duderos::EPathProcessResult;
using Tarvesk::Windows::EOpenWindowType;

// The handle is asked from the object that owns the behaviour, so the behaviour has to be attached
// to a scene object before this is called.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Each test starts from a stack that holds just the main window: the constructor binds the
// windows, registers them with the controller and opens the main one.
class CameraOnWindowStack : public ::testing::Test, protected InterfaceFamilyWorld {
protected:
    CameraOnWindowStack() {
        // The template path has to match the one given to BindPanel below, since that string is
        // what joins the panel to this view and its two bars.
        scene.engine.assets.RegisterTemplate("Ui/MovieModePanel", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::MovieModePanelView>(scene.tweens, scene.scheduler);
            view._up = RefTo(object.CreateChild("Up").AddBehaviour<Platform::Ui::RectTransform>());
            view._down = RefTo(object.CreateChild("Down").AddBehaviour<Platform::Ui::RectTransform>());
        });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.Bind<Ui::Dead::SignalAccumulator>();
        scene.BindPanel<Ui::Hud::MovieModePanel>("Ui/MovieModePanel");
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<Ui::MovieModeWindow>();
        container.Bind<Ui::MovieModeNonPauseWindow>();
        // The initializer receives the windows through ResolveAll, so the three windows are bound
        // before this call. One bound afterwards would not be in the list it gets.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>());
        scene.Run(controller.OnOpenWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>(),
                                          EOpenWindowType::Default, Tarvesk::Windows::WindowArgument()));
    }

    Tarvesk::Windows::IWindowOpener& Stack() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    // An empty stack gives an empty name, because calling back() on an empty container is
    // undefined. A test then fails on the comparison instead of crashing.
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }

    Support::Windows::PanelScene scene{0.01};
    // Declared after scene because it is built from scene.scheduler: members are constructed in
    // declaration order and destroyed in reverse.
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(CameraOnWindowStack, AMovieModeShotShowsItsBarsAndGivesTheMainWindowBack) {
    // With movie mode on, pauseEnemies picks which window opens. The last row sets pauseEnemies
    // without movie mode and still expects Main, so that flag alone opens nothing.
    const struct {
        const char* name;
        bool isMovieMode;
        bool pauseEnemies;
        std::string during;
    } cases[] = {
        {"movie mode, enemies paused", true, true, "MovieMode"},
        {"movie mode, enemies going on", true, false, "MovieModeNonPause"},
        {"no movie mode", false, true, "Main"},
    };
    // One camera serves all the cases, so each round also depends on the previous Exit having put
    // the stack, the input and the active camera back.
    Camera("Outdoor.GateCamera");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraStep step{structures, Stack(), sceneInput, time};
        step.isMovieMode = c.isMovieMode;
        step.pauseEnemies = c.pauseEnemies;
        step.Enter();
        scene.Frames(100);
        EXPECT_EQ(Top(), c.during);
        EXPECT_FALSE(sceneInput.IsEnabled());
        Seconds(2.6);
        EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
        step.Exit();
        scene.Frames(100);
        EXPECT_EQ(Top(), "Main");
        // The size is checked as well as the top, since a bars window left underneath Main would
        // not show in Top().
        EXPECT_EQ(controller.Stack().size(), 1u);
        EXPECT_TRUE(sceneInput.IsEnabled());
        EXPECT_EQ(structures.activeCameraEntity(), nullptr);
    }
}

TEST_F(CameraOnWindowStack, AShotByTimeShowsTheBarsAndGivesTheMainWindowBack) {
    Camera("Outdoor.FirstCamera");
    // This constructor takes the input before the window stack, the reverse of CameraStep.
    CameraByTimeStep step{structures, sceneInput, Stack(), time};
    step.pauseEnemies = false;
    step.Enter();
    scene.Frames(100);
    EXPECT_EQ(Top(), "MovieModeNonPause");
    EXPECT_FALSE(sceneInput.IsEnabled());
    // Exit comes without any Execute, so closing the bars and returning the input cannot depend on
    // the shot having run its time.
    step.Exit();
    scene.Frames(100);
    EXPECT_EQ(Top(), "Main");
    EXPECT_TRUE(sceneInput.IsEnabled());
}

} // namespace

} // namespace CameraWindowStackTest
