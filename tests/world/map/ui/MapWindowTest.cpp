// The world map's main window, its icon layer and its touch panel: the rows in table order, the
// window opened as the scene's main window at start with its title, the "MapIcon" element over the icon view's
// rectangle that the location markers are placed under, and the touches on the map's surface that
// move the map camera, pinch it, anchor a tap and switch the markers' buttons.

#include "world/map/ui/MapWindow.h"
#include "ui/elements/UiHierarchyBuilder.h"

#include "MapCameraRig.h"
#include "MapHeaderPanels.h"
#include "camera/CameraModel.h"
#include "core/time/Clock.h"
#include "economy/store/ProductAliasTable.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/camera/Camera.h"
#include "platform/core/Exception.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/download/DownloadPanel.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapTouchPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The options window the button asks for by name; the options screen itself sits above the map.
class OptionsWindowStandIn final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    OptionsWindowStandIn() : StandInWindow<>(std::string(Ui::Hud::OptionsWindowName)) {}
};

using Map::Ui::MapIconsPanel;
using Map::Ui::MapIconsPanelView;
using Map::Ui::MapTouchPanel;
using Map::Ui::MapTouchPanelView;
using Map::Ui::MapWindow;
using Platform::Vector2;
using Platform::Vector3;
using Ui::Hud::ETouchState;

TEST(MapWindowRows, TheTenPanelsInTableOrderThoseWhosePanelsExistBuilt) {
    const std::vector<std::string_view> expected{
        "MapIconsPanel",    "WorldCanvasPanel", "MapTouchPanel",     "TopBorderPanel",       "TopLabelPanel",
        "HudTrackingPanel", "CurrencyPanel",    "OptionButtonPanel", "TutorialMessagePanel", "DownloadButtonPanel"};
    std::vector<std::string_view> panels;
    for (const Map::Ui::MapPanelRow& row : MapWindow::Rows()) panels.push_back(row.Panel);
    EXPECT_EQ(panels, expected);
    // Every row's panel is written now: the window skips none.
    EXPECT_TRUE(MapWindow::MissingPanels().empty());
}

// The tutorial line's texts: none.
class NoTexts final : public Zelk::Localization::ILocalizationProvider {
public:
    bool Has(std::string_view) const override { return false; }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    std::string GetId(std::string_view, std::string_view key) const override { return std::string(key); }
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(id));
    }
};

struct IndexedGame : GameContext {
    IndexedGame() { InitializeEntityIndices(); }
};

// The map scene's windows as its container binds them: the icon layer's and the touch panel's views
// from their registered templates, the window, and the scene's window start-up. The map camera looks
// straight down from ten units over 1000 pixels with a 90-degree field: 0.02 units of ground per
// pixel, the screen's centre over the origin.
class MapWindowScene : public ::testing::Test {
protected:
    MapWindowScene() {
        Platform::Engine::SceneObject& lens = scene.engine.host.CreateObject("Main");
        lens.LocalPosition({0.0f, 10.0f, 0.0f});
        lens.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
        auto& main = lens.AddBehaviour<Platform::Cameras::Camera>();
        main.FieldOfView = 90.0f;
        main.PixelWidth = main.PixelHeight = 1000;
        main.IsMain = true;
        camera.model.Initialize();
        GameEntity& lensEntity = *game.CreateEntity();
        lensEntity.isCamera(true);
        lensEntity.AddPosition(Vector3{});
        camera.Bind(scene.container);
        Map::Ui::RegisterMapPanels(scene.engine.assets, scene.tweens, scene.scheduler, scene.engine.loop);
        scene.BindPanel<MapIconsPanel>(std::string(Map::Ui::MapIconsPanelAddress));
        scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::WorldCanvasPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 Ui::Hud::BuildWorldCanvasPanel(object, scene.tweens, scene.scheduler);
                                             });
        scene.container.Bind<Ecs::WorldCanvas::WorldCanvasPanelPresenter>();
        scene.BindPanel<Ecs::WorldCanvas::WorldCanvasPanel>(std::string(Ui::Hud::WorldCanvasPanelAddress));
        BindQuestColumn();
        BindHeader();
        scene.container.Bind<Map::Ui::MapTouchPanelPresenter>();
        BindDownloadButton();
        scene.BindPanel<MapTouchPanel>(std::string(Map::Ui::MapTouchPanelAddress));
        scene.container.Bind<MapWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, scene.container.ResolveAll<Tarvesk::Windows::IWindow>(), scene.container, scene.dudero})
            .Initialize();
    }

    // The container goes first: it disposes the map camera, which the fixture holds.
    ~MapWindowScene() override { scene.EndScene(); }

    // The scene's start: prebuild, then the main window's opener, then a few frames.
    void Start() {
        Tarvesk::Windows::PrebuildWindowsInitializer(
            {controller, scene.container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>()})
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

    // The download button, over the project's Shared context; its press is recorded.
    void BindDownloadButton() {
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Download::DownloadButtonPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Download::BuildDownloadButtonPanelView(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.Bind<OptionsWindowStandIn>();
        container.BindInstance(shared);
        container.Bind<Ui::Download::DownloadButtonPresenter>();
        container.Bind<Ui::Download::DownloadButtonModel>();
        scene.BindPanel<Ui::Download::DownloadButtonPanel>(std::string(Ui::Download::DownloadButtonPanelAddress));
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Hud::TutorialMessagePanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Hud::BuildTutorialMessagePanel(object, scene.tweens, scene.scheduler);
            });
        container.BindInstance<Zelk::Localization::ILocalizationProvider>(noTexts);
        container.Bind<Ui::Hints::TutorialMessagePanelPresenter>();
        scene.BindPanel<Ui::Hints::TutorialMessagePanel>(std::string(Ui::Hud::TutorialMessagePanelAddress));
    }

    // The top border, the title and the currencies, over stand-ins for what they read.
    void BindHeader() {
        auto& container = scene.container;
        container.BindInstance<Trade::IInventory>(inventory);
        container.BindInstance<Zelk::Localization::ILocalization>(localization);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Ui::IShopOpener>(shop);
        aliases.Entries.push_back({});
        aliases.Entries.back().Alias = Trade::ProductAliasId("Map.Movement");
        aliases.Entries.back().Product = Trade::ProductId("Map.Movement.Energy");
        container.BindInstance<TradeImplementation::IProductAliasController>(aliases);
        headers.Bind(scene);
    }

    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    MapIconsPanel& Icons() { return scene.container.Resolve<MapIconsPanel>(); }
    MapTouchPanel& Touch() { return scene.container.Resolve<MapTouchPanel>(); }
    Vector3 CameraPosition() { return game.cameraEntity()->position().Vector; }

    ::Contexts contexts;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    ::Shared::SharedContextProvider shared{contexts.shared()};
    Support::Windows::RecordingWindowOpener opener;
    NoTexts noTexts;
    Ui::Styles::StyleConfig style;
    Support::Windows::PanelScene scene;
    Ecs::Clock clock{scene.engine.time};
    IndexedGame game;
    Behaviours::HeadlessInput input;
    Behaviours::CameraModel cameras{{scene.engine.host, scene.engine.time, input}};
    Support::MapUi::MapCameraRig camera{game, cameras, scene.engine.time};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    CommonPanels::FakeInventory inventory;
    CommonPanels::FakeLocalization localization;
    CommonPanels::FakeIcons icons;
    CommonPanels::RecordingShopOpener shop;
    TradeImplementation::ProductAliasTable aliases;
    MapTests::MapHeaderPanels headers;
};

TEST_F(MapWindowScene, OpensAtStartAsTheMainWindowWithItsIconLayerUnderRootMap) {
    Start();
    auto& window = scene.container.Resolve<MapWindow>();
    EXPECT_EQ(controller.MainWindow(), &window);
    ASSERT_FALSE(controller.Stack().empty());
    EXPECT_EQ(controller.Stack().back(), &window);
    EXPECT_TRUE(window.IsVisible());
    auto& resolve = scene.container;
    EXPECT_EQ(window.Builders(),
              (std::vector<Tarvesk::Windows::IPanelBuilder*>{
                  &Icons(), &resolve.Resolve<Ecs::WorldCanvas::WorldCanvasPanel>(), &Touch(),
                  &resolve.Resolve<Ui::Hud::TopBorderPanel>(), &resolve.Resolve<Ui::Hud::TopLabelPanel>(),
                  &resolve.Resolve<Ui::Hud::Tracking::HudTrackingPanel>(), &resolve.Resolve<Ui::Hud::CurrencyPanel>(),
                  &resolve.Resolve<Ui::Hud::OptionButtonPanel>(), &resolve.Resolve<Ui::Hints::TutorialMessagePanel>(),
                  &resolve.Resolve<Ui::Download::DownloadButtonPanel>()}));
    ASSERT_NE(Find("Root.Map.TutorialMessagePanel"), nullptr);
    // Opening titles the screen.
    auto& title = resolve.Resolve<Ui::Hud::TopLabelPanelPresenter>();
    EXPECT_EQ(title.Icon.Value(), MapWindow::TopIcon);
    EXPECT_EQ(title.LocalizationKey.Value(), MapWindow::TopKey);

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

// The map's points stand on the world canvas: once the window has built its panels, the scene's
// presenter holds the view's three layer parents in layer order.
TEST_F(MapWindowScene, TheWorldCanvasLayersReachThePresenterWhenTheWindowBuilds) {
    auto& presenter = scene.container.Resolve<Ecs::WorldCanvas::WorldCanvasPanelPresenter>();
    EXPECT_TRUE(presenter.Layers.Value().empty());
    Start();
    const Ecs::WorldCanvas::LayerParents& layers = presenter.Layers.Value();
    ASSERT_EQ(layers.size(), 3u);
    const char* names[] = {"First", "Second", "Third"};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ASSERT_NE(layers[i].Get(), nullptr) << names[i];
        EXPECT_EQ(layers[i].Get()->Name(), names[i]);
    }
    auto* view =
        scene.container.Resolve<Ecs::WorldCanvas::WorldCanvasPanel>().GetView<Ecs::WorldCanvas::WorldCanvasPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(layers[static_cast<int>(Ecs::WorldCanvas::ELayer::Third)]->Parent(), &view->Owner());
    ASSERT_NE(Find("Root.Map.WorldCanvasPanel"), nullptr);
}

TEST_F(MapWindowScene, TheDownloadButtonStandsInTheMapWindowAndOpensTheDownloadWindow) {
    Start();
    DuderoEntity* button = Find("Root.Map.DownloadButton.Button");
    ASSERT_NE(button, nullptr);
    for (const auto& subscriber : button->onClickedSubscribers().List) subscriber(*button);
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Download::DownloadWindow>());
}

// The options button's element is the short one, without a rectangle of its own; a tap on the
// toolkit's button opens the options window, and a disposed panel no longer does.
TEST_F(MapWindowScene, TheOptionButtonStandsInTheMapWindowAndOpensTheOptionsWindow) {
    Start();
    DuderoEntity* element = Find("Root.Map.OptionButtonPanel");
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->hasRectTransform());
    auto& panel = scene.container.Resolve<Ui::Hud::OptionButtonPanel>();
    auto* view = panel.GetView<Ui::Hud::OptionButtonPanelView>();
    ASSERT_NE(view, nullptr);
    view->OptionButton->Click();
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<OptionsWindowStandIn>());
    EXPECT_EQ(opener.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    EXPECT_TRUE(opener.requests[0].argumentType.empty());

    panel.Dispose();
    view->OptionButton->Click();
    EXPECT_EQ(opener.requests.size(), 1u);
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

// The touches on the map's surface, as the surface hands them over at the next frame.
class MapTouches : public MapWindowScene {
protected:
    MapTouches() { Start(); }

    void Send(ETouchState state, int finger, Vector2 position, Vector2 delta = {}) {
        auto* view = Touch().GetView<MapTouchPanelView>();
        ASSERT_NE(view, nullptr);
        Ui::Controls::DragBehaviour* surface = view->Drag.Get();
        ASSERT_NE(surface, nullptr);
        Platform::Ui::PointerEventData data;
        data.pointerId = finger;
        data.position = position;
        data.delta = delta;
        switch (state) {
        case ETouchState::Released:
            surface->OnPointerUp(data);
            break;
        case ETouchState::Pressed:
            surface->OnPointerDown(data);
            break;
        case ETouchState::Click:
            surface->OnPointerClick(data);
            break;
        case ETouchState::BeginDrag:
            surface->OnBeginDrag(data);
            break;
        case ETouchState::Drag:
            surface->OnDrag(data);
            break;
        case ETouchState::EndDrag:
            surface->OnEndDrag(data);
            break;
        case ETouchState::Exit:
            FAIL() << "the surface records no exit";
        }
        scene.Frames(1);
    }

    // One finger pressed at the centre and dragged right by 100 pixels, then lifted: the surface
    // reports the lift, the click and the drag's end, in that order.
    void DragRight() {
        Send(ETouchState::Pressed, 0, {500.0f, 500.0f});
        Send(ETouchState::BeginDrag, 0, {500.0f, 500.0f});
        Send(ETouchState::Drag, 0, {600.0f, 500.0f}, {100.0f, 0.0f});
        Send(ETouchState::Released, 0, {600.0f, 500.0f});
        Send(ETouchState::Click, 0, {600.0f, 500.0f});
        Send(ETouchState::EndDrag, 0, {600.0f, 500.0f});
    }

    GameEntity& Zoom(float height) {
        GameEntity& zoom = *game.CreateEntity();
        zoom.AddName(Ecs::Building::Ui::BuildingCameraModel::Zoom);
        zoom.AddPosition(Vector3{0.0f, height, height / -2.0f});
        zoom.AddRadius(-2.0f);
        return zoom;
    }

    const std::vector<bool>& Interactable() const { return camera.elements.calls; }
};

TEST_F(MapTouches, TheWindowBuildsTheTouchElementOnceAndShowsThePanel) {
    DuderoEntity* element = Find("Root.Map.MapTouchPanel");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Panel);
    EXPECT_EQ(Touch().BuildHierarchy(scene.dudero, Find("Root.Map")), element);
    EXPECT_TRUE(scene.container.Resolve<Map::Ui::MapTouchPanelPresenter>().IsActive->Value());
}

TEST_F(MapTouches, ADragMovesTheCameraAgainstTheFingerAndSwitchesTheMarkersOffUntilTheFingerLifts) {
    Send(ETouchState::Pressed, 0, {500.0f, 500.0f});
    Send(ETouchState::BeginDrag, 0, {500.0f, 500.0f});
    Send(ETouchState::Drag, 0, {600.0f, 500.0f}, {100.0f, 0.0f});
    // 100 pixels to the right drag the ground with the finger: the camera goes 2 units left.
    EXPECT_NEAR(CameraPosition().x, -2.0f, 1e-3f);
    EXPECT_NEAR(CameraPosition().z, 0.0f, 1e-3f);
    EXPECT_TRUE(Touch().IsDragging());
    EXPECT_EQ(Interactable(), std::vector<bool>{false});
    EXPECT_EQ(camera.touches.Count(), 1);

    // Lifting the last finger frees the markers; the click that closes the drag anchors nothing.
    Send(ETouchState::Released, 0, {600.0f, 500.0f});
    EXPECT_EQ(camera.touches.Count(), 0);
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, true}));
    Send(ETouchState::Click, 0, {600.0f, 500.0f});
    EXPECT_TRUE(camera.touches.anchors.empty());
    EXPECT_FALSE(Touch().IsDragging());
    Send(ETouchState::EndDrag, 0, {600.0f, 500.0f});
    EXPECT_FALSE(Touch().IsDragging());
    EXPECT_TRUE(camera.model.IsCoasting());
}

TEST_F(MapTouches, TheClickThatEndsADragOnlyEndsItAndThenAPlainTapAnchors) {
    Send(ETouchState::BeginDrag, 0, {500.0f, 500.0f});
    ASSERT_TRUE(Touch().IsDragging());
    // The surface may report the click before the drag's end: it clears the drag and anchors nothing.
    Send(ETouchState::Click, 0, {500.0f, 500.0f});
    EXPECT_FALSE(Touch().IsDragging());
    EXPECT_TRUE(camera.touches.anchors.empty());

    Send(ETouchState::Pressed, 3, {250.0f, 700.0f});
    Send(ETouchState::Click, 3, {250.0f, 700.0f});
    ASSERT_EQ(camera.touches.anchors.size(), 1u);
    EXPECT_EQ(camera.touches.anchors[0].Finger, 3);
    EXPECT_EQ(camera.touches.anchors[0].Position, (Vector2{250.0f, 700.0f}));
}

TEST_F(MapTouches, ATwoFingerPinchZoomsAndReleasingOneFingerKeepsTheMarkersOff) {
    GameEntity& zoom = Zoom(40.0f);
    Send(ETouchState::BeginDrag, 0, {400.0f, 500.0f});
    Send(ETouchState::Drag, 0, {400.0f, 500.0f});
    // The second finger spreads 100 pixels away from the first: the view closes in by 100 x 0.05.
    Send(ETouchState::Drag, 1, {700.0f, 500.0f}, {100.0f, 0.0f});
    EXPECT_FLOAT_EQ(zoom.position().Vector.y, 35.0f);
    EXPECT_EQ(camera.touches.Count(), 2);

    Send(ETouchState::Released, 1, {700.0f, 500.0f});
    EXPECT_EQ(camera.touches.Count(), 1);
    EXPECT_EQ(Interactable(), std::vector<bool>{false});
    Send(ETouchState::EndDrag, 0, {400.0f, 500.0f});
    Send(ETouchState::Released, 0, {400.0f, 500.0f});
    EXPECT_EQ(camera.touches.Count(), 0);
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, true}));
}

TEST_F(MapTouches, AfterADragTheCameraCoastsOnlyWhileThePanelShows) {
    DragRight();
    ASSERT_TRUE(camera.model.IsCoasting());
    const Vector3 released = camera.model.TargetEntity()->position().Vector;
    Touch().Tick();
    const Vector3 coasted = camera.model.TargetEntity()->position().Vector;
    EXPECT_LT(coasted.x, released.x);

    scene.container.Resolve<Map::Ui::MapTouchPanelPresenter>().IsActive->Value(false);
    Touch().Tick();
    EXPECT_EQ(camera.model.TargetEntity()->position().Vector, coasted);
}

TEST_F(MapTouches, AStateTheSurfaceNeverReportsIsRefused) {
    Ui::Hud::TouchEvent exit;
    exit.State = ETouchState::Exit;
    EXPECT_THROW(Touch().OnTouch(exit), Platform::Exception);
    EXPECT_TRUE(Interactable().empty());
}

} // namespace
