// The location window's world: the classes its scene container binds, in the map scene's order,
// and what the tests resolve of them. The instances it binds are the world's own
// (LocationWindowWorld.cpp), its cover is LocationWindowCover.cpp and its quest column
// LocationWindowQuestColumn.cpp.

#include "LocationWindowWorld.h"

#include "ecs/Map/MapEntity.h"

#include "MapCameraRig.h"
#include "camera/CameraModel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/IAttribution.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "startup/splash/GdprPanel.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/download/DownloadPanel.h"
#include "ui/download/DownloadPanelModel.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/RunController.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationPanel.h"
#include "world/map/ui/LocationPanelTemplate.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapTouchPanel.h"
#include "world/map/ui/MapWindow.h"
#include "world/map/ui/OpenMapLocationWindowController.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace LocationWindowTests {

namespace {

// The tutorial line's texts: none.
class NoTutorialTexts final : public Zelk::Localization::ILocalizationProvider {
public:
    // Reports each text as absent. The id lookups hand the key back unchanged, so callers still
    // get a usable id.
    bool Has(std::string_view) const override { return false; }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    // The first argument is ignored, so both overloads give the same id for the same key.
    std::string GetId(std::string_view, std::string_view key) const override { return std::string(key); }
    // The result is marked as missing but carries the id that was asked for.
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(id));
    }
};

} // namespace

// Registers the classes, panels and asset templates that the scene needs. Start calls it once,
// before the container is built, since nothing can be resolved until then. A panel takes two
// registrations under the same address: BindPanel for the class and RegisterTemplate for the
// callback that builds its scene object. The callbacks capture this world, so it has to outlive
// the scene's use of them.
void LocationWindowWorld::Bind() {
    Platform::Di::Container& c = scene.container;
    BindInstances(c);
    c.Bind<Tarvesk::Windows::WindowsController>();
    c.Bind<Dudero::WindowOpenerFacade>();
    // Registered under the interface, so classes that ask for IAttribution get the recorder.
    c.Bind<Support::Analytics::RecordingAttribution>().As<Ecs::Analytics::IAttribution>();
    c.Bind<Ecs::Analytics::PurchaseCurrencyAnalytics>();
    c.Bind<Support::Analytics::RecordingCohortAnalytics>();
    c.Bind<Ecs::Maps::EnergyAnalytics>();
    c.Bind<Ecs::Maps::MapLocationDataModel>();
    c.Bind<Ecs::Maps::SimpleMapPathCalculator>();
    c.Bind<Ecs::Maps::PlayerPathCreator>();
    c.Bind<Ecs::Maps::RunController>();
    c.Bind<Map::Ui::OpenMapLocationWindowController>();
    c.Bind<Map::Ui::OpenLocationWindowSystem>();
    c.Bind<Map::Ui::LocationPanelDrawerProvider>();
    c.Bind<Map::Ui::EnterNodeController>();
    // A virtual hook: a derived world chooses its own header listeners here, while the bindings
    // around it stay the same.
    BindHeaders(c);
    c.Bind<Map::Ui::MapLocationWindow>();
    // The download screen the map opens instead of the window while a scene downloads.
    c.Bind<Ui::Download::DownloadPanelPresenter>();
    c.Bind<Ui::Download::DownloadPanelModel>();
    c.Bind<Ui::Download::DownloadWindow>();
    // The second hook. The drawers go in just ahead of the presenter of the panel they draw on.
    BindDrawers(c);
    c.Bind<Map::Ui::LocationPanelPresenter>();
    // The map's main window, which the window goes back to.
    // The icon layer's and the touch panel's templates; the location panel's is the fixture's own.
    scene.engine.assets.RegisterTemplate(std::string(Map::Ui::MapIconsPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Map::Ui::BuildMapIconsPanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.engine.assets.RegisterTemplate(
        std::string(Map::Ui::MapTouchPanelAddress), [this](Platform::Engine::SceneObject& object) {
            // Unlike the other panels built here, the touch panel also takes the engine's loop.
            Map::Ui::BuildMapTouchPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    scene.BindPanel<Map::Ui::MapIconsPanel>(std::string(Map::Ui::MapIconsPanelAddress));
    c.Bind<Map::Ui::MapTouchPanelPresenter>();
    scene.BindPanel<Map::Ui::MapTouchPanel>(std::string(Map::Ui::MapTouchPanelAddress));
    c.Bind<Map::Ui::MapWindow>();
    // The map window's world canvas, tutorial line and download button.
    static NoTutorialTexts noTexts;
    // The container holds a reference, so the object is a function static that outlives each
    // world. It has no state, so sharing it carries nothing from one test to the next.
    c.BindInstance<Zelk::Localization::ILocalizationProvider>(noTexts);
    c.Bind<Ecs::WorldCanvas::WorldCanvasPanelPresenter>();
    c.Bind<Ui::Hints::TutorialMessagePanelPresenter>();
    c.Bind<Ui::Download::DownloadButtonPresenter>();
    c.Bind<Ui::Download::DownloadButtonModel>();
    scene.BindPanel<Ecs::WorldCanvas::WorldCanvasPanel>(std::string(Ui::Hud::WorldCanvasPanelAddress));
    scene.BindPanel<Ui::Hints::TutorialMessagePanel>(std::string(Ui::Hud::TutorialMessagePanelAddress));
    scene.BindPanel<Ui::Download::DownloadButtonPanel>(std::string(Ui::Download::DownloadButtonPanelAddress));
    // Registered after its BindPanel, whereas the map icons do it the other way round. Either
    // order will do, as long as both are in place before Start initializes the windows.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::WorldCanvasPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildWorldCanvasPanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::TutorialMessagePanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildTutorialMessagePanel(object, scene.tweens, scene.scheduler);
                                         });
    headers.Bind(scene);
    BindQuestColumn(c);
    scene.BindPanel<Ui::Hud::BackgroundPanel>(BackgroundAddress);
    scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBackPanel");
    scene.BindPanel<Ui::Download::DownloadPanel>(std::string(Ui::Download::DownloadPanelAddress));
    scene.engine.assets.RegisterTemplate("Ui/BackgroundBackPanel", [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& back = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(scene.tweens, scene.scheduler);
        // The view reaches its button through this reference, so the button is added to the object
        // and then stored in the view's field.
        back.Button = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Ui::Button>());
    });
    // The panel's layout is read from the ui folder of the content directory, a path fixed at
    // compile time, so these tests need that folder on disk.
    Ui::Download::RegisterDownloadPanel(
        scene.engine.assets, Ui::Download::LoadDownloadPanelView(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui"),
        scene.tweens, scene.scheduler);
    scene.BindPanel<Map::Ui::LocationPanel>(PanelAddress);
    // A bare panel view is enough for the background, as the window only has to have a panel at
    // this address.
    scene.engine.assets.RegisterTemplate(BackgroundAddress, [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
    });
    scene.engine.assets.RegisterTemplate(PanelAddress, [this](Platform::Engine::SceneObject& object) {
        // Keeps the address of the panel's view for the tests. It is set only when the template
        // runs, so nothing may read the view before the panel has been built.
        view = &Map::Ui::BuildLocationPanelView(object, scene.tweens, scene.scheduler);
    });
}

// Turns a prepared world into a running scene, in a fixed order: products, bindings, container,
// windows, then the run controller and the tap system. What a test wants in place at the first
// opening, such as stored data, products or the free travel flag, has to be set before this call.
// Later changes to entities and inventory still reach the open window through the panel's ticks.
void LocationWindowWorld::Start() {
    // Trips cost energy, or nothing while travel is free.
    if (freeTravel) {
        // Both branches use the same alias and only one product is added, so setting freeTravel
        // after Start changes nothing here.
        catalogue.Add(Trade::ProductAliasIdKeys::MapMovement, "Map.Movement.Free", MapTests::Catalogue::Free(),
                      "Currency.Energy", 1);
    } else {
        catalogue.Add(Trade::ProductAliasIdKeys::MapMovement, "Map.Movement", MapTests::Catalogue::Energy(1),
                      "Currency.Energy", 1);
    }
    Bind();
    // Each Resolve depends on this step, so the accessors below must not be used before it.
    scene.container.Build();
    // Hands the controller all bound windows first; the prebuilt windows and the main window come
    // after, since they work with the controller set up here.
    Tarvesk::Windows::WindowsInitializer(
        {Controller(), scene.container.ResolveAll<Tarvesk::Windows::IWindow>(), scene.container, scene.dudero})
        .Initialize();
    Tarvesk::Windows::PrebuildWindowsInitializer(
        {Controller(), scene.container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>()})
        .Initialize();
    // Puts the map window at the bottom of the stack, so the location window opens above it.
    Tarvesk::Windows::MapMainWindowOpener(Controller(), scene.container.Resolve<Tarvesk::Windows::IMainWindow>())
        .Initialize();
    // Lets the main window finish opening before a test taps or opens anything.
    scene.Frames(5);
    Platform::Di::SignalBus& bus = scene.container.Bus();
    // The signal is declared on the bus before it is subscribed to.
    bus.DeclareSignal<Ui::Hud::OnGotoLocation>();
    // Writes down each location that is entered, in order. The handler captures this world and
    // appends to its list, which the tests compare as a whole.
    bus.Subscribe<Ui::Hud::OnGotoLocation>(
        [this](const Ui::Hud::OnGotoLocation& signal) { gotos.push_back(signal.Location.ToString()); });
    // Runs after the test has stored its data, so the free-run flag kept there is what CanFree
    // answers afterwards.
    Run().Initialize();
    // The taps are collected from now on.
    (void)scene.container.Resolve<Map::Ui::OpenLocationWindowSystem>();
}

// Imitates one tap from end to end: the marker's entity is flagged, the system handles it at once,
// and the frames let the window open or the entering run. The caller gives more frames when the
// outcome takes longer, such as the 60 for entering a location.
void LocationWindowWorld::Tap(const std::string& name, int frames) {
    // The flag has to be raised before Execute, which handles the clicks collected up to then.
    markers.at(name)->isClicked(true);
    scene.container.Resolve<Map::Ui::OpenLocationWindowSystem>().Execute();
    scene.Frames(frames);
}

// True only when the location window is on top of the stack and visible. A window that lies under
// another, or is on the stack but not visible, counts as not showing.
bool LocationWindowWorld::WindowShows() {
    const auto& stack = Controller().Stack();
    // Taking the last element of an empty stack would be undefined, so this case is answered
    // first.
    if (stack.empty()) return false;
    return !stack.empty() && stack.back() == &Window() && Window().IsVisible();
}

// Switches the button's object on before clicking, so a test can press it whatever the drawer
// decided about showing it. A test that cares about that has to check the button's state itself
// beforehand.
void LocationWindowWorld::Click(const Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour>& button) {
    button->Owner().SetActive(true);
    button->Button->Click();
}

// The default for worlds that do not test headers: one listener instance owned by the world.
// DrawerWorld overrides this with the real listeners.
void LocationWindowWorld::BindHeaders(Platform::Di::Container& c) {
    c.BindInstance<Map::Ui::ILocationPanelDrawerListener>(header);
}

// Binds two instances under the same interface, battle first, so the panel has more than one
// drawer to choose from. DrawerWorld replaces both.
void LocationWindowWorld::BindDrawers(Platform::Di::Container& c) {
    c.BindInstance<Map::Ui::IMapLocationDrawer>(battle);
    c.BindInstance<Map::Ui::IMapLocationDrawer>(update);
}

// Looks the controller up on each call and keeps no pointer, so it follows the container and works
// only after Start has built it. The other accessors below do the same.
Tarvesk::Windows::WindowsController& LocationWindowWorld::Controller() {
    return scene.container.Resolve<Tarvesk::Windows::WindowsController>();
}
Map::Ui::OpenMapLocationWindowController& LocationWindowWorld::Taps() {
    return scene.container.Resolve<Map::Ui::OpenMapLocationWindowController>();
}
Map::Ui::EnterNodeController& LocationWindowWorld::Enter() {
    return scene.container.Resolve<Map::Ui::EnterNodeController>();
}
// WindowShows compares this object's address with the top of the stack, so the container has to
// hand out the same window each time.
Map::Ui::MapLocationWindow& LocationWindowWorld::Window() {
    return scene.container.Resolve<Map::Ui::MapLocationWindow>();
}
Map::Ui::LocationPanel& LocationWindowWorld::Panel() { return scene.container.Resolve<Map::Ui::LocationPanel>(); }
Map::Ui::LocationPanelPresenter& LocationWindowWorld::Presenter() {
    return scene.container.Resolve<Map::Ui::LocationPanelPresenter>();
}
Ecs::Maps::RunController& LocationWindowWorld::Run() { return scene.container.Resolve<Ecs::Maps::RunController>(); }
// Narrows the marker entity's id to 32 bits. The marker must already exist under this name.
std::int32_t LocationWindowWorld::IdOf(const std::string& name) {
    return static_cast<std::int32_t>(markers.at(name)->id().Value);
}

} // namespace LocationWindowTests
