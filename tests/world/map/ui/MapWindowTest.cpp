// The world map's main window and its icon layer: the rows in table order, the window opened as the
// scene's main window at start, and the "MapIcon" element over the icon view's rectangle that the
// location markers are placed under.

#include "world/map/ui/MapWindow.h"
#include "core/time/Clock.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "world/map/ui/MapIconsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Map::Ui::MapIconsPanel;
using Map::Ui::MapIconsPanelView;
using Map::Ui::MapWindow;

TEST(MapWindowRows, TheTenPanelsInTableOrderTheIconLayerAndTheQuestColumnBuiltSoFar) {
    const std::vector<std::string_view> expected{
        "MapIconsPanel",    "WorldCanvasPanel", "MapTouchPanel",     "TopBorderPanel",       "TopLabelPanel",
        "HudTrackingPanel", "CurrencyPanel",    "OptionButtonPanel", "TutorialMessagePanel", "DownloadButtonPanel"};
    std::vector<std::string_view> panels;
    for (const Map::Ui::MapPanelRow& row : MapWindow::Rows()) panels.push_back(row.Panel);
    EXPECT_EQ(panels, expected);
    // The report of the rows still skipped: a list that shrinks as the panels arrive.
    const std::vector<std::string_view> missing{"WorldCanvasPanel",     "MapTouchPanel",      "TopBorderPanel",
                                                "TopLabelPanel",        "CurrencyPanel",      "OptionButtonPanel",
                                                "TutorialMessagePanel", "DownloadButtonPanel"};
    EXPECT_EQ(MapWindow::MissingPanels(), missing);
}

// The map scene's windows as its container binds them: the icon layer's view from its registered
// template, the window, and the scene's window start-up.
class MapWindowScene : public ::testing::Test {
protected:
    MapWindowScene() {
        Map::Ui::RegisterMapPanels(scene.engine.assets, scene.tweens, scene.scheduler);
        scene.BindPanel<MapIconsPanel>(std::string(Map::Ui::MapIconsPanelAddress));
        BindQuestColumn();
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

    // The quest column as the map scene binds it: the cards open nothing there.
    void BindQuestColumn() {
        namespace Tracking = Ui::Hud::Tracking;
        for (auto type : {Ui::Styles::ETextType::Orange, Ui::Styles::ETextType::GrayC3C3C3, Ui::Styles::ETextType::Red,
                          Ui::Styles::ETextType::LightGreen})
            style.WindowStyle.LabelStyles.push_back({type, {1.0f, 1.0f, 1.0f, 1.0f}});
        Tracking::RegisterHudTrackingPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        auto& container = scene.container;
        container.BindInstance(quests);
        container.BindInstance(style);
        container.BindInstance<Ecs::IClock>(clock);
        container.Bind<Tracking::HudTrackingPresenter>();
        container.Bind<Tracking::TrackedQuestPanelFactory>();
        container.Bind<Tracking::DeadlineTrackedQuestConditionDrawer>();
        container.Bind<Tracking::DefaultTrackedQuestConditionDrawer>();
        container.Bind<Tracking::DemandTrackedQuestConditionDrawer>();
        container.Bind<Tracking::ResourceTrackedQuestConditionDrawer>();
        container.Bind<Tracking::HudTrackingListener>();
        container.Bind<Tracking::HudTrackingModel>();
        container.Bind<Tracking::TrackedQuestFactory>();
        container.Bind<Tracking::TrackedQuestOnClickListenerStub>();
        scene.BindPanel<Tracking::HudTrackingPanel>(std::string(Tracking::HudTrackingPanelAddress));
    }

    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    MapIconsPanel& Icons() { return scene.container.Resolve<MapIconsPanel>(); }

    ::Contexts contexts;
    Ecs::Quests::QuestContextProvider quests{contexts.quest()};
    Ui::Styles::StyleConfig style;
    Support::Windows::PanelScene scene;
    Ecs::Clock clock{scene.engine.time};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
};

TEST_F(MapWindowScene, OpensAtStartAsTheMainWindowWithItsIconLayerUnderRootMap) {
    Start();
    auto& window = scene.container.Resolve<MapWindow>();
    EXPECT_EQ(controller.MainWindow(), &window);
    ASSERT_FALSE(controller.Stack().empty());
    EXPECT_EQ(controller.Stack().back(), &window);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.Builders(), (std::vector<Tarvesk::Windows::IPanelBuilder*>{
                                     &Icons(), &scene.container.Resolve<Ui::Hud::Tracking::HudTrackingPanel>()}));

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

TEST_F(MapWindowScene, TheQuestColumnShowsTheOnScreenQuestsInTheMapWindow) {
    QuestEntity* quest = contexts.quest().CreateEntity();
    quest->AddQuestId(Ecs::Quests::QuestId(std::string("Q.Road")));
    quest->AddQuestType(Ecs::Quests::EQuestType::Regular);
    quest->isOnScreen(true);
    quest->isActive(true);
    Start();
    DuderoEntity* button = Find("Root.Map.HudTrackingPanel.TrackedQuestPanel0.Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(Find("Root.Map.HudTrackingPanel.TrackedQuestPanel1.Button")->isVisible());

    // A quest that leaves the screen leaves its card once the map has loaded again.
    quest->isOnScreen(false);
    scene.container.Resolve<Ui::Hud::Tracking::HudTrackingListener>().OnLocationLoaded();
    EXPECT_FALSE(button->isVisible());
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
