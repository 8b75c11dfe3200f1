// The world map's main window and its icon layer: the rows in table order, the window opened as the
// scene's main window at start, and the "MapIcon" element over the icon view's rectangle that the
// location markers are placed under.

#include "world/map/ui/MapWindow.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "world/map/ui/MapIconsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Map::Ui::MapIconsPanel;
using Map::Ui::MapIconsPanelView;
using Map::Ui::MapWindow;

TEST(MapWindowRows, TheTenPanelsInTableOrderOnlyTheIconLayerBuiltSoFar) {
    const std::vector<std::string_view> expected{
        "MapIconsPanel",    "WorldCanvasPanel", "MapTouchPanel",     "TopBorderPanel",       "TopLabelPanel",
        "HudTrackingPanel", "CurrencyPanel",    "OptionButtonPanel", "TutorialMessagePanel", "DownloadButtonPanel"};
    std::vector<std::string_view> panels;
    for (const Map::Ui::MapPanelRow& row : MapWindow::Rows()) panels.push_back(row.Panel);
    EXPECT_EQ(panels, expected);
    // The report of the rows still skipped: a list that shrinks as the panels arrive.
    const std::vector<std::string_view> missing(expected.begin() + 1, expected.end());
    EXPECT_EQ(MapWindow::MissingPanels(), missing);
}

// The map scene's windows as its container binds them: the icon layer's view from its registered
// template, the window, and the scene's window start-up.
class MapWindowScene : public ::testing::Test {
protected:
    MapWindowScene() {
        Map::Ui::RegisterMapPanels(scene.engine.assets, scene.tweens, scene.scheduler);
        scene.BindPanel<MapIconsPanel>(std::string(Map::Ui::MapIconsPanelAddress));
        scene.container.Bind<MapWindow>();
        Tarvesk::Windows::WindowsInitializer(controller, scene.container.ResolveAll<Tarvesk::Windows::IWindow>(),
                                             scene.container, scene.dudero)
            .Initialize();
    }

    // The scene's start: prebuild, then the main window's opener, then a few frames.
    void Start() {
        Tarvesk::Windows::PrebuildWindowsInitializer(controller,
                                                     scene.container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>())
            .Initialize();
        Tarvesk::Windows::MapMainWindowOpener(controller, scene.container.Resolve<Tarvesk::Windows::IMainWindow>())
            .Initialize();
        scene.Frames(5);
    }

    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    MapIconsPanel& Icons() { return scene.container.Resolve<MapIconsPanel>(); }

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
};

TEST_F(MapWindowScene, OpensAtStartAsTheMainWindowWithItsIconLayerUnderRootMap) {
    Start();
    auto& window = scene.container.Resolve<MapWindow>();
    EXPECT_EQ(controller.MainWindow(), &window);
    ASSERT_FALSE(controller.Stack().empty());
    EXPECT_EQ(controller.Stack().back(), &window);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.Builders(), (std::vector<Tarvesk::Windows::IPanelBuilder*>{&Icons()}));

    DuderoEntity* root = Find("Root.Map");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->uiType().Value, Ecs::Duderos::EUiType::Window);
    DuderoEntity* layer = Find("Root.Map.MapIcon");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->uiType().Value, Ecs::Duderos::EUiType::Panel);
    EXPECT_EQ(Icons().ElementFullName(), "Root.Map.MapIcon");
    // The markers are parented under the view's own rectangle.
    auto* view = Icons().GetView<MapIconsPanelView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(layer->hasRectTransform());
    EXPECT_EQ(layer->rectTransform().Reference.Get(), view->Owner().GetBehaviour<Platform::Ui::RectTransform>());
    EXPECT_EQ(scene.capture.Count(Platform::ELogLevel::Error) + scene.capture.Count(Platform::ELogLevel::Exception),
              0u);
}

TEST_F(MapWindowScene, TheIconLayerIsBuiltOnceAndAgainOnlyOnceItsElementIsGone) {
    Start();
    DuderoEntity* window = Find("Root.Map");
    DuderoEntity* layer = Find("Root.Map.MapIcon");
    ASSERT_NE(layer, nullptr);
    // Asked again, even under another parent, it hands back the element it remembers.
    EXPECT_EQ(Icons().BuildHierarchy(scene.dudero, window), layer);
    EXPECT_EQ(Icons().BuildHierarchy(scene.dudero, nullptr), layer);

    layer->Destroy();
    ASSERT_EQ(Find("Root.Map.MapIcon"), nullptr);
    DuderoEntity* again = Icons().BuildHierarchy(scene.dudero, window);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name().Value, "Root.Map.MapIcon");
    EXPECT_EQ(Find("Root.Map.MapIcon"), again);
}

TEST_F(MapWindowScene, TheIconLayerRefusesToBuildWithoutAParentOrBeforeItsViewIsLoaded) {
    DuderoEntity* root = scene.hierarchy.Root();
    ASSERT_NE(root, nullptr);
    // Not loaded yet: nothing is made, and nothing holds the name.
    EXPECT_THROW(Icons().BuildHierarchy(scene.dudero, root), Platform::Exception);
    EXPECT_EQ(Find("Root.MapIcon"), nullptr);
    EXPECT_TRUE(Icons().ElementFullName().empty());

    Platform::Tasks::Task<> load = Icons().LoadPanel();
    scene.Run(load);
    ASSERT_TRUE(load.IsDone());
    EXPECT_THROW(Icons().BuildHierarchy(scene.dudero, nullptr), Platform::Exception);
    EXPECT_TRUE(Icons().ElementFullName().empty());
}

} // namespace
