// The location window's world, wired once for the map UI's tests.

#include "LocationWindowWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"

#include "MapCameraRig.h"
#include "ai/npc/NpcDatabase.h"
#include "camera/CameraModel.h"
#include "character/CharacterDatabase.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/notifications/LocalNotifications.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/LocationLoadingScreenBehaviour.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "startup/splash/SplashWidgets.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/startup/FixedVersionProvider.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/RunController.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/map/ui/DownloadWindow.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationPanel.h"
#include "world/map/ui/LocationPanelTemplate.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapTouchPanel.h"
#include "world/map/ui/MapWindow.h"
#include "world/map/ui/OpenMapLocationWindowController.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace LocationWindowTests {

namespace {

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

Platform::Engine::SceneObject& Child(Platform::Engine::SceneObject& parent, const std::string& name) {
    Platform::Engine::SceneObject& child = parent.CreateChild(name);
    child.AddBehaviour<Platform::Ui::RectTransform>();
    return child;
}

// Says yes at once.
class NoConsent final : public Ui::Windows::GdprPanel {
public:
    void TryShow() override {}
};

class NullCurrencyAnalytics final : public Ui::Windows::IPurchaseCurrencyAnalytics {
public:
    void SendNoShop(Ui::Windows::ECoinsAnalyticsKeys, const Trade::IProduct&) override {}
    void SendPriceTotal(Ui::Windows::ECoinsAnalyticsKeys, const Trade::IProduct&) override {}
};

class NullBlueprints final : public Ui::Windows::IBlueprintWindowOpener {
public:
    void OpenBlueprintOf(const std::string&) override {}
};

class PlainBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};
struct IndexedOffers : OffersContext {
    IndexedOffers() { InitializeEntityIndices(); }
};
struct IndexedGame : GameContext {
    IndexedGame() { InitializeEntityIndices(); }
};

} // namespace

std::unique_ptr<Ecs::Npc::NpcDatabase> Npcs() {
    Ecs::Npc::NpcDatabase::Tables tables;
    for (const auto& [id, type] : {std::pair{"Nest.Spider", Ecs::Games::ECharacterType::Nest},
                                   std::pair{"Spider", Ecs::Games::ECharacterType::Mutant}}) {
        Ecs::Npc::NpcEntry entry;
        entry.Id = Ecs::Npc::NpcId(id);
        entry.Type = type;
        tables.List.push_back(entry);
    }
    return std::make_unique<Ecs::Npc::NpcDatabase>(std::move(tables));
}

Ui::IconSprite NamedIcons::Find(const std::string& name) const {
    if (!_names.contains(name)) return nullptr;
    return std::make_shared<const Platform::Ui::Sprite>(name, 10.0f, 10.0f);
}

void RecordingDrawer::Redraw(MapEntity& location, Map::Ui::LocationPanelView&) {
    _calls.push_back(_name + ".Redraw " + location.name().Value);
}
void RecordingDrawer::Tick(MapEntity& location, Map::Ui::LocationPanelView&) {
    _calls.push_back(_name + ".Tick " + location.name().Value);
    if (throws) throw Platform::Exception("Unknown PurchaseMethod [Coins] for [Map.Movement]");
}

void RecordingHeader::Apply(MapEntity& location, Map::Ui::LocationPanelView&) {
    _calls.push_back(_name + ".Apply " + location.name().Value);
}

struct LocationWindowWorld::Impl {
    explicit Impl(LocationWindowWorld& w)
        : analytics{analyticsProvider, w.scene.engine.time}, soundProvider{w.world.contexts},
          questProvider{w.world.contexts}, cameraModel{w.scene.engine.host, w.scene.engine.time, keys},
          mapCamera{game, cameraModel, w.scene.engine.time},
          popupProcessor{shop, w.store, w.catalogue.products, blueprints, currencyAnalytics, offers, w.catalogue},
          popupFiller{deferred,       bbCode,        popupWindows,   w.catalogue.products, paid,
                      popupProcessor, w.world.clock, w.localization, w.world.shared},
          incidentProvider(w.world.incidents) {}

    MapTests::RecordingShopOpener shop;
    Zelk::Notifications::RecordingLocalNotifications notifications;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Zelk::Analytics::AnalyticsController analytics;
    Support::Analytics::NullStatistics statistics;
    // The project's bus, which the cover tells its states.
    Platform::Di::SignalBus projectBus{"Project"};
    Zelk::SplashScreenProvider splashProvider;
    NoConsent consent;
    Support::Startup::FixedVersionProvider versions;
    std::unique_ptr<Zelk::LoadedSplashScreen> loaded;
    std::unique_ptr<Zelk::SplashScreenController> splash;
    ::Shared::SoundContextProvider soundProvider;
    Ecs::Quests::QuestContextProvider questProvider;
    Ui::Styles::StyleConfig style;
    Ecs::Sound::SoundContextExtensions sounds;
    IndexedGame game;
    Behaviours::HeadlessInput keys;
    Behaviours::CameraModel cameraModel;
    Support::MapUi::MapCameraRig mapCamera;
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters =
        Ecs::Umpire::CharacterDatabase::Parse(Characters, "characters.json");
    std::shared_ptr<Map::Configs::LocationPreviewSettings> previews =
        Map::Configs::LocationPreviewSettings::Parse(nlohmann::json::parse(R"({"PreviewData": [
            {"LocationId": "Location.Base", "PreviewYPosition": -3},
            {"LocationId": "Location.Forest", "PreviewYPosition": 12.5},
            {"LocationId": "Location.House", "PreviewYPosition": 4}]})"),
                                                     "previews.json");
    IndexedDeferred deferred;
    IndexedOffers offers;
    PlainBbCode bbCode;
    NullCurrencyAnalytics currencyAnalytics;
    NullBlueprints blueprints;
    TradeImplementation::PaidProductsDatabase paid;
    Ui::Windows::PopupFillerProcessor popupProcessor;
    // The popups' own window opener; the records here open no window.
    MapTests::RecordingWindowOpener popupWindows;
    Ui::Windows::PopupFiller popupFiller;
    ::Shared::IncidentContextProvider& incidentProvider;
    std::unique_ptr<Ecs::Npc::NpcDatabase> npcs = Npcs();
};

LocationWindowWorld::LocationWindowWorld() : _impl(std::make_unique<Impl>(*this)), sounds(_impl->sounds) {
    world.Player("Location.Base");
    world.Fill();
    inventory.Add(Trade::TradeItemIdKeys::Energy, 10);
    // The markers, each with an id the taps name.
    markers["Location.Base"] = &world.Marker("Location.Base");
    markers["Location.Forest"] = &world.Marker("Location.Forest", Platform::Vector3(4, 0, 0));
    markers["Location.House"] = &world.Marker("Location.House", Platform::Vector3(0, 0, 6));
    int next = 1;
    for (auto& [name, marker] : markers) marker->AddId(InstanceId(next++));

    BuildCover();
    BuildCamera();
}

LocationWindowWorld::~LocationWindowWorld() { scene.EndScene(); }

void LocationWindowWorld::Bind() {
    Platform::Di::Container& c = scene.container;
    c.BindInstance(world.scene);
    c.BindInstance(world.provider);
    c.BindInstance(world.sharedProvider);
    c.BindInstance<SharedContext>(world.shared);
    c.BindInstance<Zelk::DataService::IDataService>(world.data);
    c.BindInstance<Ecs::IClock>(world.clock);
    c.BindInstance(world.saves);
    c.BindInstance<Trade::IStore>(store);
    c.BindInstance<Ui::IShopOpener>(_impl->shop);
    c.BindInstance<TradeImplementation::IProductDatabase>(catalogue.products);
    c.BindInstance<TradeImplementation::IProductAliasController>(catalogue);
    c.BindInstance<Trade::IInventory>(inventory);
    c.BindInstance<Zelk::Notifications::ILocalNotifications>(_impl->notifications);
    c.BindInstance<Zelk::Analytics::IAnalytics>(_impl->analytics);
    c.BindInstance<Zelk::Statistics::IStatistics>(_impl->statistics);
    c.BindInstance<Ui::IIconDatabase>(icons);
    c.BindInstance<Zelk::Localization::ILocalization>(localization);
    c.BindInstance(_impl->incidentProvider);
    c.BindInstance(*_impl->npcs);
    c.BindInstance(_impl->splashProvider);
    c.BindInstance(_impl->soundProvider);
    c.BindInstance(sounds);
    c.BindInstance<GameContext>(_impl->game);
    _impl->mapCamera.Bind(c);
    c.BindInstance(*_impl->characters);
    c.BindInstance(*_impl->previews);
    c.BindInstance<DeferredMessageContext>(_impl->deferred);
    c.BindInstance(_impl->popupFiller);
    c.Bind<Tarvesk::Windows::WindowsController>();
    c.Bind<Dudero::WindowOpenerFacade>();
    c.Bind<Zelk::Analytics::RecordingAttribution>().As<Zelk::Analytics::IAttribution>();
    c.Bind<Ecs::Maps::PurchaseCurrencyAnalytics>();
    c.Bind<Ecs::Maps::CohortAnalytics>();
    c.Bind<Ecs::Maps::EnergyAnalytics>();
    c.Bind<Ecs::Maps::MapLocationDataModel>();
    c.Bind<Ecs::Maps::SimpleMapPathCalculator>();
    c.Bind<Ecs::Maps::PlayerPathCreator>();
    c.Bind<Ecs::Maps::RunController>();
    c.Bind<Map::Ui::OpenMapLocationWindowController>();
    c.Bind<Map::Ui::OpenLocationWindowSystem>();
    c.Bind<Map::Ui::LocationPanelDrawerProvider>();
    c.Bind<Map::Ui::EnterNodeController>();
    BindHeaders(c);
    c.Bind<Map::Ui::MapLocationWindow>();
    c.Bind<Map::Ui::DownloadWindow>();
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
            Map::Ui::BuildMapTouchPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    scene.BindPanel<Map::Ui::MapIconsPanel>(std::string(Map::Ui::MapIconsPanelAddress));
    c.Bind<Map::Ui::MapTouchPanelPresenter>();
    scene.BindPanel<Map::Ui::MapTouchPanel>(std::string(Map::Ui::MapTouchPanelAddress));
    c.Bind<Map::Ui::MapWindow>();
    BindQuestColumn(c);
    scene.BindPanel<Ui::Hud::BackgroundPanel>(BackgroundAddress);
    scene.BindPanel<Map::Ui::LocationPanel>(PanelAddress);
    scene.engine.assets.RegisterTemplate(BackgroundAddress, [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
    });
    scene.engine.assets.RegisterTemplate(PanelAddress, [this](Platform::Engine::SceneObject& object) {
        view = &Map::Ui::BuildLocationPanelView(object, scene.tweens, scene.scheduler);
    });
}

void LocationWindowWorld::BindQuestColumn(Platform::Di::Container& c) {
    namespace Tracking = Ui::Hud::Tracking;
    for (auto type : {Ui::Styles::ETextType::Orange, Ui::Styles::ETextType::GrayC3C3C3, Ui::Styles::ETextType::Red,
                      Ui::Styles::ETextType::LightGreen})
        _impl->style.WindowStyle.LabelStyles.push_back({type, {1.0f, 1.0f, 1.0f, 1.0f}});
    Tracking::RegisterHudTrackingPanel(scene.engine.assets, scene.tweens, scene.scheduler);
    c.BindInstance(_impl->questProvider);
    c.BindInstance(_impl->style);
    c.Bind<Tracking::HudTrackingPresenter>();
    c.Bind<Tracking::TrackedQuestPanelFactory>();
    c.Bind<Tracking::DeadlineTrackedQuestConditionDrawer>();
    c.Bind<Tracking::DefaultTrackedQuestConditionDrawer>();
    c.Bind<Tracking::DemandTrackedQuestConditionDrawer>();
    c.Bind<Tracking::ResourceTrackedQuestConditionDrawer>();
    c.Bind<Tracking::HudTrackingListener>();
    c.Bind<Tracking::HudTrackingModel>();
    c.Bind<Tracking::TrackedQuestFactory>();
    c.Bind<Tracking::TrackedQuestOnClickListenerStub>();
    scene.BindPanel<Tracking::HudTrackingPanel>(std::string(Tracking::HudTrackingPanelAddress));
}

void LocationWindowWorld::Start() {
    // Trips cost energy, or nothing while travel is free.
    if (freeTravel) {
        catalogue.Add(Trade::ProductAliasIdKeys::MapMovement, "Map.Movement.Free", MapTests::Catalogue::Free(),
                      "Currency.Energy", 1);
    } else {
        catalogue.Add(Trade::ProductAliasIdKeys::MapMovement, "Map.Movement", MapTests::Catalogue::Energy(1),
                      "Currency.Energy", 1);
    }
    Bind();
    scene.container.Build();
    Tarvesk::Windows::WindowsInitializer(Controller(), scene.container.ResolveAll<Tarvesk::Windows::IWindow>(),
                                         scene.container, scene.dudero)
        .Initialize();
    Tarvesk::Windows::PrebuildWindowsInitializer(Controller(),
                                                 scene.container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>())
        .Initialize();
    Tarvesk::Windows::MapMainWindowOpener(Controller(), scene.container.Resolve<Tarvesk::Windows::IMainWindow>())
        .Initialize();
    scene.Frames(5);
    Platform::Di::SignalBus& bus = scene.container.Bus();
    bus.DeclareSignal<Ui::Hud::OnGotoLocation>();
    bus.Subscribe<Ui::Hud::OnGotoLocation>(
        [this](const Ui::Hud::OnGotoLocation& signal) { gotos.push_back(signal.Location.ToString()); });
    Run().Initialize();
    // The taps are collected from now on.
    (void)scene.container.Resolve<Map::Ui::OpenLocationWindowSystem>();
}

void LocationWindowWorld::Tap(const std::string& name, int frames) {
    markers.at(name)->isClicked(true);
    scene.container.Resolve<Map::Ui::OpenLocationWindowSystem>().Execute();
    scene.Frames(frames);
}

bool LocationWindowWorld::WindowShows() {
    const auto& stack = Controller().Stack();
    if (stack.empty()) return false;
    return !stack.empty() && stack.back() == &Window() && Window().IsVisible();
}

std::vector<DeferredMessageEntity*> LocationWindowWorld::Popups() {
    std::vector<DeferredMessageEntity*> popups;
    for (DeferredMessageEntity* message : _impl->deferred.GetEntities())
        if (message->hasPopupFillData()) popups.push_back(message);
    return popups;
}

void LocationWindowWorld::Click(const Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour>& button) {
    button.Get()->Owner().SetActive(true);
    button.Get()->Button->Click();
}

void LocationWindowWorld::BuildCover() {
    Platform::Engine::SceneObject& cover = scene.engine.host.CreateObject("Splash");
    Zelk::SplashScreenParts parts;
    Platform::Engine::SceneObject& screen = cover.CreateChild("LocationLoading");
    loadingScreen = &screen.AddBehaviour<Zelk::LocationLoadingScreenBehaviour>();
    loadingScreen->LocationBackground = RefTo(Child(screen, "Background").AddBehaviour<Platform::Ui::Image>());
    loadingScreen->SceneName =
        RefTo(screen.CreateChild("Name").AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    loadingScreen->SceneDescription =
        RefTo(screen.CreateChild("Description").AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    loadingScreen->DangerLevel = RefTo(screen.CreateChild("Danger").AddBehaviour<Zelk::Widgets::LevelMeter>());
    loadingContainer = &cover.CreateChild("LoadingContainer");
    gameName = &cover.CreateChild("GameName");
    parts.LoadingContainer = loadingContainer->GetRef();
    parts.GameNameContainer = gameName->GetRef();
    parts.LocationLoading = RefTo(*loadingScreen);
    cover.AddBehaviour<Zelk::SplashScreenBehaviour>(scene.engine.loop, std::move(parts));
    _impl->loaded = std::make_unique<Zelk::LoadedSplashScreen>(scene.engine.host);
    _impl->splash = std::make_unique<Zelk::SplashScreenController>(
        _impl->projectBus, *_impl->loaded, _impl->splashProvider, _impl->consent, _impl->versions);
}

void LocationWindowWorld::BuildCamera() {
    Platform::Engine::SceneObject& near = scene.engine.host.CreateObject("MapNear");
    nearCamera = &near.AddBehaviour<Platform::Cameras::VirtualCamera>();
    GameEntity* cameras = _impl->game.CreateEntity();
    cameras->AddVirtualCameras({});
    cameras->virtualCameras().Cameras.Set("MapNear", RefTo(*nearCamera));
    camera = _impl->game.CreateEntity();
    camera->isCamera(true);
    camera->AddPosition(Platform::Vector3(0, 10, -5));
}

void LocationWindowWorld::BindHeaders(Platform::Di::Container& c) {
    c.BindInstance<Map::Ui::ILocationPanelDrawerListener>(header);
}

void LocationWindowWorld::BindDrawers(Platform::Di::Container& c) {
    c.BindInstance<Map::Ui::IMapLocationDrawer>(battle);
    c.BindInstance<Map::Ui::IMapLocationDrawer>(update);
}

Tarvesk::Windows::WindowsController& LocationWindowWorld::Controller() {
    return scene.container.Resolve<Tarvesk::Windows::WindowsController>();
}
Map::Ui::OpenMapLocationWindowController& LocationWindowWorld::Taps() {
    return scene.container.Resolve<Map::Ui::OpenMapLocationWindowController>();
}
Map::Ui::EnterNodeController& LocationWindowWorld::Enter() {
    return scene.container.Resolve<Map::Ui::EnterNodeController>();
}
Map::Ui::MapLocationWindow& LocationWindowWorld::Window() {
    return scene.container.Resolve<Map::Ui::MapLocationWindow>();
}
Map::Ui::LocationPanel& LocationWindowWorld::Panel() { return scene.container.Resolve<Map::Ui::LocationPanel>(); }
Map::Ui::LocationPanelPresenter& LocationWindowWorld::Presenter() {
    return scene.container.Resolve<Map::Ui::LocationPanelPresenter>();
}
Ecs::Maps::RunController& LocationWindowWorld::Run() { return scene.container.Resolve<Ecs::Maps::RunController>(); }
std::int32_t LocationWindowWorld::IdOf(const std::string& name) {
    return static_cast<std::int32_t>(markers.at(name)->id().Value);
}

} // namespace LocationWindowTests
