// The location window's world, wired once for the map UI's tests.

#include "LocationWindowWorld.h"

#include "LocationWindowCover.h"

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
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "world/map/MapLocationSaveProcessor.h"

#include "MapCameraRig.h"
#include "ai/npc/NpcDatabase.h"
#include "camera/CameraModel.h"
#include "character/CharacterDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Exception.h"
#include "platform/engine/Input.h"
#include "platform/ui/Controls.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/notifications/LocalNotifications.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/notifications/local/NotificationStack.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/RunController.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationPanel.h"
#include "world/map/ui/LocationPanelTemplate.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapWindow.h"
#include "world/map/ui/OpenMapLocationWindowController.h"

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

class NullCurrencyAnalytics final : public Support::Analytics::NullPurchaseCurrencyAnalytics {};

// Ignores the request, so a popup action that opens a blueprint has no effect here.
class NullBlueprints final : public Ui::Windows::IBlueprintWindowOpener {
public:
    void OpenBlueprintOf(const std::string&) override {}
};

// Leaves text as it is and returns keys in place of translations: domain "Map" with key "Title"
// gives "Map.Title". Texts can then be compared by key, without a language table.
class PlainBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

// The base context is complete when this body runs, so the indices are ready as soon as the object
// exists. Impl can then hold the context as a plain member and pass it to members declared later.
// The two structs below do the same.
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

// Two entries are enough here, a nest and a mutant; apart from id and type, their fields keep
// their defaults.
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

// An unknown name gives null. A known one gives a new 10 by 10 sprite on each call, so compare
// sprites by name and not by pointer.
Ui::IconSprite NamedIcons::Find(const std::string& name) const {
    if (!_names.contains(name)) return nullptr;
    return std::make_shared<const Platform::Ui::Sprite>(name, 10.0f, 10.0f);
}

void RecordingDrawer::Redraw(MapEntity& location, Map::Ui::LocationPanelView&) {
    _calls.push_back(_name + ".Redraw " + location.name().Value);
}
void RecordingDrawer::Tick(MapEntity& location, Map::Ui::LocationPanelView&) {
    // Recorded before the throw, so a failing tick still counts as a call.
    _calls.push_back(_name + ".Tick " + location.name().Value);
    if (throws) throw Platform::Exception("Unknown PurchaseMethod [Coins] for [Map.Movement]");
}

void RecordingHeader::Apply(MapEntity& location, Map::Ui::LocationPanelView&) {
    _calls.push_back(_name + ".Apply " + location.name().Value);
}

// Members are built in the order declared here, whatever the order of the initializer list. Those
// passed to another member must stay above it: keys before cameraModel, game and cameraModel
// before mapCamera, and deferred, paid and popupProcessor before popupFiller.
struct LocationWindowWorld::Impl {
    // Reads the scene, store, catalogue and localization of the world being built, so those
    // members must already be constructed when Impl is made.
    explicit Impl(LocationWindowWorld& w)
        : analytics{analyticsProvider, w.scene.engine.time}, soundProvider{w.world.contexts},
          questProvider{w.world.contexts}, cameraModel{{w.scene.engine.host, w.scene.engine.time, keys}},
          mapCamera{game, cameraModel, w.scene.engine.time},
          popupProcessor{shop,           w.store,    w.catalogue.products, blueprints, currencyAnalytics,
                         offersProvider, w.catalogue},
          popupFiller{deferred,       bbCode,        popupWindows,   w.catalogue.products,  paid,
                      popupProcessor, w.world.clock, w.localization, w.world.sharedProvider},
          incidentProvider(w.world.incidents), notifications(w.world.shared) {}

    MapTests::RecordingShopOpener shop;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Zelk::Analytics::AnalyticsController analytics;
    Support::Analytics::NullStatistics statistics;
    // Empty until BuildCover runs in the world's constructor; BindInstances dereferences it.
    std::unique_ptr<LocationCover> cover;
    ::Shared::SoundContextProvider soundProvider;
    Ecs::Quests::QuestContextProvider questProvider;
    Ui::Styles::StyleConfig style;
    IndexedGame game;
    Behaviours::HeadlessInput keys;
    Behaviours::CameraModel cameraModel;
    Support::MapUi::MapCameraRig mapCamera;
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters =
        Ecs::Umpire::CharacterDatabase::Parse(Characters, "characters.json");
    // The three heights differ, so a cover drawn with another location's preview can be told by
    // its y position.
    std::shared_ptr<Map::Configs::LocationPreviewSettings> previews =
        Map::Configs::LocationPreviewSettings::Parse(nlohmann::json::parse(R"({"PreviewData": [
            {"LocationId": "Location.Base", "PreviewYPosition": -3},
            {"LocationId": "Location.Forest", "PreviewYPosition": 12.5},
            {"LocationId": "Location.House", "PreviewYPosition": 4}]})"),
                                                     "previews.json");
    IndexedDeferred deferred;
    IndexedOffers offers;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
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
    Support::Notifications::NotificationStack notifications;
};

LocationWindowWorld::LocationWindowWorld()
    : _impl(std::make_unique<Impl>(*this)), sound(_impl->soundProvider.Context()) {
    // The base is the player's own location, which is why a tap on it enters instead of opening
    // the window.
    world.Player("Location.Base");
    world.Fill();
    // The whole energy supply of a test; taking these 10 away makes a location too far to reach.
    inventory.Add(Trade::TradeItemIdKeys::Energy, 10);
    // The markers, each with an id the taps name.
    markers["Location.Base"] = &world.Marker("Location.Base");
    markers["Location.Forest"] = &world.Marker("Location.Forest", Platform::Vector3(4, 0, 0));
    markers["Location.House"] = &world.Marker("Location.House", Platform::Vector3(0, 0, 6));
    int next = 1;
    // Ids run from 1 to 3 in the order the container is walked. Tests should look a marker up by
    // its location's name and not count on a number.
    for (auto& [name, marker] : markers) marker->AddId(InstanceId(next++));

    BuildCover();
    BuildCamera();
}

// Members are destroyed after this body, so while the scene shuts down its objects can still reach
// the instances bound from this world.
LocationWindowWorld::~LocationWindowWorld() { scene.EndScene(); }

// A type in angle brackets binds the object under that interface or base class; without one the
// object's own type is used. The indexed contexts need the brackets, as the code under test knows
// GameContext and not IndexedGame.
void LocationWindowWorld::BindInstances(Platform::Di::Container& c) {
    c.BindInstance(world.scene);
    c.BindInstance(world.provider);
    c.BindInstance(world.sharedProvider);
    c.BindInstance<SharedContext>(world.shared);
    // One data object serves both interfaces, so what is loaded and what is reported about loading
    // come from the same place.
    c.BindInstance<Zelk::DataService::IDataService>(world.data);
    c.BindInstance<Zelk::DataService::ILoadReport>(world.data);
    c.BindInstance<Ecs::IClock>(world.clock);
    c.BindInstance(world.saves);
    c.BindInstance<Trade::IStore>(store);
    c.BindInstance<Ui::IShopOpener>(_impl->shop);
    c.BindInstance<TradeImplementation::IProductDatabase>(catalogue.products);
    c.BindInstance<TradeImplementation::IProductAliasController>(catalogue);
    c.BindInstance<Trade::IInventory>(inventory);
    c.BindInstance<Zelk::LocalNotification::ILocalNotifications>(*_impl->notifications.sender);
    c.BindInstance<Zelk::Analytics::IAnalytics>(_impl->analytics);
    c.BindInstance<Zelk::Statistics::IStatistics>(_impl->statistics);
    c.BindInstance<Ui::IIconDatabase>(icons);
    c.BindInstance<Zelk::Localization::ILocalization>(localization);
    c.BindInstance(_impl->incidentProvider);
    c.BindInstance(*_impl->npcs);
    // Needs a finished cover, so this function cannot run before BuildCover.
    c.BindInstance(_impl->cover->Provider());
    c.BindInstance(_impl->soundProvider);
    c.BindInstance<GameContext>(_impl->game);
    // The camera rig adds its own bindings to the same container.
    _impl->mapCamera.Bind(c);
    c.BindInstance(*_impl->characters);
    c.BindInstance(*_impl->previews);
    c.BindInstance<DeferredMessageContext>(_impl->deferred);
    c.BindInstance(_impl->popupFiller);
}

void LocationWindowWorld::BindQuestInstances(Platform::Di::Container& c) {
    namespace Tracking = Ui::Hud::Tracking;
    // Appends to the style config, so a second call on the same world would list each of the four
    // text types twice. All four get the same white.
    for (auto type : {Ui::Styles::ETextType::Orange, Ui::Styles::ETextType::GrayC3C3C3, Ui::Styles::ETextType::Red,
                      Ui::Styles::ETextType::LightGreen})
        _impl->style.WindowStyle.LabelStyles.push_back({type, {1.0f, 1.0f, 1.0f, 1.0f}});
    Tracking::RegisterHudTrackingPanel(scene.engine.assets, scene.tweens, scene.scheduler);
    c.BindInstance(_impl->questProvider);
    c.BindInstance(_impl->style);
}

// Picks the deferred messages that carry popup data, in the context's order. The list is made anew
// on each call and does not follow later messages; the entities stay owned by the context.
std::vector<DeferredMessageEntity*> LocationWindowWorld::Popups() {
    std::vector<DeferredMessageEntity*> popups;
    for (DeferredMessageEntity* message : _impl->deferred.GetEntities())
        if (message->hasPopupFillData()) popups.push_back(message);
    return popups;
}

void LocationWindowWorld::BuildCover() {
    _impl->cover = std::make_unique<LocationCover>(scene.engine.host, scene.engine.loop);
    // Plain pointers copied for the tests' convenience; they own nothing and must not be used once
    // the scene's objects are gone.
    loadingScreen = _impl->cover->loadingScreen;
    loadingContainer = _impl->cover->loadingContainer;
    gameName = _impl->cover->gameName;
}

void LocationWindowWorld::BuildCamera() {
    Platform::Engine::SceneObject& near = scene.engine.host.CreateObject("MapNear");
    nearCamera = &near.AddBehaviour<Platform::Cameras::VirtualCamera>();
    GameEntity* cameras = _impl->game.CreateEntity();
    // The component is added empty first, because the next line reaches the camera table through
    // it.
    cameras->AddVirtualCameras({});
    cameras->virtualCameras().Cameras.Set("MapNear", RefTo(*nearCamera));
    // A second entity, apart from the one that holds the table of virtual cameras. Its position is
    // what the flight changes, and it starts away from all three markers, so reaching one of them
    // proves a move.
    camera = _impl->game.CreateEntity();
    camera->isCamera(true);
    camera->AddPosition(Platform::Vector3(0, 10, -5));
}

} // namespace LocationWindowTests
