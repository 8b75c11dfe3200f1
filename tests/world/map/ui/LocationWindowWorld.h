#pragma once

// Hand-wired: the window's classes in one container, over stand-ins for the store, popups and camera.

// A headless map scene with its location window: the project-wide and scene maps of three
// locations with their markers, the store and its products, the popups' queue, the loading cover,
// the camera with its near virtual camera, and the window stack. Everything the window's classes
// need is bound in one container, as the map scene binds them.
//
// The world is wired once in the map UI's fixture library; this header names only what tests
// reach, so a test includes the world and what it checks, not every class the window binds.

#include "../MapStoreFakes.h"
#include "../MapWorld.h"
#include "MapHeaderPanels.h"

#include "support/persistence/MemoryDataService.h"

#include "economy/store/inventory/InventoryController.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/engine/SceneObject.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/ui/LocationPanel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ecs::Maps {
class RunController;
}
namespace Ecs::Npc {
class NpcDatabase;
}
class SoundContext;

namespace Map::Ui {
class EnterNodeController;
class LocationPanelPresenter;
class MapLocationWindow;
class OpenMapLocationWindowController;
} // namespace Map::Ui
namespace Platform::Cameras {
class VirtualCamera;
}
namespace Tarvesk::Windows {
class WindowsController;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk {
class LocationLoadingScreenBehaviour;
}

namespace LocationWindowTests {

inline constexpr const char* PanelAddress = "Ui/LocationPanel";
inline constexpr const char* BackgroundAddress = "Ui/BackgroundPanel";

// Two rows of the player: level 1 and level 2.
inline constexpr const char* Characters = R"({"Characters": [{"Id": "Player", "Character": [
  {"Level": 1, "HealthMaximum": 100, "HungerMaximum": 80, "ThirstMaximum": 60, "Psyche": 50},
  {"Level": 2, "HealthMaximum": 120, "HungerMaximum": 90, "ThirstMaximum": 70, "Psyche": 55}]}]})";

// A picture for every name it was given.
class NamedIcons final : public Ui::IIconDatabase {
public:
    void Add(const std::string& name) { _names.insert(name); }
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const std::string& name) const override;
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override { return Has(id.Value()); }
    bool Has(const ::Trade::TradeItemId& id) const override { return Has(id.Value()); }
    bool Has(const std::string& name) const override { return _names.contains(name); }

private:
    std::set<std::string> _names;
};

// The creatures the drawers count: a spider's nest and spiders.
std::unique_ptr<Ecs::Npc::NpcDatabase> Npcs();

// A drawer that records its calls; it takes what its rule accepts.
class RecordingDrawer final : public Map::Ui::IMapLocationDrawer {
public:
    RecordingDrawer(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    bool IsAccept(MapEntity& location) override { return accepts && accepts(location); }
    void Redraw(MapEntity& location, Map::Ui::LocationPanelView&) override;
    void Tick(MapEntity& location, Map::Ui::LocationPanelView&) override;
    std::function<bool(MapEntity&)> accepts;
    bool throws = false;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class RecordingHeader final : public Map::Ui::ILocationPanelDrawerListener {
public:
    RecordingHeader(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    bool Accept(MapEntity& location) override { return accepts && accepts(location); }
    void Apply(MapEntity& location, Map::Ui::LocationPanelView&) override;
    std::function<bool(MapEntity&)> accepts;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class LocationWindowWorld {
public:
    LocationWindowWorld();
    // The container goes first: it disposes the map camera, which the fixture holds.
    virtual ~LocationWindowWorld();

    // The classes of the window, bound in the map scene's order, over the window stack.
    void Bind();
    // The map window's quest column as the map scene binds it, over the project's quests.
    void BindQuestColumn(Platform::Di::Container& c);
    // The drawers and header listeners; the window's tests record, the drawers' tests bind the real ones.
    virtual void BindHeaders(Platform::Di::Container& c);
    virtual void BindDrawers(Platform::Di::Container& c);

    // Builds the container, registers the windows and starts the window stack.
    void Start();

    Tarvesk::Windows::WindowsController& Controller();
    Map::Ui::OpenMapLocationWindowController& Taps();
    Map::Ui::EnterNodeController& Enter();
    Map::Ui::MapLocationWindow& Window();
    Map::Ui::LocationPanel& Panel();
    Map::Ui::LocationPanelPresenter& Presenter();
    Ecs::Maps::RunController& Run();
    std::int32_t IdOf(const std::string& name);
    MapEntity& Location(const std::string& name) { return world.Location(name); }

    // The tap as the marker reports it, then frames for the window's transition.
    void Tap(const std::string& name, int frames = 30);
    bool WindowShows();
    std::vector<DeferredMessageEntity*> Popups();
    // A click on a button a drawer has shown.
    void Click(const Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour>& button);

    // The maps outlive the scene's container, whose systems collect from them.
    MapTests::ProjectMap world;
    Support::Windows::PanelScene scene;
    MapTests::Catalogue catalogue;
    MapTests::RecordingStore store;
    TradeImplementation::InventoryController inventory{world.data};
    CommonPanels::FakeLocalization localization;
    MapTests::MapHeaderPanels headers;

private:
    // The world's own instances, in their places of the map scene's order.
    void BindInstances(Platform::Di::Container& c);
    void BindQuestInstances(Platform::Di::Container& c);
    void BuildCover();
    void BuildCamera();

    // The rest of the scene: analytics, the splash cover's parts, the camera rig, the popups'
    // filler and the databases. Declared after the parts it refers to, before those that refer into it.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    // The project's Sound context the scene's sound requests go to.
    SoundContext& sound;
    Zelk::LocationLoadingScreenBehaviour* loadingScreen = nullptr;
    Platform::Engine::SceneObject* loadingContainer = nullptr;
    Platform::Engine::SceneObject* gameName = nullptr;
    GameEntity* camera = nullptr;
    Platform::Cameras::VirtualCamera* nearCamera = nullptr;

    bool freeTravel = false;
    NamedIcons icons;
    std::map<std::string, MapEntity*> markers;
    Map::Ui::LocationPanelView* view = nullptr;
    std::vector<std::string> calls;
    RecordingDrawer battle{"Battle", calls};
    RecordingDrawer update{"Update", calls};
    RecordingHeader header{"Header", calls};
    std::vector<std::string> gotos;
};

} // namespace LocationWindowTests
